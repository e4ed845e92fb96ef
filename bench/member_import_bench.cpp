/*
 * Works through one temporary installation in two halves. First a 50,000-row workbook is generated
 * and imported three times, each run replacing the rows of the last, and the fastest run counts;
 * then a Python script loads the same workbook into a copy of the master database. Afterwards the
 * workbook is added once more, and the member dialog is opened and searched three times on the
 * doubled table. The order is binding: the country names have to be in the database before the
 * first import and before the copy, and the screen's numbers depend on the added rows.
 */
#include "core/data/DataModule.h"
#include "core/data/Sql.h"
#include "core/imports/MemberImport.h"
#include "core/installation/Installer.h"
#include "core/platform/SystemPlatform.h"
#include "core/session/AppContext.h"
#include "core/session/Session.h"
#include "formats/XlsWriter.h"
#include "ui/common/QtPrompter.h"
#include "ui/masterdata/StammMitgliederDialog.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

using namespace orv;

// Times the member import of 50,000 members from a MAVIS .xls (with every conversion) against a
// Python script that reads the same file with xlrd, converts alike and inserts with sqlite3
// executemany in one transaction; then the member screen on 100,000 members: opening, and each
// keystroke of a search. Build it optimised (the ci preset).

namespace {

// Takes the workbook and the database as arguments and prints the seconds and the row count,
// parted by a space, which main() splits. The clock starts after the imports, so starting Python
// is not counted. The indexes into c are the cell positions mavisRow() fills, and row 0 is skipped
// as the header. text() turns 12.0 into "12" and 1.5 into "1,5", and an unknown country gives
// empty strings. Deleting the old rows is part of the measured time.
const char* const kPython = R"py(
import sqlite3, sys, time, xlrd
start = time.perf_counter()
book = xlrd.open_workbook(sys.argv[1])
sheet = book.sheet_by_index(0)
db = sqlite3.connect(sys.argv[2])
countries = {m: (s, b, a) for s, b, a, m in db.execute(
    "select staat_schl, staat_bez, staat_angeh, staat_mavis from staat where staat_mavis <> ''")}
def text(cell):
    if cell.ctype == xlrd.XL_CELL_NUMBER:
        v = cell.value
        return str(int(v)) if v == int(v) else str(v).replace('.', ',')
    if cell.ctype == xlrd.XL_CELL_DATE:
        y, m, d, *_ = xlrd.xldate_as_tuple(cell.value, book.datemode)
        return '%02d.%02d.%04d' % (d, m, y)
    return str(cell.value).strip()
rows = []
for r in range(1, sheet.nrows):
    c = [text(x) for x in sheet.row(r)]
    g = {'männlich': 'm', 'weiblich': 'w'}.get(c[7], c[7])
    s = countries.get(c[10], ('', '', ''))
    rows.append((c[1] + ', ' + c[2], c[1], c[2], c[3], g, 'J' if c[9] == 'Ord.Mitglied' else 'N', c[11], c[12],
                 c[13], c[14], c[15], c[17], c[19], c[8], s[1], s[2], s[0]))
with db:
    db.execute('delete from mitglieder')
    db.executemany('insert into mitglieder (MTGL_AUSWAHL, MTGL_NACHNAME, MTGL_VORNAME, MTGL_TITEL, MTGL_GESCHL, '
                   'MTGL_PARTEI_MITGL, MTGL_STRASSE, MTGL_HSNR, MTGL_HSNR_ZUSATZ, MTGL_PLZ, MTGL_ORT, MTGL_TEL_P, '
                   'MTGL_MAIL, MTGL_GEBDAT, MTGL_STAAT, MTGL_STAAT_ANGEH, MTGL_STAAT_SCHL) '
                   'values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)', rows)
print(time.perf_counter() - start, len(rows))
)py";

const char* const kFirst[] = {"Anna", "Jürgen", "Özlem", "Hans-Peter", "Marie", "Łukasz", "Sören", "Eva"};
// The search at the end types krüger7 and needs Krüger in this list: row 63 gives index 63 % 8 = 7
// and suffix 63 / 8 = 7, so Krüger7.
const char* const kLast[] = {"Müller", "Schäfer", "Groß", "Nowak", "Becker", "Yılmaz", "Hoffmann", "Krüger"};

QVariantList mavisRow(int r)
{
    QVariantList row(20);
    row[0] = QStringLiteral("%1").arg(r, 7, 10, QLatin1Char('0'));
    row[1] = QString::fromUtf8(kLast[r % 8]) + QString::number(r / 8);
    row[2] = QString::fromUtf8(kFirst[r % 7]);
    row[3] = r % 5 == 0 ? QStringLiteral("Dr.") : QString();
    row[7] = r % 2 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
    // Passed as a date, not as text. The remainder keeps it within 30,000 days of the start: row 1
    // is 14 January 1930, and the latest possible day falls in 2012.
    row[8] = QDate(1930, 1, 1).addDays(r * 13 % 30000);
    row[9] = r % 3 ? QStringLiteral("Ord.Mitglied") : QStringLiteral("Gastmitglied");
    // These are the two texts main() writes into staat_mavis, by which the script finds the
    // country; every ninth row gets the second.
    row[10] = r % 9 ? QStringLiteral("Deutschland") : QStringLiteral("Türkei");
    row[11] = QStringLiteral("Hauptstraße");
    row[12] = r % 200 + 1;
    row[14] = QStringLiteral("%1").arg(r * 7 % 99999, 5, 10, QLatin1Char('0'));
    row[15] = QStringLiteral("Musterstadt");
    row[17] = QStringLiteral("0511 %1").arg(r);
    row[19] = QStringLiteral("m%1@example.org").arg(r);
    return row;
}

double seconds(const QElapsedTimer& t)
{
    return double(t.nsecsElapsed()) / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    if (const QString e =
            core::Installer(core::Installer::findTemplateDir(QCoreApplication::applicationDirPath()))
                .create(home);
        !e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    core::DataModule dm(home);
    if (const QString e = dm.openAll(); !e.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(e));
        return 1;
    }
    core::Sql::exec(dm.stammDb(), "UPDATE staat SET staat_mavis = 'Deutschland' WHERE staat_schl = '000'");
    core::Sql::exec(dm.stammDb(), "UPDATE staat SET staat_mavis = 'Türkei' WHERE staat_schl = '163'");

    const QString file = dir.filePath(QStringLiteral("mavis.xls"));
    {
        formats::XlsWriter writer;
        QStringList header;
        for (int c = 0; c < 20; ++c)
            header << QStringLiteral("Spalte %1").arg(c + 1);
        writer.setHeader(header);
        // With the header this is 50,001 rows, within the 65,536 a sheet of an .xls file can hold.
        // 100,000 would not fit, so the larger table comes from importing the file twice.
        for (int r = 1; r <= 50000; ++r)
            writer.addRow(mavisRow(r));
        if (!writer.save(file)) {
            std::fprintf(stderr, "%s\n", qPrintable(writer.error()));
            return 1;
        }
    }

    double ours = -1;
    for (int run = 0; run < 3; ++run) {
        core::SilentProgress silent;
        QElapsedTimer t;
        t.start();
        const core::ImportResult result = core::MemberImport(dm).run(
            file, core::MemberLayout::Format::Mavis, core::MemberImport::Mode::Rebuild, silent);
        const double s = seconds(t);
        // A run that stops early or loses rows would look fast, so only a complete one may set a
        // time.
        if (!result.ok() || result.rows != 50000) {
            std::fprintf(stderr, "import failed: %s\n", qPrintable(result.message));
            return 1;
        }
        ours = ours < 0 ? s : std::min(ours, s);
    }

    // The script works on a copy of the master database, with the same table and countries.
    const QString copy = dir.filePath(QStringLiteral("python.s3db"));
    // Taken after the imports, so it holds the 50,000 members too, and the script deletes them
    // before inserting. Working on a copy keeps the script's writes out of the table the screen is
    // measured on.
    QFile::copy(QDir(home).filePath(QStringLiteral("DATEN/daten.s3db")), copy);
    QFile script(dir.filePath(QStringLiteral("import.py")));
    if (!script.open(QIODevice::WriteOnly) || script.write(kPython) < 0)
        return 1;
    script.close();
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {script.fileName(), file, copy});
    python.waitForFinished(600000);
    // value() returns an empty element when the script printed nothing, so a failed script ends in
    // the count check below instead of reading past the list.
    const QList<QByteArray> out = python.readAllStandardOutput().trimmed().split(' ');
    const double theirs = out.value(0).toDouble();
    if (out.value(1) != "50000") {
        std::fprintf(stderr, "python failed: %s\n", python.readAllStandardError().constData());
        return 1;
    }
    std::printf("member import, 50000 MAVIS rows from .xls with conversions:\n");
    std::printf("  ours (best of 3):           %.3f s\n", ours);
    std::printf("  xlrd + sqlite3 executemany: %.3f s\n", theirs);
    std::printf("  ours / script:              %.3f (goal: at most 0.25)\n", ours / theirs);

    // 100,000 members: the same file added a second time.
    core::SilentProgress silent;
    if (!core::MemberImport(dm)
             .run(file, core::MemberLayout::Format::Mavis, core::MemberImport::Mode::Add, silent)
             .ok())
        return 1;
    core::Session session;
    ui::QtPrompter prompter;
    core::SystemLauncher launcher;
    core::SystemMailClient mail;
    core::SystemClock clock;
    core::SystemEnvironment env;
    core::AppContext ctx{dm, session, prompter, launcher, mail, clock, env};
    double open = -1;
    double worstKey = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer t;
        t.start();
        ui::StammMitgliederDialog screen(ctx);
        screen.show();
        // show() only queues the painting; handling the events here brings the first paint into
        // the measured time.
        QApplication::processEvents();
        const double s = seconds(t);
        open = open < 0 ? s : std::min(open, s);
        auto* search = screen.findChild<QLineEdit*>(QStringLiteral("suchbegriff"));
        auto* view = screen.findChild<QTableView*>(QStringLiteral("mitglieder_liste"));
        if (run == 0 && view->model()->rowCount() != 100000)
            return 1;
        // Each key extends the term, from k to krüger7, and is timed with the repaint it causes.
        // The worst of all 21 keystrokes is kept, whereas opening takes the best of three.
        for (const QString& key :
             {QStringLiteral("k"), QStringLiteral("r"), QStringLiteral("ü"), QStringLiteral("g"),
              QStringLiteral("e"), QStringLiteral("r"), QStringLiteral("7")}) {
            QElapsedTimer k;
            k.start();
            search->insert(key);
            QApplication::processEvents();
            worstKey = std::max(worstKey, seconds(k));
        }
        if (!view->currentIndex().data().toString().startsWith(QStringLiteral("Krüger7")))
            std::fprintf(stderr, "search ended on %s\n", qPrintable(view->currentIndex().data().toString()));
    }
    std::printf("member screen, 100000 members:\n");
    std::printf("  opening (best of 3):   %.1f ms (goal: under 50 ms)\n", open * 1000);
    std::printf("  slowest keystroke:     %.1f ms (goal: under 50 ms)\n", worstKey * 1000);
    return 0;
}
