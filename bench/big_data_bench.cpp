// The program on the data of a large party office: 100,000 members, 50,000 streets in 100
// places, and one municipal election with 10,000 candidates in 500 areas with their trustees.
// Opens every screen of the main menu that shows these data, as the user does (menu item,
// screen on top), and times each against the bare SQLite query reading the rows it lists;
// scrolls the long lists page by page; prints the program's peak memory. Goals: every screen
// under 200 ms, every scroll step unnoticeable (under 50 ms), peak memory under 300 MB.

#include "BenchInstallation.h"
#include "core/imports/MemberImport.h"
#include "core/session/AppContext.h"
#include "ui/main/MainWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>

namespace {

using orv::core::Sql::exec;

// The data spread evenly: 500 streets to a place and 20 candidates to an area, which are also the
// row counts of the street and candidate queries in main.
constexpr int kMembers = 100000;
constexpr int kPlaces = 100;
constexpr int kStreets = 50000;
constexpr int kAreas = 500;
constexpr int kCandidates = 10000;

// The member list as an office exports it from its member administration.
bool importMembers(orv::core::DataModule& dm, const QString& folder)
{
    QFile file(folder + QStringLiteral("/mitglieder.csv"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text =
        "Geschlecht;Titel;Vorname;Nachname;Namenszusatz;Straße;Hausnummer;Zusatz;PLZ;Ort;"
        "Telefon privat;Telefon dienstlich;Fax;E-Mail;Geburtsdatum;Geburtsort;Beruf;Mitglied\r\n";
    // Row 0 reads "M;Dr.;Hans-Jürgen;Özdemir-0;;Lindenstraße;0;;01000;Ort 0;0511
    // 0;;;;01.01.1940;;;J". The running number keeps surnames distinct, the literal 0 before 1000
    // to 9999 makes a five-digit postcode, and months stay within 01 to 09. A change of the header
    // needs the same change in the semicolons here.
    for (int i = 0; i < kMembers; ++i)
        text += (i % 2 ? "W;;Jördis;Müller-" : "M;Dr.;Hans-Jürgen;Özdemir-") + QByteArray::number(i) +
                ";;Lindenstraße;" + QByteArray::number(i % 200) + ";;0" +
                QByteArray::number(1000 + i % 9000) + ";Ort " + QByteArray::number(i % 97) + ";0511 " +
                QByteArray::number(i) + ";;;;01.0" + QByteArray::number(1 + i % 9) + "." +
                QByteArray::number(1940 + i % 60) + ";;;J\r\n";
    file.write(text);
    // Closing flushes what is still buffered; the import opens the file by name and must find all
    // of it.
    file.close();
    orv::core::SilentProgress quiet;
    return orv::core::MemberImport(dm)
        .run(file.fileName(), orv::core::MemberLayout::Format::Neutral,
             orv::core::MemberImport::Mode::Rebuild, quiet)
        .ok();
}

// Fills the master database first, then the election database. The election's number ties the
// election type, the trustees and the candidates to the election just marked.
void fill(orv::core::DataModule& dm)
{
    const QString nr = orv::bench::markMunicipalElection(dm.stammDb());
    {
        // One transaction for all places and streets; otherwise SQLite would commit each of the
        // 50,000 inserts on its own.
        orv::core::Transaction tx(dm.stammDb());
        for (int p = 1; p <= kPlaces; ++p)
            exec(dm.stammDb(), "insert into stamm_str_orte (NR, STR_ORT) values (?, ?)",
                 {p, QStringLiteral("Ort %1").arg(p, 3, 10, QLatin1Char('0'))});
        // Streets go round the places: street 0 belongs to place 1, street 99 to place 100, street
        // 100 to place 1 again. The place is stored as its number, not its name.
        for (int s = 0; s < kStreets; ++s)
            exec(dm.stammDb(), "insert into stamm_str (STR, str_ort) values (?, ?)",
                 {QStringLiteral("Straße %1").arg(s), QString::number(1 + s % kPlaces)});
        tx.commit();
    }
    const QSqlDatabase dat = dm.datDb();
    orv::core::Transaction tx(dat);
    // The only election type; the areas, trustees and candidates below all refer to it with the
    // literal '1'.
    exec(dat,
         "insert into wahlart (WA_NR, wa_nr_txt, WST_NR, MD_NR, WAHLART_BEZ, WAHLGEB_BEZ, wahlart_ausw, "
         "WAHLBEREICH, wa_mit_wk, wa_kennz) values (1, '1', ?, '1', 'Ratswahl', 'Großstadt', "
         "'Ratswahl - Großstadt', 'J', 'J', 'X')",
         {nr});
    for (int area = 1; area <= kAreas; ++area) {
        // A single arg() replaces both markers, so area 7 gets "7 - Bezirk 7" as its auswahl.
        exec(dat,
             "insert into wahlbereich (WA_NR, WK_NR, WK_BEZ, auswahl, WK_AKTIV, WK_RANG) "
             "values ('1', ?, ?, ?, 'J', ?)",
             {QString::number(area), QStringLiteral("Bezirk %1").arg(area),
              QStringLiteral("%1 - Bezirk %1").arg(area), area});
        exec(dat,
             "insert into vtp (wst_nr, wa_nr, wk_nr, vt1_nachname, vt1_vorname, vt2_nachname, vt2_vorname) "
             "values (?, '1', ?, 'Vogel', 'Jörg', 'Specht', 'Änne')",
             {nr, QString::number(area)});
    }
    sqlite3* db = orv::core::Sql::handle(dat);
    sqlite3_stmt* insert = nullptr;
    // Prepared once and reused for every candidate; only the six values that change are
    // parameters. The rows belong to the transaction begun above and are kept by its commit.
    sqlite3_prepare_v2(db,
                       "insert into bew (wst_nr, wa_nr, wk_nr, bew_wk_nr, bew_nr, bew_vorname, bew_nachname, "
                       "bew_auswahl, bew_strasse, bew_plz, bew_ort, bew_beruf) values (?, '1', ?, ?, ?, "
                       "'Grete', ?, ?, 'Lindenstraße 4', '30159', 'Großstadt', 'Lehrerin')",
                       -1, &insert, nullptr);
    const QByteArray wst = nr.toUtf8();
    // Candidates are dealt out area by area: 0 goes to area 1 at position 1, 499 to area 500 at
    // position 1, 500 to area 1 at position 2, and 9999 to area 500 at position 20.
    for (int i = 0; i < kCandidates; ++i) {
        const QByteArray area = QByteArray::number(1 + i % kAreas);
        const QByteArray position = QByteArray::number(1 + i / kAreas);
        const QByteArray surname = "Nachname" + QByteArray::number(i);
        const QByteArray auswahl = surname + ", Grete";
        // The order must match the question marks in the insert; the area stands twice because
        // wk_nr and bew_wk_nr both take it.
        const QByteArray values[] = {wst, area, area, position, surname, auswahl};
        // SQLite counts parameters from 1. SQLITE_TRANSIENT makes it copy the text, as these byte
        // arrays end with each pass of the outer loop.
        for (int c = 0; c < 6; ++c)
            sqlite3_bind_text(insert, c + 1, values[c].constData(), int(values[c].size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        // A statement that has been stepped must be reset before new values can be bound to it.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    tx.commit();
}

// Milliseconds of a query read to its end through the raw handle.
double bare(const QSqlDatabase& db, const char* sql)
{
    // Preparing the statement is part of the timed work, and the figure is the median of five
    // runs.
    return orv::bench::timed(
        [&](int) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(orv::core::Sql::handle(db), sql, -1, &st, nullptr);
            // Fetching every column as text counts the cost of taking the values out, not just of
            // stepping over the rows.
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c)
                    sqlite3_column_text(st, c);
            sqlite3_finalize(st);
        },
        5);
}

// What one call of open() found. A negative ms means that no modal screen has been seen yet, and
// open() uses it to measure only once.
struct Opened
{
    double ms = -1;           // from the menu item to the screen on top and drawn
    double worstScrollMs = 0; // the slowest page of its longest list
    QString screen;
};

// Presses the menu item, times until its screen is on top, scrolls its longest list page by
// page, and closes it.
Opened open(QAction* item)
{
    Opened result;
    QElapsedTimer clock;
    QTimer closer;
    // With interval 0 the timer fires whenever an event loop is running, including the one a modal
    // screen starts inside trigger(). That is how the code below reaches the screen while
    // trigger() is still waiting.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* top = QApplication::activeModalWidget();
        if (!top || !top->isVisible())
            return;
        // Only the first modal window is measured and scrolled; one that follows it is merely
        // closed. The time is taken before the search for a list, so neither search nor scrolling
        // counts as opening.
        if (result.ms < 0) {
            result.ms = double(clock.nsecsElapsed()) / 1e6;
            result.screen = top->objectName();
            QAbstractItemView* longest = nullptr;
            // Views on hidden pages are passed over, and of two equally long lists the first one
            // found is kept.
            for (auto* view : top->findChildren<QAbstractItemView*>())
                if (view->isVisible() && view->model() &&
                    (!longest || view->model()->rowCount() > longest->model()->rowCount()))
                    longest = view;
            // 39 steps move on by one page and the last jumps to the end, so the bottom of a very
            // long list is drawn too. In a short list the bar simply stays at its maximum.
            if (longest)
                for (int page = 0; page < 40; ++page) {
                    QElapsedTimer step;
                    step.start();
                    QScrollBar* bar = longest->verticalScrollBar();
                    bar->setValue(page == 39 ? bar->maximum() : bar->value() + bar->pageStep());
                    // Setting the bar only schedules the repaint; handling the events here puts
                    // the drawing inside the measured step.
                    QApplication::processEvents();
                    result.worstScrollMs = std::max(result.worstScrollMs, double(step.nsecsElapsed()) / 1e6);
                }
        }
        // Closing ends the screen's event loop and lets trigger() return. A screen that stays open
        // is tried again at the next tick.
        if (auto* dialog = qobject_cast<QDialog*>(top))
            dialog->reject();
        else
            top->close();
    });
    // The timer has to run before trigger(), which does not return until a modal screen is closed.
    closer.start();
    clock.start();
    item->trigger();
    return result;
}

// The largest resident memory of the process so far in kilobytes, from Linux's /proc; -1 where
// that file or its entry is absent.
long peakMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Read in one go because files under /proc report a size of zero, which makes end-of-file
    // checks unreliable.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

// The order matters: installation, data, start-up, then the window, so that start-up already finds
// the marked election. dm is declared after dir and therefore destroyed before the temporary
// folder is removed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    orv::core::DataModule dm(home);
    if (const QString error = orv::bench::createInstallation(home, dm); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fill(dm);
    if (!importMembers(dm, dir.path())) {
        std::fprintf(stderr, "the member list could not be imported\n");
        return 1;
    }
    orv::core::Session session;
    // Every question is answered with no and messages go to stderr, so no question box holds up a
    // run.
    orv::bench::AnsweringPrompter prompter(false);
    orv::core::SystemLauncher launcher;
    orv::core::SystemMailClient mail;
    orv::core::SystemClock clock;
    orv::core::SystemEnvironment env;
    if (const QString error = orv::bench::startProgram(dm, session, prompter); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    orv::core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    orv::ui::MainWindow window(ctx);
    window.show();
    // Lets the main window appear and draw before the first measurement.
    QApplication::processEvents();
    // Counted in the tables rather than taken from the constants, so a shortfall in the prepared
    // data shows in the output.
    std::printf("members %lld, streets %lld, areas %lld, candidates %lld\n",
                static_cast<long long>(dm.mitglieder().count()),
                static_cast<long long>(dm.stammStr().count()),
                static_cast<long long>(dm.wahlbereich().count()), static_cast<long long>(dm.bew().count()));

    const double memberQuery =
        bare(dm.stammDb(), "select id, MTGL_AUSWAHL, MTGL_GEBDAT from mitglieder order by MTGL_AUSWAHL");
    const double streetQuery =
        bare(dm.stammDb(), "select NR, STR from stamm_str where str_ort = '1' order by STR");
    const double areaQuery = bare(dm.datDb(), "select * from wahlbereich where WA_NR = '1' order by auswahl");
    // bew_nr is sorted as a number; as text, position 10 would come before 2.
    const double candidateQuery =
        bare(dm.datDb(), "select nr, bew_nr, bew_vorname, bew_nachname from bew where wa_nr = '1' and "
                         "wk_nr = '1' order by cast(bew_nr as integer)");
    struct Command
    {
        // The object name of the menu action, by which it is looked up below.
        const char* item;
        // Milliseconds of the comparable query; 0 means there is none and prints as "-".
        double bareMs;
    };
    const Command commands[] = {
        {"Parteimitglieder1", memberQuery},
        {"Orte1", 0},
        {"Straen1", streetQuery},
        {"Wahlarten2", 0},
        {"Wahlkreise", areaQuery},
        {"Wahlartwechseln1", 0},
        {"BewerberDaten1", candidateQuery},
        {"Vertrauenspersonen1", areaQuery},
        {"AngabenzurMitgliederversammlung1", 0},
        {"Serienbrief11", areaQuery},
        {"Formulare1", 0},
        {"Export1", 0},
        {"Import1", 0},
        {"STAMMWAHLWECHSELN1", 0},
        {"WAHLBEARBEITEN2", 0},
        {"Organisation1", 0},
        {"ParteiOrganisation1", 0},
        {"Benutzer2", 0},
        {"extverwaltung1", 0},
    };
    double slowest = 0;
    double worstScroll = 0;
    std::printf("%-34s %-22s %10s %10s %12s\n", "menu item", "screen", "open ms", "bare ms", "scroll ms");
    for (const Command& c : commands) {
        QAction* item = window.menuBar()->findChild<QAction*>(QLatin1String(c.item));
        // Triggering a disabled action does nothing, so such an item is reported like a missing
        // one and left out of the summary.
        if (!item || !item->isEnabled()) {
            std::printf("%-34s not in the menu\n", c.item);
            continue;
        }
        // The first opening of a screen in a process pays for fonts and styles once; the median
        // of three shows what the user waits for each time.
        std::vector<double> times;
        // Holds the third opening after the loop: the scroll figure and the screen name come from
        // it alone, while the opening time is the median of all three. With 120, 40 and 45 ms that
        // is 45.
        Opened last;
        for (int run = 0; run < 3; ++run) {
            last = open(item);
            times.push_back(last.ms);
        }
        const double ms = orv::bench::median(times);
        slowest = std::max(slowest, ms);
        worstScroll = std::max(worstScroll, last.worstScrollMs);
        // The temporary strings behind qPrintable live until the end of this whole statement, so
        // the pointers must not be stored for later use.
        std::printf("%-34s %-22s %10.1f %10s %12.1f\n", c.item, qPrintable(last.screen), ms,
                    c.bareMs > 0 ? qPrintable(QString::number(c.bareMs, 'f', 1)) : "-", last.worstScrollMs);
    }
    // The peak covers the whole life of the process, including preparing and importing the data,
    // not only the screens.
    const double peakMb = double(peakMemoryKb()) / 1024;
    std::printf("slowest screen %.1f ms (goal: under 200 ms), slowest scroll step %.1f ms (goal: under 50 "
                "ms), peak memory %.0f MB (goal: under 300 MB)\n",
                slowest, worstScroll, peakMb);
    // The goals are printed beside the figures but not enforced; a missed goal does not change the
    // exit code.
    return 0;
}
