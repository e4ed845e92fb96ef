// Writes the user's manual: the introduction, then one section per screen with its purpose, a
// picture of the screen as the program draws it and the captions of its fields and buttons. The
// pictures are taken from the program itself, opened offscreen on a prepared installation, so the
// manual shows the screens as they are in this build.

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/elections/AreaService.h"
#include "core/elections/ElectionService.h"
#include "core/elections/ElectionTypeService.h"
#include "core/elections/ElectionValues.h"
#include "core/installation/Startup.h"
#include "core/installation/StartupHooks.h"
#include "core/platform/Prompter.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/AppContext.h"
#include "core/session/CurrentSelection.h"
#include "core/session/ElectionSwitch.h"
#include "core/session/ElectionTypeSwitch.h"
#include "core/session/Session.h"
#include "core/session/SessionWriter.h"
#include "core/session/StateSwitch.h"
#include "ui/common/GermanLanguage.h"
#include "ui/common/ScreenParts.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPointer>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextStream>
#include <QTimer>
#include <QUrl>

using namespace orv;

namespace {

// Nobody answers while the pictures are taken: every question is answered Yes, so that the
// commands that ask first (the backup manager, the mail) go on to their screens.
class YesPrompter : public core::Prompter
{
public:
    void inform(const QString&) override {}
    bool warn(const QString&) override { return true; }
    bool confirm(const QString&) override { return true; }
};

// Nothing leaves the program: no document is opened, no program started, no mail handed over.
class StillLauncher : public core::Launcher
{
public:
    bool openFile(const QString&) override { return true; }
    bool openFolder(const QString&) override { return true; }
    bool openUrl(const QString&) override { return true; }
    bool startProgram(const QString&, const QStringList&, const QString&) override { return true; }
    int runProgram(const QString&, const QStringList&, const QString&) override { return 0; }
    void endProgram() override {}
};

class NoMail : public core::MailClient
{
public:
    Result handOver(const core::Mail&) override { return Result::NoClient; }
};

class NoAssistant : public core::FirstRunAssistant
{
public:
    void show() override {}
    QString chooseState(const QStringList&) override { return {}; }
};

// One screen of the manual as its text source describes it.
struct Section
{
    QString command;     // object name of the menu item that opens the screen
    QStringList buttons; // then the buttons pressed, one in each screen that opens
    QString title;
    QString purpose; // HTML
    QString type;    // the election type the screen is shown on; empty: the sample's first one
    QString state;   // for a type the sample lacks: the state of the election made for it
    QString kind;    // and the kind: Kommunalwahl, Direktwahl, Landtagswahl or Bundestagswahl
};

// The text source: a line "command | title" or "command | title | election type", the purpose up
// to the next empty line; lines starting with '#' are remarks. The command may go on with
// "> button" steps to a screen that opens from within another; a step "field=text" types into a
// field. A fourth part "| state, kind" makes the election type in an election of that state and
// kind when the sample has none of that name, for the screens of the other states.
QList<Section> readSections(const QString& file, QString& error)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) {
        error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(file);
        return {};
    }
    QList<Section> sections;
    QTextStream text(&in);
    bool inPurpose = false;
    while (!text.atEnd()) {
        const QString line = text.readLine();
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.trimmed().isEmpty()) {
            inPurpose = false;
        } else if (inPurpose) {
            sections.last().purpose += QLatin1Char(' ') + line.trimmed();
        } else {
            const QStringList head = line.split(QLatin1Char('|'));
            const QStringList made = head.value(3).split(QLatin1Char(','));
            if (head.size() < 2 || head.size() > 4 || (head.size() == 4 && made.size() != 2)) {
                error =
                    QStringLiteral("%1: \"%2\" ist keine Kopfzeile \"Menüpunkt | Überschrift\", "
                                   "\"Menüpunkt | Überschrift | Wahlart\" oder \"Menüpunkt | Überschrift | "
                                   "Wahlart | Land, Wahl\".")
                        .arg(file, line);
                return {};
            }
            QStringList path = head[0].split(QLatin1Char('>'));
            for (QString& step : path)
                step = step.trimmed();
            const QString command = path.takeFirst();
            sections.append({command, path, head[1].trimmed(), QString(), head.value(2).trimmed(),
                             made.value(0).trimmed(), made.value(1).trimmed()});
            inPurpose = true;
        }
    }
    return sections;
}

// The captions a user reads on the screen, in the order of the widget tree, each once.
QStringList captions(QWidget& screen)
{
    QStringList found;
    const auto add = [&found](const QString& raw) {
        QString text =
            ui::ScreenParts::withoutMnemonic(raw).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
        text = text.simplified();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        if (text.contains(QRegularExpression(QStringLiteral("\\p{L}"))) && text.size() <= 60 &&
            !found.contains(text))
            found << text;
    };
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&screen))
            continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // A label names a field when it ends with a colon or leads to the field; the others
            // show values of the sample data.
            if (label->buddy() || label->text().trimmed().endsWith(QLatin1Char(':')))
                add(label->text());
        } else if (auto* box = qobject_cast<QGroupBox*>(w))
            add(box->title());
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(button->text());
        else if (auto* tabs = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                add(tabs->tabText(i));
    }
    return found;
}

struct Picture
{
    QImage image;
    QStringList captions;
    QStringList pressed; // the captions of the buttons pressed on the way
};

// Presses the menu item, then in the screen (or drop-down menu) that opens the button or entry of
// the next step, takes the screen the last step opens and closes everything again. A press that
// opens nothing within two seconds ends the attempt without a picture.
std::optional<Picture> takeScreen(QAction* item, const QStringList& steps)
{
    std::optional<Picture> taken;
    QStringList pressed;
    bool failed = false;
    qsizetype next = 0;            // the step to press next
    QPointer<QWidget> pressedIn;   // where the last step was pressed
    QList<QPointer<QWidget>> seen; // every screen a step was pressed in
    int waited = 0;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* popup = QApplication::activePopupWidget();
        QWidget* top = popup ? popup : QApplication::activeModalWidget();
        if (!top || !top->isVisible())
            return;
        if (!taken && !failed && (top == pressedIn || (next == steps.size() && seen.contains(top)))) {
            // A step that opens nothing (Ändern, say) lets the next one be pressed in the same
            // screen; the last step must open a screen not seen before, not just return to one.
            ++waited;
            const bool goOn = top == pressedIn && next < steps.size() && waited >= 4;
            failed = !goOn && waited > 40;
            if (!goOn && !failed)
                return;
        }
        if (!taken && !failed && next < steps.size()) {
            pressedIn = top;
            seen << top;
            waited = 0;
            const QString& step = steps[next++];
            // "field=text" types the text into a field, as the user would before pressing on.
            if (const qsizetype is = step.indexOf(QLatin1Char('=')); is > 0) {
                auto* field = top->findChild<QLineEdit*>(step.left(is));
                if (field && field->isEnabled())
                    field->setText(step.mid(is + 1));
                failed = !field || !field->isEnabled();
                waited = 4; // nothing opens: go on in the same screen at the next tick
                return;
            }
            // A drop-down menu holds actions that belong to its screen.
            QList<QAction*> actions = top->findChildren<QAction*>(step);
            if (auto* menu = qobject_cast<QMenu*>(popup))
                for (QAction* a : menu->actions())
                    if (a->objectName() == step)
                        actions << a;
            if (auto* button = top->findChild<QAbstractButton*>(step); button && button->isEnabled()) {
                pressed << ui::ScreenParts::withoutMnemonic(button->text());
                QTimer::singleShot(0, button, &QAbstractButton::click);
            } else if (!actions.isEmpty() && actions.first()->isEnabled()) {
                pressed << ui::ScreenParts::withoutMnemonic(actions.first()->text());
                QTimer::singleShot(0, actions.first(), &QAction::trigger);
            } else {
                failed = true;
            }
            if (!failed)
                return;
        }
        if (!taken && !failed && !popup)
            taken = Picture{top->grab().toImage(), captions(*top), pressed};
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
    });
    closer.start();
    item->trigger();
    return taken;
}

QString currentTypeName(const core::AppContext& ctx)
{
    const auto type = core::CurrentSelection::electionType(ctx.dm, ctx.session);
    return type ? type->value(core::db::wahlart::WAHLART_BEZ).toString() : QString();
}

// The state marked in the program follows the current election's, as it does for an office
// that works in one state.
void markElectionsState(core::AppContext& ctx)
{
    const auto state = ctx.dm.bundesland().first(QStringLiteral("BL_NR = ?"), {ctx.session.akt_land()});
    if (state)
        core::StateSwitch(ctx.dm, ctx.session)
            .choose(state->value(core::db::bundesland::BUNDESLAND).toString());
}

// Makes the election type of that name the active one, as the switch screens would, looking
// through the sample's other elections when the current one has no such type, so that the menu
// offers the screens of its kind.
bool chooseType(core::AppContext& ctx, ui::MainWindow& window, const QString& name)
{
    const auto chooseInCurrentElection = [&] {
        core::ElectionTypeSwitch chooser(ctx.dm, ctx.session, ctx.prompter);
        for (const auto& org : chooser.organisations())
            for (const auto& type : chooser.types(org.md_nr))
                if (type.wahlart_bez == name) {
                    chooser.commit(org, type);
                    return true;
                }
        return false;
    };
    bool found = chooseInCurrentElection();
    core::ElectionSwitch elections(ctx.dm, ctx.session, ctx.prompter);
    const QString start = ctx.session.currentWahlNr();
    for (const auto& election : elections.choices()) {
        if (found)
            break;
        if (election.nr != start && elections.commit(election.nr).isEmpty())
            found = chooseInCurrentElection();
    }
    if (!found && ctx.session.currentWahlNr() != start)
        elections.commit(start);
    markElectionsState(ctx);
    window.refresh();
    return found;
}

// Makes an election type the sample lacks: an election of the state and kind (one for each),
// entered as the office would after choosing the state, and in it the type with one area, or
// none for a direct election. The screens of the other states are shown on these.
bool makeType(core::AppContext& ctx, const QString& name, const QString& state, const QString& kind)
{
    const bool direct = kind == QLatin1String("Direktwahl");
    const QString code = direct || kind == QLatin1String("Kommunalwahl") ? QStringLiteral("4")
                         : kind == QLatin1String("Landtagswahl")         ? QStringLiteral("3")
                         : kind == QLatin1String("Bundestagswahl")       ? QStringLiteral("1")
                                                                         : QString();
    if (code.isEmpty() || !core::StateSwitch::names().contains(state))
        return false;
    core::StateSwitch(ctx.dm, ctx.session).choose(state);
    const QString blNr = ctx.session.currentBlNr();
    const auto made = ctx.dm.wahlen().first(
        QStringLiteral("cast(kz_land as text) = ? and cast(wa_nr as text) = ?"), {blNr, code});
    QString nr = made ? made->value(core::db::wahlen::NR).toString() : QString();
    core::ElectionSwitch elections(ctx.dm, ctx.session, ctx.prompter);
    if (nr.isEmpty()) {
        // A new election belongs to the state the program works in at that moment.
        core::SessionWriter(ctx.session).set_akt_land(blNr);
        const QVariant id = core::ElectionService(ctx.dm, ctx.session, ctx.prompter)
                                .save({}, core::ElectionValues::dateColumns(QDate(2028, 5, 7)),
                                      core::ElectionValues::itemForCode(code));
        const auto row = id.isNull() ? std::nullopt : ctx.dm.wahlen().first(QStringLiteral("ID = ?"), {id});
        if (!row)
            return false;
        nr = row->value(core::db::wahlen::NR).toString();
    }
    if (!elections.commit(nr).isEmpty())
        return false;
    namespace w = core::db::wahlart;
    core::ElectionTypeService types(ctx.dm, ctx.session, ctx.prompter);
    const QVariant waNr = types.save({}, {{{w::WAHLART_BEZ, name},
                                           {w::WAHLGEB_BEZ, QStringLiteral("Musterstadt")},
                                           {w::BEH_BEZ_01, QStringLiteral("Wahlleitung Musterstadt")},
                                           {w::BEH_ORT, QStringLiteral("Musterstadt")}},
                                          direct,
                                          std::nullopt});
    if (waNr.isNull())
        return false;
    types.choose(waNr);
    if (!direct)
        core::AreaService(ctx.dm, ctx.session, ctx.prompter)
            .save({}, {QStringLiteral("1"), {}, QStringLiteral("Innenstadt"), true, 1});
    return true;
}

QString escaped(const QString& text)
{
    return text.toHtmlEscaped();
}

// The manual's body: the introduction with the screens where its remark asks for them, else at its
// end.
QString writeBook(core::AppContext& ctx, ui::MainWindow& window, const QString& intro,
                  const QList<Section>& sections, QTextDocument& document, QTextStream& err)
{
    const QString firstType = currentTypeName(ctx);
    QString html = QStringLiteral(
        "<h2>Die Masken im Einzelnen</h2>\n<p>Die Bilder zeigen die Masken mit den Beispieldaten "
        "aus Niedersachsen (<tt>orvanto demo</tt>): einer Kommunalwahl mit Rats-, Kreistags- und "
        "Bürgermeisterwahl und einer Landtagswahl. Die Masken, die es nur in Sachsen-Anhalt, in "
        "Brandenburg oder zur Bundestagswahl gibt, zeigen Wahlen, die dafür angelegt wurden.</p>\n");
    int number = 0;
    const auto addPicture = [&](const QImage& image) {
        const QString name = QStringLiteral("bild%1.png").arg(++number);
        document.addResource(QTextDocument::ImageResource, QUrl(name), image);
        // Pictures keep their size up to the width of the printed column.
        const int width = std::min(qRound(image.width() / image.devicePixelRatio()), 470);
        return QStringLiteral("<p><img src=\"%1\" width=\"%2\"></p>\n").arg(name).arg(width);
    };
    html += QStringLiteral("<h3>Das Hauptfenster</h3>\n") + addPicture(window.grab().toImage());
    for (const Section& s : sections) {
        const QString type = s.type.isEmpty() ? firstType : s.type;
        if (type != currentTypeName(ctx) && !chooseType(ctx, window, type) &&
            (s.state.isEmpty() || !makeType(ctx, type, s.state, s.kind) || !chooseType(ctx, window, type))) {
            err << "Die Wahlart \"" << type << "\" ist in den Beispieldaten nicht vorhanden.\n";
            return {};
        }
        QAction* item = window.menuBar()->findChild<QAction*>(s.command);
        if (!item) {
            err << "Der Menüpunkt \"" << s.command << "\" ist nicht vorhanden.\n";
            return {};
        }
        const QString heading = QStringLiteral("<h3>%1</h3>\n").arg(escaped(s.title));
        const QString shownOn =
            s.type.isEmpty() ? QString() : QStringLiteral(" (bei der Wahlart „%1“)").arg(escaped(s.type));
        const auto way = [&](const QStringList& pressed) {
            QString text = QStringLiteral("<p><i>Menü: %1</i>").arg(escaped(ui::MainMenu::path(item)));
            for (const QString& button : pressed)
                text += QStringLiteral(", dann „%1“").arg(escaped(button));
            return text + shownOn + QStringLiteral("</p>\n<p>%1</p>\n").arg(s.purpose);
        };
        if (!ui::MainMenu::reachable(item) || !item->isEnabled()) {
            err << "Hinweis: \"" << s.command << "\" steht in den Beispieldaten nicht im Menü; ohne Bild.\n";
            html += heading + way({});
            continue;
        }
        const std::optional<Picture> picture = takeScreen(item, s.buttons);
        if (!picture) {
            err << "Hinweis: \"" << (QStringList{s.command} + s.buttons).join(QStringLiteral(" > "))
                << "\" öffnet in den Beispieldaten keine Maske; ohne Bild.\n";
            html += heading + way({});
            continue;
        }
        html += heading + way(picture->pressed);
        html += addPicture(picture->image);
        if (!picture->captions.isEmpty())
            html += QStringLiteral("<p><b>Felder und Schaltflächen:</b> %1</p>\n")
                        .arg(escaped(picture->captions.join(QStringLiteral(" · "))));
    }
    QString book = intro;
    static const QRegularExpression place(QStringLiteral("<!-- Hier setzt das Programm[^>]*-->|</body>"));
    const QRegularExpressionMatch at = place.match(book);
    if (!at.hasMatch()) {
        err << "Die Einleitung hat keinen Platz für die Masken.\n";
        return {};
    }
    return book.insert(at.capturedStart(), html);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvanto (P)"));
    const ui::GermanLanguage german;
    QTextStream err(stderr);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Schreibt das Handbuch von Orvanto (P) mit Bildern der Masken als PDF."));
    parser.addHelpOption();
    const QCommandLineOption home(QStringLiteral("home"), QStringLiteral("Installation mit Beispieldaten."),
                                  QStringLiteral("ORDNER"));
    const QCommandLineOption intro(QStringLiteral("intro"), QStringLiteral("Einleitung als HTML."),
                                   QStringLiteral("DATEI"));
    const QCommandLineOption texts(QStringLiteral("texts"), QStringLiteral("Texte zu den Masken."),
                                   QStringLiteral("DATEI"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Das Handbuch (PDF)."),
                                 QStringLiteral("DATEI"));
    parser.addOptions({home, intro, texts, out});
    parser.process(app);
    for (const QCommandLineOption& o : {home, intro, texts, out})
        if (!parser.isSet(o)) {
            err << "Die Angabe --" << o.names().first() << " fehlt.\n";
            return 2;
        }

    QString error;
    const QList<Section> sections = readSections(parser.value(texts), error);
    QFile introFile(parser.value(intro));
    if (error.isEmpty() && !introFile.open(QIODevice::ReadOnly))
        error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(parser.value(intro));
    if (!error.isEmpty()) {
        err << error << '\n';
        return 2;
    }

    core::DataModule dm(parser.value(home));
    core::Session session;
    YesPrompter prompter;
    StillLauncher launcher;
    NoMail mail;
    core::SystemClock clock;
    core::SystemEnvironment env;
    core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    NoAssistant assistant;
    if (const QString failed = core::Startup(dm, session, prompter, assistant, env).run();
        !failed.isEmpty()) {
        err << failed << '\n';
        return 1;
    }

    ui::MainWindow window(ctx);
    window.resize(960, 640);
    window.show();
    QApplication::processEvents();

    QTextDocument document;
    QString html;
    try {
        html = writeBook(ctx, window, QString::fromUtf8(introFile.readAll()), sections, document, err);
    } catch (const core::DbException& e) {
        err << core::databaseErrorMessage(e) << '\n';
        return 1;
    }
    if (html.isEmpty())
        return 1;
    document.setHtml(html);
    {
        QPdfWriter writer(parser.value(out));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Orvanto (P) - Handbuch"));
        document.print(&writer);
    }
    if (QFileInfo(parser.value(out)).size() == 0) {
        err << "Das Handbuch \"" << parser.value(out) << "\" kann nicht geschrieben werden.\n";
        return 1;
    }
    return 0;
}
