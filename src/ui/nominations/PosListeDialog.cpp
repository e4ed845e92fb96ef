/*
 * Shows the election type, its territory, the chosen area and the member, and asks for one input,
 * the list position. The constructor fills the display fields from the session's current election
 * type and the two rows it is given. The take-over button passes those rows and the typed text to
 * core::PositionList, whose answer decides whether the dialog closes, and open() turns that
 * outcome into a bool.
 */
#include "ui/nominations/PosListeDialog.h"

#include "core/data/Columns.h"
#include "core/nominations/PositionList.h"
#include "core/session/CurrentSelection.h"
#include "ui/common/ScreenParts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace orv::ui {

PosListeDialog::PosListeDialog(AppContext& ctx, core::Row member, core::Row area, QWidget* parent)
    : QDialog(parent), m_ctx(ctx), m_member(std::move(member)), m_area(std::move(area))
{
    setObjectName(QStringLiteral("F_POS_LISTE"));
    setWindowTitle(QStringLiteral("Übernahme - Bewerberdaten"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    auto* form = new QFormLayout;

    // The type can be absent; the first two fields then stay blank and the dialog still opens.
    const auto type = core::CurrentSelection::electionType(ctx.dm, ctx.session);
    auto shown = [this, form](const QString& label, const QString& name, const QString& text) {
        QLineEdit* field = ScreenParts::shownField(this, name);
        field->setText(text);
        // Only the position is typed here, so the focus goes there first.
        field->setFocusPolicy(Qt::NoFocus);
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 48);
        form->addRow(label, field);
    };
    shown(QStringLiteral("Wahlart:"), QStringLiteral("wahlart_ausw"),
          type ? type->value(core::db::wahlart::wahlart_ausw).toString() : QString());
    shown(QStringLiteral("Wahlgebiet:"), QStringLiteral("wahlgeb_bez"),
          type ? type->value(core::db::wahlart::WAHLGEB_BEZ).toString() : QString());
    shown(QStringLiteral("Wahlbereich:"), QStringLiteral("auswahl"),
          m_area.value(core::db::wahlbereich::auswahl).toString());
    shown(QStringLiteral("Bewerber:"), QStringLiteral("mtgl_auswahl"),
          m_member.value(core::db::mitglieder::MTGL_AUSWAHL).toString());

    // The pattern below also matches an empty text, so the position can be left out for a direct
    // election; "7" and " 12" pass, while "1a" cannot be typed.
    m_position = ScreenParts::inputField(this, QStringLiteral("bew_pos"), 3);
    // Up to three digits; blanks are allowed and removed when the member is taken over.
    m_position->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9 ]{0,3}")), m_position));
    m_position->setMaximumWidth(m_position->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(m_position);
    positionRow->addWidget(new QLabel(QStringLiteral("(entfällt bei Direktwahlen)"), this));
    positionRow->addStretch();
    form->addRow(QStringLiteral("Listenposition:"), positionRow);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* take = new QPushButton(QStringLiteral("Übernahme in Bewerberdatei"), this);
    take->setObjectName(QStringLiteral("uebernahme"));
    take->setDefault(true);
    auto* back = new QPushButton(QStringLiteral("Zurück"), this);
    back->setObjectName(QStringLiteral("zurueck"));
    buttons->addWidget(take);
    buttons->addWidget(back);
    layout->addLayout(buttons);

    connect(take, &QPushButton::clicked, this, &PosListeDialog::takeOver);
    connect(back, &QPushButton::clicked, this, &PosListeDialog::reject);
    m_position->setFocus();
}

// Closes only when PositionList reports success. On false the dialog stays open with the typed
// position in place, so the user can change it or go back.
void PosListeDialog::takeOver()
{
    if (core::PositionList(m_ctx.dm, m_ctx.session, m_ctx.prompter)
            .takeOver(m_member, m_area, m_position->text()))
        accept();
}

bool PosListeDialog::open(AppContext& ctx, const core::Row& member, const core::Row& area, QWidget* parent)
{
    // Only takeOver() calls accept(), so the back button, Escape and closing the window all give
    // false.
    PosListeDialog dialog(ctx, member, area, parent);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace orv::ui
