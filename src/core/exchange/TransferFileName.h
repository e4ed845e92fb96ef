#pragma once

#include <QString>

namespace orv::core {

// File names made from names the user typed (party, election type, territory). The files go to
// the authority's Windows machines, so every character a Windows file name cannot hold becomes
// "_", and a name can never lead into another folder.
class TransferFileName
{
public:
    static QString clean(const QString& part);
    // The parts joined by "_", each cleaned, with the extension (".xls", ".csv") appended.
    static QString join(const QStringList& parts, const QString& extension);
};

} // namespace orv::core
