#pragma once

namespace orv::core {

class DataModule;
struct TableDef;

// Drop and create the staging tables into which imports and exports write, so that every run
// starts from an empty table of a known layout. All rows of the previous table are lost.
class TableBuilders
{
public:
    explicit TableBuilders(DataModule& dm);

    void import_temp_anlegen();
    void import_stamm_anlegen();
    void mitglieder_anlegen();
    void export_bew_vtp_anlegen();
    void export_bew_anlegen();
    void export_pruefliste_anlegen();

private:
    void rebuild(bool inMasterDatabase, const TableDef& table);
    DataModule& m_dm;
};

} // namespace orv::core
