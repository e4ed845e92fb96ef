#pragma once

#include <QStringList>

namespace orv::core {

// The column lists of the transfer files, named as in the files' header rows. The receiving
// programs read the columns by position, so the order is part of the format.
class TransferColumns
{
public:
    // The authority module's workbook and the handover workbook: keys, the candidate and the
    // first two trustees of the candidate's area (85 columns).
    static const QStringList& listA();
    // The neutral candidate list (35 columns).
    static const QStringList& listN();
    // The candidates without party membership: list N with the contact columns (39 columns).
    static const QStringList& listL();
    // The record of the WRS result software (22 columns).
    static const QStringList& wrs();
    // The PC-WAHL file: position and display name, without a header row.
    static const QStringList& pcWahl();
};

} // namespace orv::core
