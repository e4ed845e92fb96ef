/*
 * Edits one setting, the kind of nomination stored as wvs_art_kennz, through a group of radio
 * buttons above a fixed notice. The constructor builds one button per entry of
 * NominationKindService::choices(), binds the group to the field and then asks for the first load.
 * loadRow and saveRow ignore their key, because the record is found through the session and not by
 * a number. Each access creates its own short-lived NominationKindService, so the dialog holds no
 * copy of the kind.
 */
#include "ui/nominations/StammWvsDialog.h"

#include "core/nominations/NominationKindService.h"
#include "ui/common/StatusLine.h"
#include "ui/nominations/StatusLineColour.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;
using core::NominationKindService;
using core::Row;

StammWvsDialog::StammWvsDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_STAMM_WVS"), QStringLiteral("Angaben zum Wahlvorschlag"),
                   {EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen, EditAction::Beenden},
                   core::EnablingTable::singleRow(), parent)
{
    const Frame frame = addFrame();
    // Sky blue whatever the colour mode.
    paintStatusLine(addStatusLine(frame.body), StatusLineColour::SkyBlue);
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("rg_wvs_art"));
    auto* choices = new QVBoxLayout(panel);
    auto* group = new QButtonGroup(panel);
    const core::Lookup kinds = NominationKindService::choices();
    // Ids count up from 0 in the order of kinds.items(): the first radio is rg_wvs_art_0 with
    // button id 0, the next rg_wvs_art_1 with id 1. The same lookup goes to bindChoice, so buttons
    // and entries must stay in this order.
    int id = 0;
    for (const auto& item : kinds.items()) {
        auto* radio = new QRadioButton(item.text, panel);
        radio->setObjectName(QStringLiteral("rg_wvs_art_%1").arg(id));
        group->addButton(radio, id++);
        choices->addWidget(radio);
    }
    fields().bindChoice(group, QStringLiteral("wvs_art_kennz"), kinds);
    frame.body->addWidget(panel);

    auto* notice = new QLabel(
        QStringLiteral(
            "Wichtiger Hinweis:\n\n"
            "Das obige Kennzeichen sollte je Wahlart (Wahlvorschlag) nur einmal gesetzt werden.\n\n"
            "Eine nachträgliche Änderung führt zu folgenden Aktionen:\n\n"
            "Die Änderung eines wahlgebietsbezogenen Wahlvorschlags in einen wahlkreisbezogenen "
            "Wahlvorschlag bewirkt, dass die \n"
            "bereits erfassten Vertrauenspersonen und Bewerber nicht mehr sichtbar sind. \n\n"
            "Die Änderung eines wahlkreisbezogenen Wahlvorschlags in einen wahlgebietsbezogenen "
            "Wahlvorschlag bewirkt, dass die \n"
            "bereits definierten Wahlkreise, die zugehörigen Vertrauenspersonen und alle bereits "
            "erfassten Bewerber nicht mehr sichtbar \n"
            "sind.\n\n"
            "Wahlkreise, Vertrauenspersonen und Bewerber müssen gegebenenfalls neu erfasst werden.\n\n"
            "Bereits erfasst Daten gehen nicht verloren - sie sind lediglich nicht mehr verfügbar!\n\n"
            "Eine erneute Änderung des Kennzeichens macht die ursprünglich eingegebenen Daten wieder "
            "sichtbar."),
        this);
    notice->setObjectName(QStringLiteral("hinweis"));
    notice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    notice->setFrameShape(QFrame::StyledPanel);
    notice->setMargin(8);
    frame.body->addWidget(notice);
    frame.body->addStretch();

    bar().addEditWidget(panel);
    // Comes last, when the group is bound and can take the loaded value. The empty key is enough
    // because loadRow does not look at it.
    reload({});
}

Row StammWvsDialog::loadRow(const QVariant& /*key*/)
{
    // Stays empty when currentType() has no row or throws before the assignment; both cases end in
    // an empty Row.
    std::optional<Row> type;
    guarded([&] { type = NominationKindService(m_ctx.dm, m_ctx.session, m_ctx.prompter).currentType(); });
    return type.value_or(Row{});
}

QVariant StammWvsDialog::saveRow(const QVariant& /*key*/, const Row& values)
{
    NominationKindService(m_ctx.dm, m_ctx.session, m_ctx.prompter)
        .save(values.value(QStringLiteral("wvs_art_kennz")));
    return {};
}

// QDialog sends accepting and rejecting through done, so follow() runs however the dialog is
// ended, even if nothing was saved. It runs before the base class finishes the dialog.
void StammWvsDialog::done(int result)
{
    // Candidate and trustee screens and the menus follow the stored kind from now on.
    guarded([&] { NominationKindService(m_ctx.dm, m_ctx.session, m_ctx.prompter).follow(); });
    RecordDialog::done(result);
}

} // namespace orv::ui
