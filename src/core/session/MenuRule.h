#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace orv::core {

// Visibility of the main-menu items that depend on the state and the election kind, keyed by the
// items' names.
using MenuVisibility = QMap<QString, bool>;

namespace MenuRule {

// The items the rule governs, in the order of its columns.
const QStringList& items();
// Visibility as the main window is designed, before the rule has ever run.
MenuVisibility asDesigned();
// While no election is current every item that works on an election's data is hidden.
MenuVisibility withoutElection();
// The menu rule (menues_setzen): every row whose condition holds is applied in order; an item a
// row leaves unchanged keeps what `current` says.
MenuVisibility apply(const MenuVisibility& current, const QString& akt_land, const QString& akt_wahl_nr,
                     const QString& akt_wahlbereich, const QString& akt_wvs_art);

} // namespace MenuRule
} // namespace orv::core
