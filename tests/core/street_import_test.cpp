/*
 * Runs the street import and the street directory against a temporary installation made anew for
 * each test and compares what ends up in stamm_str. The import tests write a Windows-1252 file,
 * pass its path, a mode and the number of the chosen place to StreetImport::run, and then read the
 * table back. The progress object handed to run both records what was reported and decides whether
 * the import goes on. Places are saved before streets, because the expected values rely on the
 * numbers 1 and 2 that an empty directory gives out.
 */
#include "core/data/Sql.h"
#include "core/imports/StreetImport.h"
#include "core/masterdata/StreetDirectory.h"
#include "formats/Cp1252.h"
#include "support/TempInstallation.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using core::ImportResult;
using core::StreetImport;

namespace {

// A progress sink that never cancels: step keeps just the latest report, so a test can check the
// final one, while note collects the messages in order.
class Notes : public core::ImportProgress
{
public:
    bool step(const QString& text, qint64 done, qint64 total) override
    {
        last = QStringLiteral("%1 %2/%3").arg(text).arg(done).arg(total);
        return true;
    }
    void note(const QString& message) override { notes << message; }
    QString last;
    QStringList notes;
};

// Flattens the table into one string such as "Am Markt@1,Ohne Ort@2", so a single comparison
// covers names, place numbers and the order by NR.
QString streets(const QSqlDatabase& db)
{
    QStringList out;
    for (const core::Row& r :
         core::Sql::rows(db, QStringLiteral("SELECT STR, str_ort FROM stamm_str ORDER BY NR")))
        out << r.value("STR").toString() + QLatin1Char('@') + r.value("str_ort").toString();
    return out.join(QLatin1Char(','));
}

class StreetImportTest : public ::testing::Test
{
protected:
    // Encodes as Windows-1252, so umlauts and ß reach the import as single bytes. The QFile goes
    // out of scope on return, which writes and closes the file before the import opens the path.
    QString write(const QString& name, const QString& text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(formats::Cp1252::encode(text));
        return path;
    }
    QTemporaryDir dir;
    test::TempInstallation inst;
    // Must stay below inst: members are built in the order of declaration and this initialiser
    // calls inst.dm().
    core::StreetDirectory directory{inst.dm()};
};

} // namespace

// 120 lines with a heading into an empty directory while place 2 is chosen: 120 streets of
// place 2, and the note with the count between import and processing.
TEST_F(StreetImportTest, LinesBecomeStreetsOfTheChosenPlace)
{
    // Takes number 1, so that the chosen place is 2 and an import that fell back to the first
    // place would be noticed.
    directory.savePlace({}, QStringLiteral("Altstadt"));
    const QString two = directory.savePlace({}, QStringLiteral("Neustadt")).toString();
    ASSERT_EQ(two, u"2");
    // The heading is not counted, so 121 lines give 120 rows.
    QString text = QStringLiteral("\"Straße\";\"Bemerkung\"\r\n");
    for (int i = 1; i <= 120; ++i)
        text += QStringLiteral("\"Lüderitzstraße %1\";\"x\"\r\n").arg(i);
    Notes notes;
    const ImportResult result =
        StreetImport(inst.dm()).run(write("strassen.csv", text), StreetImport::Mode::Rebuild, two, notes);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.rows, 120);
    EXPECT_EQ(notes.notes,
              QStringList{"Import von 120 Datensätzen beendet. Datenverarbeitung wird gestartet!"});
    EXPECT_EQ(notes.last, u"Datenverarbeitung 120/120");
    EXPECT_EQ(inst.count(inst.dm().stammDb(), "stamm_str", "str_ort = '2'"), 120);
    EXPECT_EQ(directory.streets(2).front().value("STR").toString(), u"Lüderitzstraße 1");
    // The directory is built anew with the statement the import is known by.
    EXPECT_EQ(core::Sql::scalar(inst.dm().stammDb(),
                                "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'stamm_str'")
                  .toString(),
              StreetImport::createStatement()
                  .mid(QStringLiteral("CREATE TABLE IF NOT EXISTS ").size())
                  .prepend(QStringLiteral("CREATE TABLE ")));
}

// Adding keeps every street and its place; only streets without place get the chosen one.
TEST_F(StreetImportTest, AddingKeepsStreetsAndTheirPlaces)
{
    const QVariant one = directory.savePlace({}, QStringLiteral("Altstadt"));
    const QVariant two = directory.savePlace({}, QStringLiteral("Neustadt"));
    directory.saveStreet({}, QStringLiteral("Am Markt"), one);
    // Inserted past the directory, with a name and no str_ort, to have a street that lacks a
    // place.
    core::Sql::exec(inst.dm().stammDb(), "INSERT INTO stamm_str (STR) VALUES ('Ohne Ort')");
    Notes notes;
    // Neither the empty line nor the line with an empty quoted field becomes a street, hence two
    // rows from four lines after the heading.
    const ImportResult result =
        StreetImport(inst.dm()).run(write("s.csv", "STR\n\"Bahnhofstraße\"\n\n\"\"\n\"Gartenweg\"\n"),
                                    StreetImport::Mode::Add, two.toString(), notes);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(result.rows, 2);
    // "Am Markt" keeps 1 although 2 was chosen, while "Ohne Ort" is filled with 2. New streets
    // follow the old ones in NR order.
    EXPECT_EQ(streets(inst.dm().stammDb()), u"Am Markt@1,Ohne Ort@2,Bahnhofstraße@2,Gartenweg@2");
}

// A broken file or a cancel leaves the directory as it was, also when it was to be rebuilt.
TEST_F(StreetImportTest, FailureAndCancelLeaveTheDirectory)
{
    const QVariant one = directory.savePlace({}, QStringLiteral("Altstadt"));
    directory.saveStreet({}, QStringLiteral("Am Markt"), one);
    const QString before = streets(inst.dm().stammDb());

    Notes notes;
    const QString open = write("offen.csv", "STR\n\"Bahnhofstraße\n");
    const ImportResult broken = StreetImport(inst.dm()).run(open, StreetImport::Mode::Rebuild, "1", notes);
    EXPECT_EQ(broken.message, QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: Zeile 2: Ein "
                                             "Anführungszeichen wurde nicht geschlossen.")
                                  .arg(open));
    EXPECT_EQ(streets(inst.dm().stammDb()), before);

    struct Cancel : core::ImportProgress
    {
        // Agrees while done is 0 or 1 and refuses from 2 on, so three streets are enough to stop
        // the import before its end.
        bool step(const QString&, qint64 done, qint64) override { return done < 2; }
        void note(const QString&) override {}
    } cancel;
    const ImportResult cancelled = StreetImport(inst.dm()).run(write("s.csv", "STR\nA\nB\nC\n"),
                                                               StreetImport::Mode::Rebuild, "1", cancel);
    EXPECT_EQ(cancelled.outcome, ImportResult::Outcome::Cancelled);
    EXPECT_EQ(streets(inst.dm().stammDb()), before);
}

// Deleting a place leaves its streets; a street is saved under the place given.
TEST_F(StreetImportTest, PlacesAndStreets)
{
    const QVariant one = directory.savePlace({}, QStringLiteral("Altstadt"));
    const QVariant two = directory.savePlace({}, QStringLiteral("Neustadt"));
    const QVariant street = directory.saveStreet({}, QStringLiteral("Am Markt"), one);
    // The key returned by the first save makes this a change of the same street, so one row is
    // left, with a new name and place.
    directory.saveStreet(street, QStringLiteral("Am Alten Markt"), two);
    directory.removePlace(two);
    // The street still carries 2, the number of the place that no longer exists.
    EXPECT_EQ(streets(inst.dm().stammDb()), u"Am Alten Markt@2");
    EXPECT_EQ(directory.places().size(), 1u);
}
