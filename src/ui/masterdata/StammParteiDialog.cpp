/*
 * Edits the single record of the party or other nominating body, including its logo and kind.
 * RecordDialog drives the editing, and the overrides connect it to PartyService for loading and
 * saving. The text fields and the kind travel through the bound fields(), while the logo is
 * carried separately by shown() and edited(). As there is just one record, the keys that
 * RecordDialog passes in are ignored.
 */
#include "ui/masterdata/StammParteiDialog.h"

#include "core/session/StateRules.h"

#include "core/masterdata/PartyService.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/masterdata/PictureField.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolBar>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;

namespace {

// Pairs each kind's caption with its stored code, in the order of PartyService::kinds(). The
// constructor numbers the radio buttons in that same order, so button 1 and item 1 are the same
// kind; sorting one of the two would break the match.
core::Lookup kindLookup()
{
    std::vector<core::Lookup::Item> items;
    for (const auto& kind : core::PartyService::kinds())
        items.push_back({kind.choice, kind.kennz});
    return core::Lookup(std::move(items));
}

} // namespace

// Creates the widgets, binds them to their columns and loads the record last. Calling reload()
// from here can reach the overrides of this class because the base part is already complete; from
// the RecordDialog constructor it could not.
StammParteiDialog::StammParteiDialog(AppContext& ctx, QWidget* parent)
    : RecordDialog(ctx, QStringLiteral("F_Stamm_Partei"), QStringLiteral("Stammdaten - Parteibezeichnung"),
                   {EditAction::Aendern, EditAction::Speichern, EditAction::Abbrechen, EditAction::Beenden},
                   core::EnablingTable::singleRow(), parent)
{
    const auto [layout, body] = addFrame();
    auto* names = new QGroupBox(this);
    names->setObjectName(QStringLiteral("p_1"));
    auto* form = new QFormLayout(names);
    QLineEdit* bez = ScreenParts::inputField(names, QStringLiteral("P_BEZ"));
    bez->setMinimumWidth(380);
    QLineEdit* kurz = ScreenParts::inputField(names, QStringLiteral("P_BEZ_KURZ"));
    QLineEdit* id = ScreenParts::inputField(names, QStringLiteral("P_ID"));
    form->addRow(QStringLiteral("Parteibezeichnung:"), bez);
    form->addRow(QStringLiteral("Kurzbezeichnung:"), kurz);
    form->addRow(QStringLiteral("Partei-ID:"), id);
    auto* idHint = new QLabel(QStringLiteral("(für den Datenaustausch mit Ihrer Wahlbehörde)"), names);
    form->addRow(QString(), idHint);
    body->addWidget(names);

    auto* lower = new QHBoxLayout;
    m_logo = new PictureField(ctx, QStringLiteral("Logo"), QStringLiteral("p_2"), this);
    lower->addWidget(m_logo);
    auto* kinds = new QGroupBox(QStringLiteral("Art des Wahlvorschlagsträgers:"), this);
    kinds->setObjectName(QStringLiteral("p_4"));
    auto* kindLayout = new QVBoxLayout(kinds);
    auto* kindGroup = new QButtonGroup(this);
    kindGroup->setObjectName(QStringLiteral("P_ART_KENNZ"));
    const auto& list = core::PartyService::kinds();
    for (int i = 0; i < int(list.size()); ++i) {
        auto* choice = new QRadioButton(list[size_t(i)].choice, kinds);
        choice->setObjectName(QStringLiteral("P_ART_KENNZ_") + list[size_t(i)].kennz);
        // The index serves as button id and has to agree with the item positions in kindLookup().
        kindGroup->addButton(choice, i);
        kindLayout->addWidget(choice);
    }
    lower->addWidget(kinds, 1);
    body->addLayout(lower);
    addStatusLine(layout);

    // These columns are bound without a separate widget name, since the input fields were created
    // under the column names.
    for (const char* column : {"P_BEZ", "P_BEZ_KURZ", "P_ID"})
        fields().bind(QLatin1String(column));
    fields().bindChoice(kindGroup, QStringLiteral("P_ART_KENNZ"), kindLookup());
    fields().describe();
    bar().addEditWidget(names);
    bar().addEditWidget(m_logo);
    bar().addEditWidget(kinds);
    setFirstField(bez);
    // Leaving the short name gives an empty identifier the short name.
    connect(kurz, &QLineEdit::editingFinished, this,
            [id, kurz] { id->setText(core::PartyService::pIdAfterShortName(id->text(), kurz->text())); });
    reload({});
}

core::Row StammParteiDialog::loadRow(const QVariant&)
{
    return core::PartyService(m_ctx.dm).load();
}

// The logo is not a bound field, so it is set by hand. A missing or null LOGO value becomes an
// empty byte array.
void StammParteiDialog::shown(const core::Row& row)
{
    m_logo->setBitmap(row.value(QStringLiteral("LOGO")).toByteArray());
}

// Completes the bound values with the logo, which is put into the row on each call, whether or not
// it was changed.
core::Row StammParteiDialog::edited()
{
    core::Row row = fields().read();
    // A kind that was never chosen is not written.
    if (row.value(QStringLiteral("P_ART_KENNZ")).isNull())
        row.remove(QStringLiteral("P_ART_KENNZ"));
    row.insert(QStringLiteral("LOGO"), m_logo->bitmap());
    return row;
}

// There is no key to give back for the single record, so the result is a null QVariant.
QVariant StammParteiDialog::saveRow(const QVariant&, const core::Row& values)
{
    core::PartyService(m_ctx.dm).save(values);
    return {};
}

void StammParteiDialog::saved(const QVariant&)
{
    // The main window shows the short name.
    core::StateRules(m_ctx.dm, m_ctx.session, m_ctx.prompter).refreshStatusLine1();
}

} // namespace orv::ui
