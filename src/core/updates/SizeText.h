#pragma once

#include <QString>

namespace orv::core {

// A byte count as the updater shows it: "Fehler" for a length the server did not send, then
// Byte, KB, MB or GB with at most two decimals in German notation ("1,5 KB").
QString groesse_als_text(qint64 n);

} // namespace orv::core
