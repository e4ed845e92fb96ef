/*
 * Builds the main menu from one nested table and answers questions about the finished menu. build
 * takes a copy of the table, gives each level its keyboard letters and turns the nodes into QMenu
 * and QAction objects below the bar; after that only those objects remain. Other code finds an
 * item by its objectName, which comes from the node, so build has to run before any such lookup.
 * reachable and path go the other way, from an item up through the menus that hold it.
 */
#include "ui/main/MainMenu.h"

#include "ui/common/ScreenParts.h"

#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <vector>

namespace orv::ui::MainMenu {

namespace {

// One entry of the menu table. A node with children becomes a submenu, one without becomes an
// action the user can trigger.
struct Node
{
    // The pointer is not owned. It must stay valid until add has copied the text into an
    // objectName, which string literals guarantee.
    const char* name;
    QString caption;
    std::vector<Node> children; // empty: a command
};

// Makes a submenu of letters whose captions are the same everywhere and whose item names differ.
// Names are matched to captions by position, so their order matters: the fourth name, such as
// "Serienbrief21", gets "Vertrauenspersonen - Brief 1". More than six names would run past the
// captions.
Node letters(const char* name, const char* caption, const std::vector<const char*>& names)
{
    const QStringList captions{
        QStringLiteral("Bewerber - Brief 1"),           QStringLiteral("Bewerber - Brief 2"),
        QStringLiteral("Bewerber - Brief 3"),           QStringLiteral("Vertrauenspersonen - Brief 1"),
        QStringLiteral("Vertrauenspersonen - Brief 2"), QStringLiteral("Vertrauenspersonen - Brief 3")};
    Node n{name, QString::fromUtf8(caption), {}};
    for (size_t i = 0; i < names.size(); ++i)
        n.children.push_back({names[i], captions[static_cast<qsizetype>(i)], {}});
    return n;
}

// The order here is the order on screen. Several captions occur in more than one menu, so only the
// name identifies an item. setCommand silently ignores a name it cannot find, so renaming an entry
// here without its wiring leaves the item disabled and reports nothing.
std::vector<Node> tree()
{
    return {
        {"Datei1",
         QStringLiteral("&Datei"),
         {{"STAMMWAHLEN1",
           QStringLiteral("STAMMWAHLEN"),
           {{"WAHLBEARBEITEN2", QStringLiteral("STAMMWAHL BEARBEITEN"), {}}}},
          {"STAMMWAHLWECHSELN1", QStringLiteral("STAMMWAHL WECHSELN"), {}},
          {"Wahlartwechseln1", QStringLiteral("Aktive Wahlart wechseln"), {}},
          {"Userwechseln1", QStringLiteral("Benutzer wechseln"), {}},
          {"AssistentGrundinstallation1", QStringLiteral("Assistent/Grundinstallation"), {}},
          {kCheckDatabase, QStringLiteral("Check - Database"), {}},
          {"Ende2", QStringLiteral("Ende"), {}}}},
        {"Stammdaten1",
         QStringLiteral("&Stammdaten"),
         {{"ParteiOrganisation1", QStringLiteral("Partei/Wahlvorschlagsträger"), {}},
          {"Organisation1", QStringLiteral("Adressdaten/Organisation"), {}},
          {"Parteimitglieder1", QStringLiteral("Parteimitglieder (Mitgliederverwaltung)"), {}},
          {"Benutzer2", QStringLiteral("Benutzer"), {}},
          {"Straenbestand1",
           QStringLiteral("Straßenbestand"),
           {{"Orte1", QStringLiteral("Orte"), {}}, {"Straen1", QStringLiteral("Straßen"), {}}}},
          {"Programmeinstellungen1", QStringLiteral("Programmeinstellungen"), {}}}},
        {"Wahldaten1",
         QStringLiteral("&Wahldaten"),
         {{"Wahlarten2", QStringLiteral("Wahlarten"), {}},
          {"Wahlkreise", QStringLiteral("Wahlkreise/Wahlbereiche"), {}}}},
        {"Wahlvorschlge1",
         QStringLiteral("Wahl&vorschläge"),
         {{"AngabenzumWahlvorschlag1", QStringLiteral("Angaben zum Wahlvorschlag"), {}},
          {"Landeswahlvorschlag1",
           QStringLiteral("Landeswahlvorschlag"),
           {{"Bewerber1", QStringLiteral("Bewerber - Daten"), {}},
            {"Vertrauenspersonen2", QStringLiteral("Vertrauenspersonen"), {}},
            {"AngabenzurMitgliederversammlung2", QStringLiteral("Angaben zur Mitgliederversammlung"), {}}}},
          {"Kreiswahlvorschlag1",
           QStringLiteral("Kreiswahlvorschlag"),
           {{"BewerberDaten2", QStringLiteral("Bewerber - Daten"), {}},
            {"Vertrauenspersonen3", QStringLiteral("Vertrauenspersonen"), {}},
            {"AngabenzurMitgliederversammlung3", QStringLiteral("Angaben zur Mitgliederversammlung"), {}},
            letters("Reports1", "Reports",
                    {"BewerberBrief13", "BewerberBrief25", "BewerberBrief35", "VertrauenspersonenBrief13",
                     "VertrauenspersonenBrief25", "VertrauenspersonenBrief35"})}},
          {"BewerberDaten1", QStringLiteral("Bewerber - Daten"), {}},
          {"Vertrauenspersonen1", QStringLiteral("Vertrauenspersonen"), {}},
          {"AngabenzurMitgliederversammlung1", QStringLiteral("Angaben zur Mitgliederversammlung"), {}},
          {"vollstaendigkeitspruefung", QStringLiteral("Vollständigkeitsprüfung - Bewerberdaten"), {}},
          [] {
              // Built in a lambda because this group has one more item than the shared six
              // letters, and that item has to stand in front of them.
              Node reports = letters("Reports", "Reports",
                                     {"Serienbrief11", "BewerberBrief22", "BewerberBrief32", "Serienbrief21",
                                      "VertrauenspersonenBrief22", "VertrauenspersonenBrief32"});
              reports.children.insert(
                  reports.children.begin(),
                  {"BewerberDatenberprfung1", QStringLiteral("Serienbrief - Datenkontrolle"), {}});
              return reports;
          }()}},
        {"Formulare1", QStringLiteral("&Formulare"), {}},
        {"Export1", QStringLiteral("&Export"), {}},
        {"Import1", QStringLiteral("&Import"), {}},
        {"Reports2",
         QStringLiteral("&Reports"),
         {{"extverwaltung1", QStringLiteral("Textverwaltung"), {}},
          {"rep_kw",
           QStringLiteral("Kommunalwahlen"),
           {letters("SerienbriefeKW1", "Serienbriefe (KW)",
                    {"Serienbrief12", "BewerberBrief21", "BewerberBrief31", "Serienbrief23",
                     "VertrauenspersonenBrief21", "VertrauenspersonenBrief31"})}},
          {"rep_dw",
           QStringLiteral("Direktwahlen"),
           {letters("SerienbriefeDW1", "Serienbriefe (DW)",
                    {"BewerberBrief11", "BewerberBrief23", "BewerberBrief33", "VertrauenspersonenBrief11",
                     "VertrauenspersonenBrief23", "VertrauenspersonenBrief33"})}},
          {"rep_lw",
           QStringLiteral("Landtagswahlen"),
           {letters("SerienbriefeLW1", "Serienbriefe (LW)",
                    {"BewerberBrief12", "BewerberBrief24", "BewerberBrief34", "VertrauenspersonenBrief12",
                     "VertrauenspersonenBrief24", "VertrauenspersonenBrief34"})}}}},
        {"Tools1",
         QStringLiteral("&Tools"),
         {{"UploadManager1", QStringLiteral("E-Mail Versand (Bewerberdaten)"), {}},
          {"BackupManager1", QStringLiteral("Backup-Manager"), {}}}},
        {"Hilfe1",
         QStringLiteral("&Hilfe"),
         {{"Info1", QStringLiteral("Info"), {}},
          {"Installationsordneranzeigen1", QStringLiteral("Installationsordner anzeigen"), {}},
          {"Installationsordnerffnen1", QStringLiteral("Installationsordner öffnen"), {}},
          {"Updatessuchen1", QStringLiteral("Updates suchen"), {}},
          {"SelvanoPHandbuch1", QStringLiteral("Orvanto (P) - &Handbuch (PDF)"), {}},
          {"OnlineSupport1", QStringLiteral("Orvanto (P) - Online-&Support"), {}}}},
    };
}

// Position of the letter a caption marks for Alt (the one after a single '&'), or -1.
qsizetype markedLetter(const QString& caption)
{
    // Stops one short of the end, so there is always a character after the '&'; an '&' in last
    // place marks nothing. For "Wahl&vorschläge" the '&' is at 4 and the result is 5.
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&'))
            continue;
        if (caption[i + 1] != QLatin1Char('&'))
            return i + 1;
        // A doubled '&' stands for a literal ampersand. Skipping its second half keeps that one
        // from being read as a marker for the next character.
        ++i;
    }
    return -1;
}

// Every item of a menu level is reached with its own letter, so the whole menu works from the
// keyboard. A caption may name its letter; the others take the first free letter that starts a
// word, else the first free letter or digit at all. Only the underline changes what is shown.
void assignLetters(std::vector<Node>& level)
{
    // Holds letters in lower case, because Alt shortcuts do not distinguish case. The first loop
    // reserves every letter named by a caption before any is handed out, so an earlier item cannot
    // take the letter that a later caption names.
    QSet<QChar> used;
    for (const Node& node : level)
        if (const qsizetype i = markedLetter(node.caption); i >= 0)
            used.insert(node.caption[i].toLower());
    for (Node& node : level) {
        if (markedLetter(node.caption) >= 0)
            continue;
        const QString& caption = node.caption;
        qsizetype pick = -1;
        // The first round accepts only starts of words, the second any letter or digit. After
        // "Wahlarten" has taken w, both word starts of "Wahlkreise/Wahlbereiche" are used, so the
        // second round picks the a and gives "W&ahlkreise/Wahlbereiche".
        for (const bool wordStartsOnly : {true, false}) {
            for (qsizetype i = 0; i < caption.size() && pick < 0; ++i) {
                // Anything but a letter or digit separates words. In "Bewerber - Brief 2" the 2
                // therefore counts as a word start and is chosen once b is taken.
                const bool wordStart = i == 0 || !caption[i - 1].isLetterOrNumber();
                if (caption[i].isLetterOrNumber() && !used.contains(caption[i].toLower()) &&
                    (wordStart || !wordStartsOnly))
                    pick = i;
            }
            if (pick >= 0)
                break;
        }
        // With every letter and digit of the caption in use, the item keeps its caption and gets
        // no letter.
        if (pick < 0)
            continue;
        // The letter must be read before the insert. caption refers to the same string, and
        // afterwards the '&' stands at position pick.
        used.insert(caption[pick].toLower());
        node.caption.insert(pick, QLatin1Char('&'));
    }
}

// Adds a node and everything below it to parent, which also becomes the owner of the new object.
// The node is taken by value because assignLetters rewrites the captions of its children; the
// node's own caption must have its letter already.
void add(QWidget* parent, Node node)
{
    if (node.children.empty()) {
        auto* action = new QAction(node.caption, parent);
        action->setObjectName(QLatin1String(node.name));
        parent->addAction(action);
        return;
    }
    auto* menu = new QMenu(node.caption, parent);
    // The plain name belongs to the menu's action, since lookups for wiring and visibility search
    // for a QAction. The suffix gives the QMenu a name of its own.
    menu->setObjectName(QLatin1String(node.name) + QStringLiteral("_menu"));
    menu->menuAction()->setObjectName(QLatin1String(node.name));
    // Each submenu starts with an empty set of letters, so the same letter may occur again on
    // another level. This has to happen before the children are added, because their captions are
    // copied into the actions.
    assignLetters(node.children);
    for (const Node& child : node.children)
        add(menu, child);
    parent->addAction(menu->menuAction());
}

} // namespace

void build(QMenuBar* bar)
{
    // The top level has no node above it, so its letters are assigned here; add takes care of the
    // levels below.
    std::vector<Node> top = tree();
    assignLetters(top);
    for (const Node& node : top)
        add(bar, node);
    // F1 opens the manual, as in every desktop program.
    if (auto* manual = bar->findChild<QAction*>(QStringLiteral("SelvanoPHandbuch1")))
        manual->setShortcut(QKeySequence::HelpContents);
}

// Climbs from the item through the menus that contain it. An action's own visibility says nothing
// about its menu: "Ende2" can be visible while "Datei1" is hidden, and the result is then false.
// The menu bar is not a QMenu, so the climb ends at the top level. The item must not be null.
bool reachable(const QAction* item)
{
    if (!item->isVisible())
        return false;
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            if (!reachable(menu->menuAction()))
                return false;
    return true;
}

// Puts the path of the menu above in front of the item's own caption, one level per call. For
// "WAHLBEARBEITEN2" the parts are the captions of "Datei1", "STAMMWAHLEN1" and the item itself. An
// item held by no menu yields just its caption.
QString path(const QAction* item)
{
    const QString caption = ScreenParts::withoutMnemonic(item->text());
    for (QObject* holder : item->associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            if (const QString above = path(menu->menuAction()); !above.isEmpty())
                return above + QStringLiteral(" → ") + caption;
    return caption;
}

const QStringList& itemsWithoutEffect()
{
    // Covers all letters of "SerienbriefeDW1" and "SerienbriefeLW1", and those of
    // "SerienbriefeKW1" except "Serienbrief12". The main window leaves the listed items enabled,
    // whereas "Serienbrief12" stays disabled until a command is set for it. The list is static, so
    // the returned reference stays valid.
    static const QStringList items{QStringLiteral("BewerberBrief21"),
                                   QStringLiteral("BewerberBrief31"),
                                   QStringLiteral("Serienbrief23"),
                                   QStringLiteral("VertrauenspersonenBrief21"),
                                   QStringLiteral("VertrauenspersonenBrief31"),
                                   QStringLiteral("BewerberBrief11"),
                                   QStringLiteral("BewerberBrief23"),
                                   QStringLiteral("BewerberBrief33"),
                                   QStringLiteral("VertrauenspersonenBrief11"),
                                   QStringLiteral("VertrauenspersonenBrief23"),
                                   QStringLiteral("VertrauenspersonenBrief33"),
                                   QStringLiteral("BewerberBrief12"),
                                   QStringLiteral("BewerberBrief24"),
                                   QStringLiteral("BewerberBrief34"),
                                   QStringLiteral("VertrauenspersonenBrief12"),
                                   QStringLiteral("VertrauenspersonenBrief24"),
                                   QStringLiteral("VertrauenspersonenBrief34")};
    return items;
}

} // namespace orv::ui::MainMenu
