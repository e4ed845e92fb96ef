// Writes the user's manual: the introduction, then one section per screen with its purpose, a
// picture of the screen as the program draws it and the captions of its fields and buttons. The
// pictures are taken from the program itself, opened offscreen on a prepared installation, so the
// manual shows the screens as they are in this build.

#include "core/data/Columns.h"
#include "core/data/DataModule.h"
#include "core/data/DatabaseError.h"
#include "core/installation/Startup.h"
#include "core/installation/StartupHooks.h"
#include "core/platform/Prompter.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/AppContext.h"
#include "core/session/CurrentSelection.h"
#include "core/session/ElectionTypeSwitch.h"
#include "core/session/Session.h"
#include "ui/common/GermanLanguage.h"
#include "ui/main/MainMenu.h"
#include "ui/main/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPdfWriter>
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
    QString command; // object name of the menu item that opens the screen
    QString title;
    QString purpose; // HTML
    QString type;    // the election type the screen is shown on; empty: the sample's first one
};

// The text source: a line "command | title" or "command | title | election type", the purpose up
// to the next empty line; lines starting with '#' are remarks.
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
            if (head.size() != 2 && head.size() != 3) {
                error = QStringLiteral("%1: \"%2\" ist keine Kopfzeile \"Menüpunkt | Überschrift\" oder "
                                       "\"Menüpunkt | Überschrift | Wahlart\".")
                            .arg(file, line);
                return {};
            }
            sections.append({head[0].trimmed(), head[1].trimmed(), QString(),
                             head.size() == 3 ? head[2].trimmed() : QString()});
            inPurpose = true;
        }
    }
    return sections;
}

QString withoutMnemonic(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&])")));
    return text.trimmed();
}

// The captions a user reads on the screen, in the order of the widget tree, each once.
QStringList captions(QWidget& screen)
{
    QStringList found;
    const auto add = [&found](const QString& raw) {
        QString text = withoutMnemonic(raw).remove(QRegularExpression(QStringLiteral("<[^>]*>")));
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
};

// Presses the menu item and takes the first screen it opens, then closes it again.
std::optional<Picture> takeScreen(QAction* item)
{
    std::optional<Picture> taken;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&taken] {
        QWidget* open = QApplication::activeModalWidget();
        if (!open || !open->isVisible())
            return;
        if (!taken)
            taken = Picture{open->grab().toImage(), captions(*open)};
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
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

// Makes the election type of that name the active one, as the switch screen would, so that the
// menu offers the screens of its kind.
bool chooseType(core::AppContext& ctx, ui::MainWindow& window, const QString& name)
{
    core::ElectionTypeSwitch chooser(ctx.dm, ctx.session, ctx.prompter);
    for (const auto& org : chooser.organisations())
        for (const auto& type : chooser.types(org.md_nr))
            if (type.wahlart_bez == name) {
                chooser.commit(org, type);
                window.refresh();
                return true;
            }
    return false;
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
        "einer Kommunalwahl in Niedersachsen (<tt>orvanto demo</tt>): Rats-, Kreistags- und "
        "Bürgermeisterwahl.</p>\n");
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
        if (type != currentTypeName(ctx) && !chooseType(ctx, window, type)) {
            err << "Die Wahlart \"" << type << "\" ist in den Beispieldaten nicht vorhanden.\n";
            return {};
        }
        QAction* item = window.menuBar()->findChild<QAction*>(s.command);
        if (!item) {
            err << "Der Menüpunkt \"" << s.command << "\" ist nicht vorhanden.\n";
            return {};
        }
        const QString shownOn =
            s.type.isEmpty() ? QString() : QStringLiteral(" (bei der Wahlart „%1“)").arg(escaped(s.type));
        html += QStringLiteral("<h3>%1</h3>\n<p><i>Menü: %2</i>%3</p>\n<p>%4</p>\n")
                    .arg(escaped(s.title), escaped(ui::MainMenu::path(item)), shownOn, s.purpose);
        if (!ui::MainMenu::reachable(item) || !item->isEnabled()) {
            err << "Hinweis: \"" << s.command << "\" steht in den Beispieldaten nicht im Menü; ohne Bild.\n";
            continue;
        }
        const std::optional<Picture> picture = takeScreen(item);
        if (!picture) {
            err << "Hinweis: \"" << s.command << "\" öffnet in den Beispieldaten keine Maske; ohne Bild.\n";
            continue;
        }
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
