#pragma once

#include "core/data/Sql.h"
#include "ui/common/AppContext.h"

#include <QDialog>

class QLineEdit;

namespace orv::ui {

// F_POS_LISTE: takes the member chosen on the members screen over as a candidate of the current
// election type and the chosen area, with a list position.
class PosListeDialog : public QDialog
{
    Q_OBJECT
public:
    // member: the mitglieder row; area: the wahlbereich row chosen beside it, empty for a type
    // without areas.
    PosListeDialog(AppContext& ctx, core::Row member, core::Row area, QWidget* parent = nullptr);

    // Opens the screen modally; true when the candidate was stored.
    static bool open(AppContext& ctx, const core::Row& member, const core::Row& area,
                     QWidget* parent = nullptr);

private:
    void takeOver();

    AppContext& m_ctx;
    core::Row m_member;
    core::Row m_area;
    QLineEdit* m_position;
};

} // namespace orv::ui
