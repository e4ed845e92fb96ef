// The consent declarations of 500 candidates of one area, one page each, rendered to one PDF by
// the program's report pipeline (preparation, filling the template, paging and writing), beside
// LibreOffice converting the same filled HTML to PDF headless. One run each; prints both times
// in milliseconds and their ratio.

#include "BenchInstallation.h"
#include "core/data/DataModule.h"
#include "core/platform/SystemPlatform.h"
#include "core/reports/ReportJobs.h"
#include "core/session/Session.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

using orv::core::Sql::exec;

// The frx_export section repeats once per candidate. The inverted _first section puts the page
// break on every block but the first; a break there too would open the PDF with an empty page. The
// same markup, once filled, is what LibreOffice gets, so both sides lay out identical content.
const char* kTemplate =
    "{{#frx_export}}<div{{^_first}} style=\"page-break-before: always\"{{/_first}}>"
    "<p align=\"right\">Anlage 8</p><h2>Zustimmungserklärung und Versicherung an Eides statt</h2>"
    "<p>für die Wahl zum {{frx_wahlart.WAHLART_BEZ}} – {{frx_wahlart.WAHLGEB_BEZ}}, Wahlbereich "
    "{{frx_wahlbereich.WK_BEZ}}</p>"
    "<table border=\"1\" cellpadding=\"4\" width=\"100%\"><tr><td>Name</td><td>{{bew_nachname}}</td></tr>"
    "<tr><td>Vorname</td><td>{{bew_vorname}}</td></tr><tr><td>Geburtsdatum</td><td>{{bew_gebdat}}</td></tr>"
    "<tr><td>Anschrift</td><td>{{bew_strasse}} {{bew_hsnr}}, {{bew_plz}} {{bew_ort}}</td></tr>"
    "<tr><td>Beruf</td><td>{{bew_beruf}}</td></tr></table>"
    "<p>Ich stimme meiner Aufnahme in den Wahlvorschlag der Partei {{frx_stamm.P_BEZ}} zu. Ich versichere "
    "an Eides statt, dass ich für keinen anderen Wahlvorschlag meine Zustimmung gegeben habe.</p>"
    "<p><br/><br/>______________________________<br/>Ort, Datum, Unterschrift</p></div>{{/frx_export}}";

void fill(const QSqlDatabase& master, const QSqlDatabase& dat)
{
    const QString nr = orv::bench::markMunicipalElection(master);
    // One transaction spans all 502 inserts. Without it SQLite would commit, and wait for the
    // disk, after each statement. The rows become visible to other connections with the commit at
    // the end.
    orv::core::Transaction tx(dat);
    exec(dat,
         "insert into wahlart (WA_NR, wa_nr_txt, WST_NR, MD_NR, WAHLART_BEZ, WAHLGEB_BEZ, wahlart_ausw, "
         "WAHLBEREICH, wa_mit_wk, wa_kennz) values (1, '1', ?, '1', 'Gemeinderat', 'Musterstadt', "
         "'Gemeinderat - Musterstadt', 'J', 'J', 'X')",
         {nr});
    exec(dat, "insert into wahlbereich (WA_NR, WK_NR, WK_BEZ, auswahl, WK_AKTIV, WK_RANG) "
              "values ('1', '1', 'Altstadt', '1 - Altstadt', 'J', 1)");
    for (int i = 1; i <= 500; ++i)
        exec(dat,
             "insert into bew (wst_nr, wa_nr, wk_nr, bew_nr, bew_vorname, bew_nachname, bew_gebdat, "
             "bew_strasse, "
             "bew_hsnr, bew_plz, bew_ort, bew_beruf, bew_staat_schl, bew_partei_mitgl) values "
             "(?, '1', '1', ?, ?, ?, '01.01.1970', 'Mühlenstraße', ?, '30159', 'Hannover', 'Lehrerin', "
             "'000', 'J')",
             {nr, i, QStringLiteral("Jürgen %1").arg(i), QStringLiteral("Weiß-Özdemir %1").arg(i),
              i % 90 + 1});
    tx.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Declared before the data module and therefore destroyed after it, so the directory with the
    // databases is removed only once the module is gone.
    QTemporaryDir dir;
    const QString home = dir.filePath(QStringLiteral("home"));
    orv::core::DataModule dm(home);
    if (const QString error = orv::bench::createInstallation(home, dm); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    fill(dm.stammDb(), dm.datDb());
    orv::core::Session session;
    orv::bench::AnsweringPrompter prompter(false);
    if (const QString error = orv::bench::startProgram(dm, session, prompter); !error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // The path is asked for only after startProgram has had the session. Opening a file for
    // writing does not create missing folders, so the folder is made first; mkpath also succeeds
    // if it exists already.
    QDir().mkpath(session.pfad_reports());
    QFile tmpl(QDir(session.pfad_reports()).filePath(QStringLiteral("052561.html")));
    if (!tmpl.open(QIODevice::WriteOnly))
        return 1;
    tmpl.write(kTemplate);
    tmpl.close();

    QTextStream out(stdout);
    QElapsedTimer t;
    // Starts before the job is looked up and the renderer built, so both count; the installation,
    // the data and the template file do not.
    t.start();
    orv::core::ReportJobs jobs(dm, session);
    const orv::core::ReportJob job = jobs.forArea(QStringLiteral("052561_bew_kw"));
    const orv::core::SystemClock clock;
    orv::core::ReportRenderer renderer(dm, session, clock);
    const QString pdf = dir.filePath(QStringLiteral("orvanto.pdf"));
    if (!renderer.writePdf(job.request, pdf)) {
        std::fprintf(stderr, "%s\n", qPrintable(renderer.errorString()));
        return 1;
    }
    const double ours = double(t.nsecsElapsed()) / 1e6;

    const QString html = dir.filePath(QStringLiteral("zustimmung.html"));
    QFile filled(html);
    if (!filled.open(QIODevice::WriteOnly))
        return 1;
    // Needs the writePdf call above to have run, as the text is taken from the renderer
    // afterwards. The pipeline's time has already been read and the timer restarts below, so
    // writing this copy is charged to neither side.
    filled.write(renderer.filledHtml().toUtf8());
    filled.close();
    const QString outDir = dir.filePath(QStringLiteral("office"));
    QProcess office;
    t.restart();
    // A profile of its own keeps the conversion apart from a LibreOffice the user has open and
    // from their settings. It starts out empty, so setting it up is part of the measured time, as
    // is launching the process.
    office.start(QStringLiteral("soffice"),
                 {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                  QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                  QStringLiteral("--outdir"), outDir, html});
    office.waitForFinished(-1);
    const double theirs = double(t.nsecsElapsed()) / 1e6;
    // The PDF itself is the test of success. If soffice cannot be started, the wait ends almost at
    // once and the tiny time would look like a win, so the output says that no PDF was written.
    const bool converted = QFile::exists(QDir(outDir).filePath(QStringLiteral("zustimmung.pdf")));

    out << "candidates: 500, pages written: " << renderer.pageCount() << "\n"
        << "report pipeline:      " << qRound(ours) << " ms\n"
        << "soffice --convert-to: " << qRound(theirs) << " ms" << (converted ? "" : " (no PDF written)")
        << "\n"
        << "ratio: " << QString::number(ours / theirs, 'f', 2) << "\n";
    return 0;
}
