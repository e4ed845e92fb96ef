/*
 * Runs reports from template to preview and checks what the user sees at each end: a finished
 * preview, a message about a missing template, or a cancelled batch. The tests go through
 * ReportRun::show, which gives control back only when the preview or the batch is over. Whatever
 * has to happen in between is therefore set up beforehand, as a whenOpened handler, a polling
 * timer or an expected prompt. The result of show tells the outcomes apart: true after the
 * accepted preview, false for the missing template and for the cancel.
 */
#include "support/ReportFixture.h"
#include "support/WidgetProbe.h"
#include "ui/reports/ReportPreview.h"
#include "ui/reports/ReportRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace orv;

namespace {

// Takes the first label whose text contains "Seite" and trims it. With no such label the result is
// empty, so a comparison fails instead of crashing.
QString positionText(ui::ReportPreview& preview)
{
    for (QLabel* label : preview.findChildren<QLabel*>())
        if (label->text().contains("Seite"))
            return label->text().trimmed();
    return {};
}

} // namespace

// Three pages, one per row: the preview pages through them, finds a name on the last page and
// exports the text as the user chose.
TEST(ReportPreview, PagesFindsAndExports)
{
    test::TestApp app;
    test::prepareReportElection(app);
    const QString tmpl = app.session.pfad_reports() + "/seiten.html";
    QFile f(tmpl);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The inverted section {{^_first}} prints its style for every row but the first, so three rows
    // give two page breaks and three pages. The two escaped bytes are the UTF-8 form of "ä"; the
    // escape ends at the "r", which is no hex digit.
    f.write("{{#frx_export}}<div{{^_first}} style=\"page-break-before: "
            "always\"{{/_first}}><h1>Zustimmungserkl\xc3\xa4rung</h1>"
            "<p>{{name}}</p></div>{{/frx_export}}");
    f.close();
    QTemporaryDir out;
    // Set inside the handler and checked after show; without it, a preview that never opened would
    // skip all the expectations below unnoticed.
    bool driven = false;
    test::whenOpened<ui::ReportPreview>([&](ui::ReportPreview& preview) {
        driven = true;
        EXPECT_EQ(preview.objectName(), "F_FASTREPORT");
        EXPECT_EQ(preview.windowTitle(), "Vorschau - Zustimmung");
        EXPECT_EQ(preview.pageCount(), 3);
        EXPECT_EQ(positionText(preview), "Seite 1 von 3");
        test::keepPicture(preview, "F_FASTREPORT");
        auto* next = preview.findChild<QAction*>("next_page");
        ASSERT_EQ(next->text(), "Nächste Seite");
        next->trigger();
        EXPECT_EQ(positionText(preview), "Seite 2 von 3");

        // The name stands in the third row only, so the search has to move from page 2 to page 3.
        // currentPage counts from zero: its 2 is the label's "Seite 3".
        test::type(preview, "find", "Zöllner");
        QTest::keyClick(preview.findChild<QLineEdit*>("find"), Qt::Key_Return);
        EXPECT_EQ(preview.currentPage(), 2);
        EXPECT_EQ(positionText(preview), "Seite 3 von 3");

        QString asked;
        // Stands in for the file dialog: it records the caption and the proposed path, then
        // answers with a file in the temporary folder. The export must go to the answered path,
        // not to the proposed one.
        preview.setSaveAsker([&](const QString& caption, const QString& proposed, const QString&) {
            asked = caption + " | " + proposed;
            return out.filePath("zustimmung.txt");
        });
        preview.findChild<QAction*>("export_txt")->trigger();
        EXPECT_EQ(asked, "Als Textdatei exportieren | " + app.session.pfad_pdf() + "/Zustimmung.txt");
        QFile text(out.filePath("zustimmung.txt"));
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        const QString content = QString::fromUtf8(text.readAll());
        // Heading and name have to be on neighbouring lines, so the export keeps the block
        // structure of the page.
        EXPECT_TRUE(content.contains("Zustimmungserklärung\nAnna Kaiser")) << content.toStdString();
        EXPECT_TRUE(content.contains("Bernd Zöllner"));
        preview.accept();
    });
    const QVariantList rows{QVariantMap{{"name", "Anna Kaiser"}}, QVariantMap{{"name", "Jörg Özdemir"}},
                            QVariantMap{{"name", "Bernd Zöllner"}}};
    EXPECT_TRUE(ui::ReportRun::show(app.ctx, nullptr, {tmpl, rows, {}}, "Zustimmung"));
    EXPECT_TRUE(driven);
    EXPECT_TRUE(app.prompter.allAnswered());
}

TEST(ReportPreview, AFaultyTemplateIsToldAndNothingIsShown)
{
    test::TestApp app;
    test::prepareReportElection(app);
    const QString tmpl = app.session.pfad_reports() + "/fehlt_059.html";
    // Registered before show, because the message comes up during that call. No template of this
    // name is written first.
    app.prompter.expectInform("Die Vorlage \"" + tmpl + "\" ist nicht vorhanden.");
    EXPECT_FALSE(ui::ReportRun::show(app.ctx, nullptr, {tmpl, {}, {}, {}}, "fehlt_059"));
    EXPECT_TRUE(app.prompter.allAnswered());
}

// A batch that takes longer than a second shows a progress bar; "Abbrechen" stops it, and the
// half-made document is neither previewed nor told as a fault.
TEST(ReportPreview, ALongBatchCanBeCancelledAndShowsNothing)
{
    test::TestApp app;
    test::prepareReportElection(app);
    const QString tmpl = app.session.pfad_reports() + "/stapel.html";
    QFile file(tmpl);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{{#frx_export}}<div{{^_first}} style=\"page-break-before: always\"{{/_first}}>"
               "<h1>Zustimmungserkl\xc3\xa4rung</h1><p>{{name}}</p></div>{{/frx_export}}");
    file.close();
    QVariantList rows;
    for (int i = 0; i < 3000; ++i)
        rows << QVariantMap{{"name", QString("Bewerberin Nummer %1").arg(i + 1)}};

    QString label;
    QString window;
    bool previewed = false;
    QElapsedTimer clock;
    qint64 shownAfter = -1; // the bar comes as soon as the batch is sure to last over a second
    // show holds the test until it is done, so the screen is watched by a timer whose ticks arrive
    // while show lets events run.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // A preview that does appear is noted and closed at once; otherwise it would wait for
            // a user and the test would hang.
            if (auto* preview = qobject_cast<ui::ReportPreview*>(w); preview && preview->isVisible()) {
                previewed = true;
                preview->reject();
            }
            auto* progress = qobject_cast<QProgressDialog*>(w);
            // shownAfter is also the latch: once the first visible bar has set it, later ticks
            // skip the bar and "Abbrechen" is not clicked again.
            if (!progress || !progress->isVisible() || shownAfter >= 0)
                continue;
            shownAfter = clock.elapsed();
            label = progress->labelText();
            window = progress->windowTitle();
            for (QPushButton* b : progress->findChildren<QPushButton*>())
                if (b->text() == "Abbrechen")
                    b->click();
        }
    });
    watch.start(20);
    clock.start();
    EXPECT_FALSE(ui::ReportRun::show(app.ctx, nullptr, {tmpl, rows, {}}, "Stapeldruck"));
    const qint64 took = clock.elapsed();
    watch.stop();
    // Stops here if no bar was seen, since label and window would still be empty and their checks
    // would only add noise.
    ASSERT_GE(shownAfter, 0) << "no progress bar in " << took << " ms";
    EXPECT_EQ(label, "Der Bericht \"Stapeldruck\" wird erstellt ...");
    EXPECT_EQ(window, "Ausgabe");
    EXPECT_FALSE(previewed) << "nothing half-printed is shown";
    EXPECT_TRUE(app.prompter.allAnswered()) << "a cancel is no fault to tell";
}
