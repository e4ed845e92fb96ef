#pragma once

namespace orv::core {

class StateRules;
class DataModule;

// Brings older databases up to the current layout: adds the rank column WK_RANG and fills it
// once from the numeric area numbers, every other column a lasting table of the master or the
// election database lacks (empty), and the indexes of the candidate lookups. Database errors
// propagate.
class DatabaseCheck
{
public:
    DatabaseCheck(DataModule& dm, StateRules& rules);
    // Returns true when the column was added by this run.
    bool run();
    // The same for the databases alone, leaving the program's table links as they are (a switch
    // of election sets them itself).
    static bool upgrade(DataModule& dm);

private:
    DataModule& m_dm;
    StateRules& m_rules;
};

} // namespace orv::core
