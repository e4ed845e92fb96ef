#pragma once

#include <QString>

namespace orv::core {

// What an import tells the person waiting for it. The screens show a progress bar with
// "Abbrechen" and message boxes, the headless import prints; tests count.
class ImportProgress
{
public:
    virtual ~ImportProgress() = default;
    // The running count of a step ("Import Datensatz:  ", 120 of 500; total 0 when unknown).
    // False when the user cancelled: the import stops and leaves the table as it was.
    virtual bool step(const QString& text, qint64 done, qint64 total) = 0;
    // A message between two steps of one import, which the user confirms.
    virtual void note(const QString& message) = 0;
};

// For callers that neither show nor cancel anything.
class SilentProgress : public ImportProgress
{
public:
    bool step(const QString&, qint64, qint64) override { return true; }
    void note(const QString&) override {}
};

} // namespace orv::core
