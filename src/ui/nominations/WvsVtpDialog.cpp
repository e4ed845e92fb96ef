/*
 * Shows and edits the trustees of an area or election type, all held in one row whose columns
 * carry the person's number. The form decides the caption, the buttons, the number of person
 * panels and whether there is an area list. listRows caches the areas; loadRow then finds the
 * chosen one, sets m_areaNumber and m_trusteeKey and reads the row. Saving, removing and taking
 * over rely on these two members, so they must match what loadRow last showed. The keys exchanged
 * with RecordDialog are the areas' NR, not the trustee row's key.
 */
#include "ui/nominations/WvsVtpDialog.h"

#include "core/data/Columns.h"
#include "core/data/Rows.h"
#include "core/data/Schema.h"
#include "core/session/CurrentSelection.h"
#include "core/session/Session.h"
#include "ui/common/ScreenParts.h"
#include "ui/common/StatusLine.h"
#include "ui/elections/AuswahlWaDialog.h"
#include "ui/elections/AuswahlWaWberDialog.h"
#include "ui/nominations/StatusLineColour.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace orv::ui {

using core::EditAction;
using core::Row;
using core::TrusteeService;

namespace {

// akt_land_wahl matters only for the direct form: "34" gives the Brandenburg caption, any other
// value the one for direct elections.
QString caption(WvsVtpDialog::Form form, const QString& akt_land_wahl)
{
    using F = WvsVtpDialog::Form;
    switch (form) {
    case F::Municipal:
        return QStringLiteral("Vertrauenspersonen - Kommunalwahlen");
    case F::Constituency:
        return QStringLiteral("Vertrauenspersonen - Landtagswahl");
    case F::Direct:
        return akt_land_wahl == QLatin1String("34")
                   ? QStringLiteral("Vertrauenspersonen - Kommunalwahlen Brandenburg")
                   : QStringLiteral("Vertrauenspersonen - Direktwahlen");
    case F::StateList:
        return QStringLiteral("Vertrauenspersonen - Landeswahlvorschlag");
    }
    return {};
}

QList<EditAction> buttons(WvsVtpDialog::Form form)
{
    QList<EditAction> list{EditAction::Neu,       EditAction::Aendern,  EditAction::Speichern,
                           EditAction::Abbrechen, EditAction::Loeschen, EditAction::Uebernahme,
                           EditAction::Beenden};
    // The state list's trustees are not taken over from elsewhere.
    if (form == WvsVtpDialog::Form::StateList)
        list.removeOne(EditAction::Uebernahme);
    return list;
}

// Builds the name used both as the widget's object name and as the bound column: column(2, "plz")
// gives "vt2_plz".
QString column(int person, const char* suffix)
{
    return QStringLiteral("vt%1_%2").arg(person).arg(QLatin1String(suffix));
}

} // namespace

QString WvsVtpDialog::screenName(Form form)
{
    switch (form) {
    case Form::Municipal:
        return QStringLiteral("F_WVS_VTP_KW");
    case Form::Constituency:
        return QStringLiteral("F_WVS_VTP_LW_4");
    case Form::Direct:
        return QStringLiteral("F_WVS_VTP_DW");
    case Form::StateList:
        return QStringLiteral("f_vtp_lwvs_4");
    }
    return {};
}

// The base class is constructed before m_form is set, so screenName, caption and buttons are given
// the parameter and are static or free functions.
WvsVtpDialog::WvsVtpDialog(AppContext& ctx, Form form, QWidget* parent)
    : RecordDialog(ctx, screenName(form), caption(form, ctx.session.akt_land_wahl()), buttons(form),
                   core::EnablingTable::onePerMaster(), parent),
      m_form(form)
{
    const Frame frame = addFrame();
    StatusLine* status = nullptr;
    if (form == Form::StateList) {
        status = new StatusLine(this); // the state list's line stays empty
        frame.body->addWidget(status);
    } else {
        status = addStatusLine(frame.body);
    }
    // The municipal and the state-list screen mark their line sky blue, the others in the
    // tool-tip colour.
    const bool skyBlue = form == Form::Municipal || form == Form::StateList;
    paintStatusLine(status, statusLineColour(ctx.session.farb_modus(), skyBlue ? StatusLineColour::SkyBlue
                                                                               : StatusLineColour::ToolTip));

    if (TrusteeService::byArea(form)) {
        auto* row = new QHBoxLayout;
        m_areaList =
            addChoiceList(row, QStringLiteral("Auswahl - Wahlbereich:"), QStringLiteral("dbcb_1"), 30);
        frame.body->addLayout(row);
    }

    // Two persons stand side by side; any other count gets two tabs with persons 1 to 4.
    const int persons = TrusteeService::persons(form);
    QList<QWidget*> panels;
    if (persons == 2) {
        auto* pair = new QHBoxLayout;
        for (int person = 1; person <= 2; ++person) {
            panels << personPanel(person, this);
            pair->addWidget(panels.last());
        }
        frame.body->addLayout(pair);
    } else {
        auto* tabs = new QTabWidget(this);
        tabs->setObjectName(QStringLiteral("PageControl1"));
        // first = 1 puts persons 1 and 2 on the tab "Vertrauenspersonen 1 + 2", and first = 3 puts
        // persons 3 and 4 on the second tab.
        for (int first : {1, 3}) {
            auto* page = new QWidget(tabs);
            auto* pair = new QHBoxLayout(page);
            for (int person = first; person <= first + 1; ++person) {
                panels << personPanel(person, page);
                pair->addWidget(panels.last());
            }
            tabs->addTab(page, QStringLiteral("Vertrauenspersonen %1 + %2").arg(first).arg(first + 1));
        }
        frame.body->addWidget(tabs);
    }
    frame.body->addStretch();

    fields().describe();
    // The list is keyed by NR while the session knows an area by its WK_NR. The loop below
    // translates WK_NR to NR, and loadRow translates back.
    if (m_areaList)
        useList(m_areaList, QStringLiteral("auswahl"), QStringLiteral("NR"));
    for (QWidget* panel : panels)
        bar().addEditWidget(panel);
    setFirstField(fields().widget(column(1, "anrede")));

    // The program stands on an area: the first of the type, or the one chosen on the area screen
    // that opened this one.
    QVariant area;
    // This call also fills m_areas, which loadRow searches. If no WK_NR matches the session's,
    // area stays null and the starting row is left to reload.
    const core::Table areas = listRows();
    for (int i = 0; i < areas.rowCount(); ++i)
        if (areas.value(i, QStringLiteral("WK_NR")).toString() == m_ctx.session.currentWkNr())
            area = areas.value(i, QStringLiteral("NR"));
    reload(area);
}

// Builds the input fields of one person and binds them to that person's columns. Everything is
// created under the group box, which belongs to the given parent, so Qt deletes the fields with
// the panel.
QWidget* WvsVtpDialog::personPanel(int person, QWidget* parent)
{
    auto* box = new QGroupBox(QStringLiteral("%1. Vertrauensperson:").arg(person), parent);
    box->setObjectName(QStringLiteral("p_vtp_%1").arg(person));
    auto* form = new QFormLayout(box);
    // Creates the edit with the width the schema gives its column, then binds it. bind receives
    // only the name, so the widget carrying that name is created first.
    auto field = [&](const char* suffix) {
        const QString name = column(person, suffix);
        QLineEdit* edit =
            ScreenParts::inputField(box, name, core::Schema::electionWidth(core::db::vtp::table, name));
        fields().bind(name);
        return edit;
    };
    auto* anrede = new QComboBox(box);
    anrede->setObjectName(column(person, "anrede"));
    // Each entry has the same word as key and as text, so the column's value and the displayed
    // choice are identical.
    fields().bindLookup(column(person, "anrede"),
                        core::Lookup({{QStringLiteral("Frau"), QStringLiteral("Frau")},
                                      {QStringLiteral("Herr"), QStringLiteral("Herr")}}));
    form->addRow(QStringLiteral("Anrede:"), anrede);
    form->addRow(QStringLiteral("Titel:"), field("titel"));
    form->addRow(QStringLiteral("Vorname:"), field("vorname"));
    form->addRow(QStringLiteral("Familienname:"), field("nachname"));
    QLineEdit* zusatz = field("name_zusatz");
    zusatz->setToolTip(QStringLiteral("von, van u. ä."));
    form->addRow(QStringLiteral("Namenszusatz:"), zusatz);

    const bool municipal = m_form == Form::Municipal;
    auto* street = new QHBoxLayout;
    street->addWidget(field("strasse"), 1);
    QLineEdit* hsnr = field("hsnr");
    hsnr->setToolTip(QStringLiteral("Hausnummer"));
    // The limit is measured in the widget's own font, seven digits plus 16 pixels, so it grows
    // with the font size.
    hsnr->setMaximumWidth(hsnr->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    street->addWidget(hsnr);
    form->addRow(municipal ? QStringLiteral("Strasse/Nr.:") : QStringLiteral("Straße/Nr.:"), street);
    QLineEdit* suffix = field("hsnr_zusatz");
    suffix->setToolTip(QStringLiteral("Hausnummer - Zusatz"));
    suffix->setMaximumWidth(hsnr->maximumWidth());
    form->addRow(QStringLiteral("Nr.-Zusatz:"), suffix);

    auto* town = new QHBoxLayout;
    QLineEdit* plz = field("plz");
    plz->setMaximumWidth(plz->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    town->addWidget(plz);
    town->addWidget(field("ort"), 1);
    form->addRow(QStringLiteral("PLZ, Ort:"), town);
    // Only the municipal form binds vt1_ortschaft and its counterparts; on the other forms this
    // column has no field.
    if (municipal)
        form->addRow(QStringLiteral("Ortschaft:"), field("ortschaft"));
    form->addRow(QStringLiteral("Telefon:"), field("tel"));
    form->addRow(QStringLiteral("Fax.:"), field("fax"));
    form->addRow(QStringLiteral("E-Mail:"), field("mail"));
    return box;
}

// A new service is made for each call from the context and the form. It is not told the area here,
// so callers pass m_areaNumber where it is needed.
TrusteeService WvsVtpDialog::service() const
{
    return TrusteeService(m_ctx.dm, m_ctx.session, m_form);
}

// Keeps the rows as well as returning them, because loadRow is handed only an NR and needs the
// WK_NR beside it.
core::Table WvsVtpDialog::listRows()
{
    m_areas = service().areasOf(m_ctx.session.currentWaNr());
    return m_areas;
}

Row WvsVtpDialog::loadRow(const QVariant& key)
{
    if (TrusteeService::byArea(m_form)) {
        // Cleared first so that a null or unknown key cannot keep the previous area's number. With
        // a cached row of NR 7 and WK_NR "03", key 7 sets "03"; an unmatched key leaves the number
        // empty, and the session is then set to that empty number.
        m_areaNumber.clear();
        for (const Row& area : m_areas)
            if (!key.isNull() && area.value(QStringLiteral("NR")) == key)
                m_areaNumber = area.value(QStringLiteral("WK_NR")).toString();
        core::CurrentSelection::standOnArea(m_ctx.session, m_areaNumber);
    }
    const std::optional<Row> row = service().trustees(m_areaNumber);
    // A null key records that the area or type has no trustees yet. hasRecords() reads it, and the
    // screen gets an empty Row to show.
    m_trusteeKey = row ? row->value(QString(core::db::vtp::nr)) : QVariant();
    return row.value_or(Row{});
}

void WvsVtpDialog::shown(const Row& /*row*/)
{
    // Another area may have a row where this one had none: the buttons follow what is shown.
    if (!bar().editing())
        bar().browse(hasRecords());
    // Needed even while editing, when the bar is left alone, because the area list's state depends
    // on editing too.
    browsing();
}

// The list is locked during editing because saveRow writes to m_areaNumber, and changing the area
// would move that target under the unsaved input. Forms without areas have no list, hence the null
// check.
void WvsVtpDialog::browsing()
{
    // An area without trustees is still chosen from, unlike an empty list of records.
    if (m_areaList)
        m_areaList->setEnabled(!bar().editing() && m_areaList->count() > 0);
}

QVariant WvsVtpDialog::saveRow(const QVariant& /*key*/, const Row& values)
{
    // A null key marks a new row; otherwise the row loaded last is updated. The returned key is
    // the current list key, since loadRow looks up an area's NR and not vtp.nr.
    service().save(inserting() ? QVariant() : m_trusteeKey, values, m_areaNumber);
    return currentKey();
}

// The key passed in is the list's, so the row to delete is named by m_trusteeKey.
bool WvsVtpDialog::removeRow(const QVariant& /*key*/)
{
    // All trustees of the area go with their row.
    service().remove(m_trusteeKey);
    return true;
}

// Lets the user pick a source in a second dialog, with the current election type as the target.
// The direct form has its own dialog; the other one also receives the form and the area number,
// which stays empty for forms not kept by area. The screen is reloaded only when that dialog was
// accepted.
void WvsVtpDialog::takeOver()
{
    bool copied = false;
    const QVariant target = m_ctx.session.currentWaNr();
    if (m_form == Form::Direct) {
        AuswahlWaDialog dialog(m_ctx, AuswahlWaDialog::Purpose::DirectTrustees, target, this);
        copied = dialog.exec() == QDialog::Accepted;
    } else {
        AuswahlWaWberDialog dialog(m_ctx, m_form, target, m_areaNumber, this);
        copied = dialog.exec() == QDialog::Accepted;
    }
    // The program still stands on the target; the copied row is shown ready to be changed.
    if (copied)
        reload(currentKey());
}

} // namespace orv::ui
