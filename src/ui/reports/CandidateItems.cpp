/*
 * Appends one entry per candidate row to a combo box, in the order given and without clearing it,
 * and stores the row's key as item data.
 */
#include "ui/reports/CandidateItems.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"

#include <QComboBox>

namespace orv::ui::CandidateItems {

void fill(QComboBox* list, const std::vector<core::Row>& candidates)
{
    namespace c = core::db::bew;
    for (const core::Row& row : candidates) {
        QString text = core::Rows::text(row, c::bew_auswahl);
        // A row saved before its selection text was derived still needs a readable entry.
        if (text.trimmed().isEmpty()) {
            const QString vorname = core::Rows::text(row, c::bew_vorname);
            // Number 3, surname Muster and first name Eva give "3 - Muster, Eva"; without a first
            // name the comma goes too.
            text = core::Rows::text(row, c::bew_nr) + QStringLiteral(" - ") +
                   core::Rows::text(row, c::bew_nachname) +
                   (vorname.isEmpty() ? QString() : QStringLiteral(", ") + vorname);
        }
        list->addItem(text, core::Rows::value(row, c::nr));
    }
}

} // namespace orv::ui::CandidateItems
