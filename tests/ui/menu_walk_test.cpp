/*
 * Presses the commands of the main menu on several kinds of installation and compares what follows
 * with tables of expected reactions. For each setting the test builds a fresh program, fills it
 * with prepare, collects the commands from the menu bar and hands them one by one to press, which
 * turns screens, messages and desktop calls into one line of text. That line must match the
 * setting's own entry, or the Niedersachsen municipal table where the setting has none. The
 * commands of a setting share one program and one window, so what one leaves behind is there for
 * the next.
 */
#include "support/TestApp.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

using namespace orv;

namespace {

// Command -> what pressing it does.
using Reactions = std::map<QString, QString>;

// One kind of installation the menu is walked on.
struct Setting
{
    // Shown through SCOPED_TRACE beside a failed check. The settings table fills this struct by
    // position, and the next five fields are all strings, so swapping two of them here would still
    // compile while mixing up the values.
    const char* name;
    // Also the switch for prepare: with an empty value it starts the program at once and reads
    // none of the other fields.
    QString state;       // BL_NR; empty for a fresh installation with nothing entered
    QString kind;        // WA_NR of the election: 1 federal, 3 state, 4 municipal
    // The table doubles the backslashes: "NDS\\KW\\0" is NDS\KW\0, and prepare adds \DAT to it for
    // the database folder, giving NDS\KW\0\DAT.
    QString stem;        // the election's folder tree
    // With "N" the tables expect Wahlkreise to be hidden, and the screens F_BEW_DW_01 and
    // F_WVS_VTP_DW where the municipal table has F_BEW_KW_01 and F_WVS_VTP_KW.
    QString wahlbereich; // "J" areas, "N" direct election
    // Filled just for the two Brandenburg settings: "WK" for the one with areas, "WG" for the
    // direct election.
    QString scope;       // wvs_art_kennz of the type
    // prepare adds one candidate per area, so this is the number of candidates too. It changes
    // reactions: in the Niedersachsen state election BewerberBrief13 opens F_AUSWAHL_WBER with two
    // areas and gives "nothing" with one, which is why that election is walked twice.
    int areas;
    // With false, the trustee letters such as Serienbrief21 are expected to answer "Keine
    // Datensätze vorhanden!" instead of opening F_FASTREPORT.
    bool trustees;
    // Holds just the commands whose reaction departs from the municipal table; an empty map, as
    // for "Niedersachsen, Gemeinderat", means that all of them react as listed there.
    Reactions differences; // where the commands do here what they do not do as usual
};

// Prepares a started program as an office has it after entering its data: party, organisation,
// user, a marked election with one marked type, its areas, a candidate and a trustee in each.
void prepare(test::TestApp& app, const Setting& s)
{
    if (s.state.isEmpty()) {
        app.start();
        return;
    }
    app.inst.addParty("Bürgerpartei", "BP");
    app.inst.addUser("Erika Muster");
    const QString org = app.inst.addOrganisation("Ortsverein", "Nord", true).toString();
    app.inst.markState(s.state);
    const QString folder = s.stem + "\\DAT";
    // The numbers returned by the add calls link the records: the election's number goes into the
    // type, the candidates and the trustees, and the type's number into the areas, the candidates
    // and the trustees. For that reason the election has to come before the type and the type
    // before the loop.
    const QString nr =
        app.inst.addElection({.wa_nr = s.kind, .kz_land = s.state, .stem = s.stem, .marked = true});
    // The name given as bez appears in the expected text "Der Prüflauf erfolgt für die Ratswahl -
    // Gemeinde Musterstadt!", so changing it here means changing the tables as well.
    const QString type = app.inst
                             .addType({.wst_nr = nr,
                                       .md_nr = org,
                                       .bez = "Ratswahl",
                                       .wahlbereich = s.wahlbereich,
                                       .wvs_art_kennz = s.scope,
                                       .marked = true,
                                       .databaseFolder = folder})
                             .toString();
    // Numbering starts at 1: with two areas the loop creates wk_nr "1" and "2", named "Bezirk 1"
    // and "Bezirk 2". With zero areas it would add no candidate or trustee either.
    for (int i = 1; i <= s.areas; ++i) {
        const QString wk = QString::number(i);
        app.inst.addArea({.wa_nr = type, .wk_nr = wk, .bez = "Bezirk " + wk, .databaseFolder = folder});
        app.inst.addCandidate({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .databaseFolder = folder});
        if (s.trustees)
            app.inst.addTrustee({.wa_nr = type, .wk_nr = wk, .wst_nr = nr, .databaseFolder = folder});
    }
    // Started once the data is in, so the program and the main window made after it meet a
    // complete installation.
    app.start();
}

// What a message says on its first line, enough to tell the messages of the menu apart.
QString firstLine(const QString& text)
{
    // Takes the part before the first separator. Either character ends it, so "A\r\nB" gives "A";
    // a text without a line break comes back whole, and one that begins with a break gives an
    // empty string.
    return text.section(QRegularExpression(QStringLiteral("[\\r\\n]")), 0, 0);
}

// Presses one menu item as a user does and tells, in order, what followed: every screen that
// opened (by its object name; each is closed again at once, as by a user who only looks), every
// message (its first line), and every document or program handed to the desktop.
QString press(ui::MainWindow& window, test::TestApp& app, const QString& name)
{
    // The early returns go from the outside in: the action must exist, then be reachable through
    // the menus, then be enabled. Each gives a fixed word in place of a reaction, such as the
    // "hidden" of the tables, and nothing is triggered.
    QAction* item = window.menuBar()->findChild<QAction*>(name);
    if (!item)
        return QStringLiteral("missing");
    if (!ui::MainMenu::reachable(item))
        return QStringLiteral("hidden");
    if (!item->isEnabled())
        return QStringLiteral("disabled");
    QStringList seen;
    // The records of the prompter and the launcher run on over the whole walk, so their present
    // sizes mark where this command's share begins.
    qsizetype messages = app.prompter.shown().size();
    qsizetype calls = app.launcher.calls.size();
    // Adds what was recorded since the last call and moves both marks on. Messages go in ahead of
    // desktop calls, so within one batch the order between the two kinds is not kept.
    const auto takeNews = [&] {
        // The home folder is swapped for HOME because its real path cannot stand in a fixed table:
        // Installationsordneranzeigen1 is expected as "message HOME/". The text is cut to its
        // first line before the replacement.
        for (const QString& m : app.prompter.shown().mid(messages))
            seen << QStringLiteral("message ") +
                        firstLine(m).replace(app.inst.home(), QStringLiteral("HOME"));
        // Just the part before the first colon is kept, so the tables say "desktop folder" or
        // "desktop file" without the details that follow it.
        for (const QString& c : app.launcher.calls.mid(calls))
            seen << QStringLiteral("desktop ") + c.section(QLatin1Char(':'), 0, 0);
        // Without moving the marks, the next batch would repeat the entries just taken.
        messages = app.prompter.shown().size();
        calls = app.launcher.calls.size();
    };
    QTimer closer;
    // An interval of 0 fires whenever the event loop has no other events waiting. That includes
    // the nested loop of a modal dialog, which is how a screen gets closed while trigger() below
    // is still waiting for it.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* open = QApplication::activeModalWidget();
        // A tick that finds no modal widget, or one not yet visible, does nothing; the timer keeps
        // running and the next tick looks again.
        if (!open || !open->isVisible())
            return;
        // Messages that came before the screen are taken first, which keeps the order of events:
        // BackupManager1 gives its question and then "screen F_BACKUP".
        takeNews();
        seen << QStringLiteral("screen ") + open->objectName();
        // reject ends a QDialog as cancelled, so code waiting for its result sees Rejected; a
        // modal window of another kind is closed. Should the command then open one more screen, a
        // later tick meets that one too: Export1 in the Brandenburg direct election is listed with
        // F_EXPORT_WVS twice.
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
    });
    closer.start();
    // The closer must be running by now, because a modal screen opened here holds up this call
    // until it is closed.
    item->trigger();
    closer.stop();
    // Picks up what came after the last screen, or everything if no screen opened. In
    // vollstaendigkeitspruefung the question "Möchten sie jetzt Anschreiben an alle Bewerber"
    // follows F_FASTREPORT and is collected here.
    takeNews();
    // The steps are joined in the order they were seen, with " | " between them. An empty list
    // means that the command ran without a screen, a message or a desktop call.
    return seen.isEmpty() ? QStringLiteral("nothing") : seen.join(QStringLiteral(" | "));
}

// Every command of the menu, "Ende" aside (it ends the test's program too).
QStringList commands(ui::MainWindow& window)
{
    QStringList names;
    // findChildren searches all levels, so the items of submenus are included. Entries that merely
    // open a submenu and separators do nothing when pressed, and an action without an object name
    // could not be found again by press.
    for (QAction* a : window.menuBar()->findChildren<QAction*>())
        if (!a->menu() && !a->isSeparator() && !a->objectName().isEmpty() &&
            a->objectName() != QLatin1String("Ende2"))
            names << a->objectName();
    return names;
}

} // namespace

// The tables carry the expected text exactly as press builds it, so a change to the first line of
// a message, to a screen's object name or to the rules of the menu has to be carried over here.
// Reactions also rest on what prepare enters: it adds no place, and so Straen1 answers with its
// message in all settings.
TEST(MenuWalk, EveryCommandInEveryKindOfElection)
{
    // What each command does on a Niedersachsen municipal election with areas, candidates and
    // trustees ("hidden": the menu rule hides it or a menu above it).
    const Reactions municipal = {
        {"WAHLBEARBEITEN2", "screen F_STAMM_WAHLEN"},
        {"STAMMWAHLWECHSELN1", "screen F_AUSWAHL_STAMMWAHL"},
        {"Wahlartwechseln1", "screen F_Auswahl_Gemeinde_WA"},
        {"Userwechseln1", "screen F_Auswahl_User"},
        {"AssistentGrundinstallation1", "screen F_Hinweis_Erstinstallation"},
        {"CheckDatabase1", "hidden"},
        {"ParteiOrganisation1", "screen F_Stamm_Partei"},
        {"Organisation1", "screen F_Stamm_Mandant"},
        {"Parteimitglieder1", "screen F_Stamm_Mitglieder"},
        {"Benutzer2", "screen F_Stamm_User"},
        {"Orte1", "screen F_STAMM_STR_ORTE"},
        {"Straen1", "message Es wurde noch kein Ort definiert!"},
        {"Programmeinstellungen1", "screen F_STAMM_PROG"},
        {"Wahlarten2", "screen F_Stamm_Wahlart"},
        {"Wahlkreise", "screen F_Stamm_Wahlbereich"},
        {"AngabenzumWahlvorschlag1", "hidden"},
        {"Bewerber1", "hidden"},
        {"Vertrauenspersonen2", "hidden"},
        {"AngabenzurMitgliederversammlung2", "hidden"},
        {"BewerberDaten2", "hidden"},
        {"Vertrauenspersonen3", "hidden"},
        {"AngabenzurMitgliederversammlung3", "hidden"},
        {"BewerberBrief13", "hidden"},
        {"BewerberBrief25", "hidden"},
        {"BewerberBrief35", "hidden"},
        {"VertrauenspersonenBrief13", "hidden"},
        {"VertrauenspersonenBrief25", "hidden"},
        {"VertrauenspersonenBrief35", "hidden"},
        {"BewerberDaten1", "screen F_BEW_KW_01"},
        {"Vertrauenspersonen1", "screen F_WVS_VTP_KW"},
        {"AngabenzurMitgliederversammlung1", "screen F_STAMM_VERS"},
        {"vollstaendigkeitspruefung", "message Der Prüflauf erfolgt für die Ratswahl - Gemeinde Musterstadt! "
                                      "| screen F_FASTREPORT | message Möchten sie jetzt Anschreiben an alle "
                                      "Bewerber | message Es konnten keine Datensätze gefunden werden!"},
        {"BewerberDatenberprfung1", "message Es werden nur Datensätze berücksichtigt, | message Es konnten "
                                    "keine Datensätze gefunden werden!"},
        {"Serienbrief11", "screen F_AUSWAHL_WBER"},
        {"BewerberBrief22", "screen F_AUSWAHL_WBER"},
        {"BewerberBrief32", "screen F_AUSWAHL_WBER"},
        {"Serienbrief21", "screen F_FASTREPORT"},
        {"VertrauenspersonenBrief22", "screen F_FASTREPORT"},
        {"VertrauenspersonenBrief32", "screen F_FASTREPORT"},
        {"Formulare1", "screen F_FORM_NDS_KW"},
        {"Export1", "screen F_EXPORT_WVS"},
        {"Import1", "screen F_IMPORT_WVS"},
        {"extverwaltung1", "screen F_RTF_TXT"},
        {"Serienbrief12", "hidden"},
        {"BewerberBrief21", "hidden"},
        {"BewerberBrief31", "hidden"},
        {"Serienbrief23", "hidden"},
        {"VertrauenspersonenBrief21", "hidden"},
        {"VertrauenspersonenBrief31", "hidden"},
        {"BewerberBrief11", "hidden"},
        {"BewerberBrief23", "hidden"},
        {"BewerberBrief33", "hidden"},
        {"VertrauenspersonenBrief11", "hidden"},
        {"VertrauenspersonenBrief23", "hidden"},
        {"VertrauenspersonenBrief33", "hidden"},
        {"BewerberBrief12", "hidden"},
        {"BewerberBrief24", "hidden"},
        {"BewerberBrief34", "hidden"},
        {"VertrauenspersonenBrief12", "hidden"},
        {"VertrauenspersonenBrief24", "hidden"},
        {"VertrauenspersonenBrief34", "hidden"},
        {"UploadManager1",
         "message Vor dem E-Mail Versand Ihrer Daten muss eine Vollständigkeitsprüfung erfolgen! | message "
         "Der Prüflauf erfolgt für die Ratswahl - Gemeinde Musterstadt! | screen F_FASTREPORT | message "
         "Möchten sie jetzt Anschreiben an alle Bewerber | message Es konnten keine Datensätze gefunden "
         "werden! | message Es wurden fehlende/fehlerhafte Bewerberdaten festgestellt."},
        {"BackupManager1", "message Möchten Sie den Backup-Manager jetzt starten! | screen F_BACKUP"},
        {"Info1", "screen Info"},
        {"Installationsordneranzeigen1", "message HOME/"},
        {"Installationsordnerffnen1", "desktop folder"},
        {"Updatessuchen1", "screen F_UPDATES"},
        {"SelvanoPHandbuch1", "desktop file"},
        {"OnlineSupport1", "message Das Support-Programm \"or_support\" wurde weder im Installationsordner "
                           "noch im Suchpfad gefunden."},
    };
    // Where the other kinds of installation differ from it.
    const Setting settings[] = {
        {"frisch installiert",
         "",
         "",
         "",
         "",
         "",
         0,
         false,
         {
             {"Wahlartwechseln1", "message Es wurde noch keine Organisation erfasst!"},
             {"Userwechseln1", "message Keine Datensätze zur Auswahl vorhanden! | screen F_Auswahl_User"},
             {"Parteimitglieder1", "message Erfassen Sie zunächst eine Wahlart und einen Wahlbereich"},
             {"Wahlarten2", "message Anlage von Wahlarten nicht möglich!"},
             {"Wahlkreise", "message Keine Wahlart mit Wahlbereichs-/Wahlkreiseinteilung definiert! | screen "
                            "F_Stamm_Wahlbereich"},
             {"BewerberDaten1", "message Es wurde noch keine Wahlart definiert!"},
             {"Vertrauenspersonen1", "nothing"},
             {"AngabenzurMitgliederversammlung1", "message Es wurde noch keine Wahlart definiert!"},
             {"vollstaendigkeitspruefung", "message Der Prüflauf erfolgt für die !"},
             {"BewerberDatenberprfung1", "message Es werden nur Datensätze berücksichtigt,"},
             {"Serienbrief11", "nothing"},
             {"BewerberBrief22", "nothing"},
             {"BewerberBrief32", "nothing"},
             {"Serienbrief21", "nothing"},
             {"VertrauenspersonenBrief22", "nothing"},
             {"VertrauenspersonenBrief32", "nothing"},
             {"Formulare1", "nothing"},
             {"Export1", "nothing"},
             {"Serienbrief12", "message Die Vorlage \"./temp_serie_1.html\" ist nicht vorhanden."},
             {"BewerberBrief21", "nothing"},
             {"BewerberBrief31", "nothing"},
             {"Serienbrief23", "nothing"},
             {"VertrauenspersonenBrief21", "nothing"},
             {"VertrauenspersonenBrief31", "nothing"},
             {"UploadManager1", "message E-Mail Versand nicht möglich"},
         }},
        {"Niedersachsen, Gemeinderat", "1", "4", "NDS\\KW\\0", "J", "", 2, true, {}},
        {"Niedersachsen, Bürgermeister",
         "1",
         "4",
         "NDS\\KW\\0",
         "N",
         "",
         1,
         true,
         {
             {"Wahlkreise", "hidden"},
             {"BewerberDaten1", "screen F_BEW_DW_01"},
             {"Vertrauenspersonen1", "screen F_WVS_VTP_DW"},
             {"vollstaendigkeitspruefung",
              "message Der Prüflauf erfolgt für die Ratswahl - Gemeinde Musterstadt! | message Möchten sie "
              "jetzt Anschreiben an alle Bewerber"},
             {"BewerberDatenberprfung1", "message Es werden nur Datensätze berücksichtigt,"},
             {"Serienbrief11", "nothing"},
             {"BewerberBrief22", "nothing"},
             {"BewerberBrief32", "nothing"},
             {"Formulare1", "screen F_FORM_NDS_DW"},
             {"UploadManager1",
              "message Vor dem E-Mail Versand Ihrer Daten muss eine Vollständigkeitsprüfung erfolgen! | "
              "message Der Prüflauf erfolgt für die Ratswahl - Gemeinde Musterstadt! | message Es wurden "
              "fehlende/fehlerhafte Bewerberdaten festgestellt."},
         }},
        {"Niedersachsen, Landtag",
         "1",
         "3",
         "NDS\\LW\\0",
         "J",
         "",
         2,
         true,
         {
             {"Bewerber1", "screen F_BEW_LWVS"},
             {"Vertrauenspersonen2", "screen f_vtp_lwvs_4"},
             {"AngabenzurMitgliederversammlung2", "screen F_STAMM_VERS"},
             {"BewerberDaten2", "screen F_BEW_KW_01"},
             {"Vertrauenspersonen3", "screen F_WVS_VTP_LW_4"},
             {"AngabenzurMitgliederversammlung3", "screen F_AUSWAHL_WBER"},
             {"BewerberBrief13", "screen F_AUSWAHL_WBER"},
             {"BewerberBrief25", "screen F_AUSWAHL_WBER"},
             {"BewerberBrief35", "screen F_AUSWAHL_WBER"},
             {"VertrauenspersonenBrief13", "screen F_FASTREPORT"},
             {"VertrauenspersonenBrief25", "screen F_FASTREPORT"},
             {"VertrauenspersonenBrief35", "screen F_FASTREPORT"},
             {"BewerberDaten1", "hidden"},
             {"Vertrauenspersonen1", "hidden"},
             {"AngabenzurMitgliederversammlung1", "hidden"},
             {"BewerberDatenberprfung1", "hidden"},
             {"Serienbrief11", "hidden"},
             {"BewerberBrief22", "hidden"},
             {"BewerberBrief32", "hidden"},
             {"Serienbrief21", "hidden"},
             {"VertrauenspersonenBrief22", "hidden"},
             {"VertrauenspersonenBrief32", "hidden"},
             {"Formulare1", "screen F_FORM_NDS_LW"},
             {"BewerberBrief12", "nothing"},
             {"BewerberBrief24", "nothing"},
             {"BewerberBrief34", "nothing"},
             {"VertrauenspersonenBrief12", "nothing"},
             {"VertrauenspersonenBrief24", "nothing"},
             {"VertrauenspersonenBrief34", "nothing"},
         }},
        {"Niedersachsen, Landtag, ein Wahlkreis",
         "1",
         "3",
         "NDS\\LW\\0",
         "J",
         "",
         1,
         true,
         {
             {"Bewerber1", "screen F_BEW_LWVS"},
             {"Vertrauenspersonen2", "screen f_vtp_lwvs_4"},
             {"AngabenzurMitgliederversammlung2", "screen F_STAMM_VERS"},
             {"BewerberDaten2", "screen F_BEW_KW_01"},
             {"Vertrauenspersonen3", "screen F_WVS_VTP_LW_4"},
             {"AngabenzurMitgliederversammlung3", "screen F_AUSWAHL_WBER"},
             {"BewerberBrief13", "nothing"},
             {"BewerberBrief25", "nothing"},
             {"BewerberBrief35", "nothing"},
             {"VertrauenspersonenBrief13", "screen F_FASTREPORT"},
             {"VertrauenspersonenBrief25", "screen F_FASTREPORT"},
             {"VertrauenspersonenBrief35", "screen F_FASTREPORT"},
             {"BewerberDaten1", "hidden"},
             {"Vertrauenspersonen1", "hidden"},
             {"AngabenzurMitgliederversammlung1", "hidden"},
             {"BewerberDatenberprfung1", "hidden"},
             {"Serienbrief11", "hidden"},
             {"BewerberBrief22", "hidden"},
             {"BewerberBrief32", "hidden"},
             {"Serienbrief21", "hidden"},
             {"VertrauenspersonenBrief22", "hidden"},
             {"VertrauenspersonenBrief32", "hidden"},
             {"Formulare1", "screen F_FORM_NDS_LW"},
             {"BewerberBrief12", "nothing"},
             {"BewerberBrief24", "nothing"},
             {"BewerberBrief34", "nothing"},
             {"VertrauenspersonenBrief12", "nothing"},
             {"VertrauenspersonenBrief24", "nothing"},
             {"VertrauenspersonenBrief34", "nothing"},
         }},
        {"Sachsen-Anhalt, Stadtrat",
         "2",
         "4",
         "LSA\\KW\\0",
         "J",
         "",
         2,
         true,
         {
             {"Formulare1", "screen F_FORM_LSA_KW"},
             {"Serienbrief12", "screen F_FASTREPORT"},
             {"BewerberBrief21", "nothing"},
             {"BewerberBrief31", "nothing"},
             {"Serienbrief23", "nothing"},
             {"VertrauenspersonenBrief21", "nothing"},
             {"VertrauenspersonenBrief31", "nothing"},
         }},
        {"Sachsen-Anhalt, Landtag",
         "2",
         "3",
         "LSA\\LW\\0",
         "J",
         "",
         2,
         true,
         {
             {"Vertrauenspersonen1", "nothing"},
             {"Serienbrief11", "nothing"},
             {"BewerberBrief22", "nothing"},
             {"BewerberBrief32", "nothing"},
             {"Serienbrief21", "nothing"},
             {"VertrauenspersonenBrief22", "nothing"},
             {"VertrauenspersonenBrief32", "nothing"},
             {"Formulare1", "screen F_FORM_LSA_LW"},
             {"Serienbrief12", "screen F_FASTREPORT"},
             {"BewerberBrief21", "nothing"},
             {"BewerberBrief31", "nothing"},
             {"Serienbrief23", "nothing"},
             {"VertrauenspersonenBrief21", "nothing"},
             {"VertrauenspersonenBrief31", "nothing"},
         }},
        {"Brandenburg, Gemeindevertretung",
         "3",
         "4",
         "BB\\KW\\0",
         "J",
         "WK",
         2,
         true,
         {
             {"AngabenzumWahlvorschlag1", "screen F_STAMM_WVS"},
             {"Formulare1", "screen F_FORM_BB_KW"},
             {"Serienbrief12", "screen F_FASTREPORT"},
             {"BewerberBrief21", "nothing"},
             {"BewerberBrief31", "nothing"},
             {"Serienbrief23", "nothing"},
             {"VertrauenspersonenBrief21", "nothing"},
             {"VertrauenspersonenBrief31", "nothing"},
         }},
        {"Brandenburg, Direktwahl im Wahlgebiet",
         "3",
         "4",
         "BB\\KW\\0",
         "N",
         "WG",
         1,
         true,
         {
             {"Wahlkreise", "hidden"},
             {"BewerberDaten1", "screen F_BEW_DW_01"},
             {"Vertrauenspersonen1", "screen F_WVS_VTP_DW"},
             {"vollstaendigkeitspruefung",
              "message Der Prüflauf erfolgt für die Ratswahl - Gemeinde Musterstadt! | message Möchten sie "
              "jetzt Anschreiben an alle Bewerber"},
             {"BewerberDatenberprfung1", "message Es werden nur Datensätze berücksichtigt,"},
             {"Serienbrief11", "nothing"},
             {"BewerberBrief22", "nothing"},
             {"BewerberBrief32", "nothing"},
             {"Formulare1", "screen F_FORM_BB_DW"},
             {"Export1", "screen F_EXPORT_WVS | screen F_EXPORT_WVS"},
             {"BewerberBrief11", "nothing"},
             {"BewerberBrief23", "nothing"},
             {"BewerberBrief33", "nothing"},
             {"VertrauenspersonenBrief11", "nothing"},
             {"VertrauenspersonenBrief23", "nothing"},
             {"VertrauenspersonenBrief33", "nothing"},
             {"UploadManager1",
              "message Vor dem E-Mail Versand Ihrer Daten muss eine Vollständigkeitsprüfung erfolgen! | "
              "message Der Prüflauf erfolgt für die Ratswahl - Gemeinde Musterstadt! | message Es wurden "
              "fehlende/fehlerhafte Bewerberdaten festgestellt."},
         }},
        {"Bundestag",
         "2",
         "1",
         "BW\\0",
         "J",
         "",
         2,
         true,
         {
             {"Serienbrief11", "nothing"},
             {"BewerberBrief22", "nothing"},
             {"BewerberBrief32", "nothing"},
             {"Serienbrief21", "nothing"},
             {"VertrauenspersonenBrief22", "nothing"},
             {"VertrauenspersonenBrief32", "nothing"},
             {"Formulare1", "screen F_FORM_BW"},
             {"Export1", "nothing"},
             {"Serienbrief12", "screen F_FASTREPORT"},
             {"BewerberBrief21", "nothing"},
             {"BewerberBrief31", "nothing"},
             {"Serienbrief23", "nothing"},
             {"VertrauenspersonenBrief21", "nothing"},
             {"VertrauenspersonenBrief31", "nothing"},
         }},
        {"ohne Vertrauenspersonen",
         "1",
         "4",
         "NDS\\KW\\0",
         "J",
         "",
         2,
         false,
         {
             {"Serienbrief21", "message Keine Datensätze vorhanden!"},
             {"VertrauenspersonenBrief22", "message Keine Datensätze vorhanden!"},
             {"VertrauenspersonenBrief32", "message Keine Datensätze vorhanden!"},
             {"UploadManager1", "message E-Mail Versand nicht möglich"},
         }},
    };
    for (const Setting& s : settings) {
        SCOPED_TRACE(s.name);
        // A new program for each setting keeps the data, messages and desktop calls of the
        // previous one out of this walk.
        test::TestApp app;
        prepare(app, s);
        // No message is announced ahead during the walk, so the prompter has to be told how to
        // deal with unexpected ones before the first command is pressed. Entries such as
        // BackupManager1, a question followed by a screen, depend on the walk getting past the
        // question.
        app.prompter.answerUnexpected(true);
        ui::MainWindow window(app.ctx);
        const QStringList names = commands(window);
        // The municipal table has 69 entries as well. A command added to the menu or taken from it
        // shows up here first, as a plain count, before the single lookups below.
        EXPECT_EQ(names.size(), 69);
        for (const QString& name : names) {
            // The setting's own entry wins. For "Niedersachsen, Bürgermeister", Wahlkreise is
            // found there as "hidden", while Info1 is not, so the municipal "screen Info" applies.
            // A command that stands in neither table makes at() throw, which ends the test. A
            // misspelt key in differences is never looked up, and the municipal reaction is then
            // expected in its place.
            const QString expected = s.differences.count(name) ? s.differences.at(name) : municipal.at(name);
            // Compared as std::string so that a failure prints readable text. EXPECT lets the walk
            // go on, so one run can report several differing commands, each with its name and the
            // setting from the trace.
            EXPECT_EQ(press(window, app, name).toStdString(), expected.toStdString()) << name.toStdString();
        }
    }
}
