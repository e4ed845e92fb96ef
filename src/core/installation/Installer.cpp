#include "core/installation/Installer.h"

#include "core/data/Columns.h"
#include "core/data/Schema.h"
#include "core/data/ScratchDb.h"
#include "core/data/Sql.h"
#include "core/installation/Home.h"
#include "formats/CsvReader.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextDocument>
#include <unistd.h>

namespace orv::core {

namespace {

QString failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Installation in \"%1\" konnte nicht angelegt werden:\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Reads a shipped table: ';' separated with a header row.
bool readTable(const QString& file, QStringList& header, QList<QStringList>& rows)
{
    formats::CsvReader reader;
    if (!reader.readFile(file, rows) || rows.isEmpty() || !reader.errorString().isEmpty())
        return false;
    header = rows.takeFirst();
    return true;
}

// Pushes a finished file to the disk before it is renamed into place, so that after a crash a
// file under its final name is always a whole one.
void syncToDisk(const QString& file)
{
    QFile f(file);
    if (f.open(QIODevice::ReadOnly))
        ::fsync(f.handle());
}

// Every file of an installation is made under a temporary name and renamed when it is whole.
const QString kPartial = QStringLiteral(".part");

// Makes `file` by `make(temporaryName)` unless it is already there; a piece that an interrupted
// creation left under the temporary name is thrown away first.
template <typename Make>
QString makeFile(const QString& file, Make&& make)
{
    if (QFileInfo::exists(file))
        return {};
    const QString partial = file + kPartial;
    QFile::remove(partial);
    if (QString e = make(partial); !e.isEmpty()) {
        QFile::remove(partial);
        return e;
    }
    // Member lists and nominations are personal data: no file of the home is readable by others.
    QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner);
    syncToDisk(partial);
    if (!QFile::rename(partial, file)) {
        QFile::remove(partial);
        return QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(QDir::toNativeSeparators(file));
    }
    return {};
}

QString insertRows(const QSqlDatabase& db, const QString& table, const QStringList& columns,
                   const QList<QVariantList>& rows)
{
    QStringList names;
    QStringList marks;
    for (const QString& c : columns) {
        names << Sql::ident(c);
        marks << QStringLiteral("?");
    }
    const QString sql =
        QStringLiteral("insert into %1 (%2) values (%3)")
            .arg(Sql::ident(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery query(db);
    if (!query.prepare(sql))
        return query.lastError().text();
    for (const QVariantList& row : rows) {
        for (int i = 0; i < row.size(); ++i)
            query.bindValue(i, row[i]);
        if (!query.exec())
            return query.lastError().text();
    }
    return {};
}

// All tables of a new file in one transaction: one write to disk instead of one per table.
QString createTables(QSqlDatabase db, const std::vector<TableDef>& tables)
{
    const bool own = db.transaction();
    for (const TableDef& t : tables) {
        QSqlQuery query(db);
        if (!query.exec(t.createStatement())) {
            if (own)
                db.rollback();
            return query.lastError().text();
        }
    }
    if (own && !db.commit())
        return db.lastError().text();
    return {};
}

} // namespace

Installer::Installer(QString templateDir) : m_templateDir(std::move(templateDir)) {}

QString Installer::findTemplateDir(const QString& executableFolder)
{
    const QStringList candidates{
        QDir(executableFolder).filePath(QStringLiteral("installation")),
        QDir(executableFolder).filePath(QStringLiteral("../share/orvanto-p/installation")),
#ifdef ORV_SOURCE_TEMPLATE_DIR
        QStringLiteral(ORV_SOURCE_TEMPLATE_DIR),
#endif
    };
    for (const QString& dir : candidates)
        if (QFileInfo::exists(QDir(dir).filePath(QStringLiteral("tables/ags_list.csv"))))
            return QDir::cleanPath(dir);
    return {};
}

QStringList Installer::electionStems()
{
    QStringList stems;
    for (const char* state : {"NDS", "LSA", "BB"})
        for (const char* kind : {"KW", "LW"})
            stems << QStringLiteral("%1/%2/0").arg(QLatin1String(state), QLatin1String(kind));
    stems << QStringLiteral("BW/0");
    return stems;
}

QString Installer::writeManual(const QString& file) const
{
    // The manual with pictures of the screens is written at build time: an installed template
    // holds it in "manual", a build that is not installed in its own build folder.
    QString written = QDir(m_templateDir).filePath(QStringLiteral("manual/svp_help.pdf"));
#ifdef ORV_BUILD_MANUAL
    if (!QFileInfo::exists(written))
        written = QStringLiteral(ORV_BUILD_MANUAL);
#endif
    if (QFileInfo::exists(written))
        return QFile::copy(written, file) ? QString()
                                          : QStringLiteral("Das Handbuch kann nicht geschrieben werden.");
    // Without it (the manual's writer makes its own installation before the manual exists) the
    // introduction kept as HTML in the template is printed alone.
    QFile source(QDir(m_templateDir).filePath(QStringLiteral("manual/handbuch.html")));
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("Das Handbuch fehlt in der Installationsvorlage.");
    {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(source.readAll()));
        QPdfWriter writer(file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        writer.setTitle(QStringLiteral("Orvanto (P) - Handbuch"));
        document.print(&writer);
    }
    return QFileInfo(file).size() > 0 ? QString()
                                      : QStringLiteral("Das Handbuch kann nicht geschrieben werden.");
}

QString Installer::createElectionDatabase(const QString& file) const
{
    ScratchDb scratch(file, ScratchDb::Use::NewFile);
    if (!scratch.error().isEmpty())
        return scratch.error();
    return createTables(scratch.db(), Schema::electionTables());
}

QString Installer::createMasterDatabase(const QString& file) const
{
    ScratchDb scratch(file, ScratchDb::Use::NewFile);
    if (!scratch.error().isEmpty())
        return scratch.error();
    QSqlDatabase db = scratch.db();
    if (!db.transaction())
        return db.lastError().text();
    if (QString e = createTables(db, Schema::masterTables()); !e.isEmpty())
        return e;

    const QDir tables(QDir(m_templateDir).filePath(QStringLiteral("tables")));
    QStringList header;
    QList<QStringList> raw;

    // States with their emblem, stored as a bitmap like every picture of the program.
    if (!readTable(tables.filePath(QStringLiteral("bundesland.csv")), header, raw))
        return QStringLiteral("bundesland.csv fehlt in der Installationsvorlage.");
    QList<QVariantList> rows;
    for (const QStringList& r : raw) {
        if (r.size() < 3)
            return QStringLiteral("bundesland.csv ist fehlerhaft.");
        QImage image(QDir(m_templateDir).filePath(QStringLiteral("pictures/") + r[2]));
        if (image.isNull())
            return QStringLiteral("Das Bild %1 fehlt in der Installationsvorlage.").arg(r[2]);
        // A bitmap has no transparency: the emblem is laid on white.
        QImage opaque(image.size(), QImage::Format_RGB32);
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        opaque.save(&buffer, "BMP");
        rows << QVariantList{r[0], r[1], bmp, QString()};
    }
    if (QString e = insertRows(db, db::bundesland::table,
                               {db::bundesland::BL_NR, db::bundesland::BUNDESLAND, db::bundesland::WAPPEN,
                                db::bundesland::kennz},
                               rows);
        !e.isEmpty())
        return e;

    for (const char* name : {"staat", "ags_list"}) {
        const QString table = QLatin1String(name);
        if (!readTable(tables.filePath(table + QStringLiteral(".csv")), header, raw))
            return QStringLiteral("%1.csv fehlt in der Installationsvorlage.").arg(table);
        rows.clear();
        for (const QStringList& r : raw) {
            QVariantList values;
            for (qsizetype c = 0; c < header.size(); ++c)
                values << (c < r.size() ? r[c] : QString());
            rows << values;
        }
        if (QString e = insertRows(db, table, header, rows); !e.isEmpty())
            return e;
    }
    if (!db.commit())
        return db.lastError().text();
    return {};
}

QString Installer::create(const QString& home) const
{
    if (home.trimmed().isEmpty())
        return QStringLiteral("Es wurde kein Ordner für die Installation angegeben.");
    const Home::Inspection found = Home::inspect(home);
    switch (found.state) {
    case Home::State::Complete:
    case Home::State::Unmarked:
        return failure(home, QStringLiteral("In diesem Ordner besteht bereits eine Installation."));
    case Home::State::Refused:
        return failure(home, found.problem);
    case Home::State::Empty:
    case Home::State::Unfinished:
        break;
    }
    if (m_templateDir.isEmpty())
        return failure(home, QStringLiteral("Die Installationsvorlage wurde nicht gefunden."));
    QDir dir(home);
    if (!dir.mkpath(QStringLiteral(".")))
        return failure(home, QStringLiteral("Der Ordner kann nicht angelegt werden."));
    // The first trace in the folder: from here on an interrupted creation is recognised as ours
    // and finished by the next start instead of being refused as a foreign folder.
    {
        QFile begun(Home::begunMarker(home));
        if (!begun.exists() && !begun.open(QIODevice::WriteOnly))
            return failure(home, QStringLiteral("Der Ordner kann nicht beschrieben werden."));
    }

    QStringList folders{QStringLiteral("DATEN"), QStringLiteral("SV_UPDATES"), QStringLiteral("std_reports"),
                        QStringLiteral("fr_templates")};
    for (const QString& stem : electionStems())
        for (const char* sub : {"DAT", "PDF", "REP/rtf", "IMPORT", "EXPORT"})
            folders << stem + QLatin1Char('/') + QLatin1String(sub);
    for (const QString& f : folders)
        if (!dir.mkpath(f))
            return failure(home, QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(f));
    // Every folder of the home, the home itself included, is open to its owner only.
    QDirIterator folder(home, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    QFile::setPermissions(home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    while (folder.hasNext())
        QFile::setPermissions(folder.next(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // Files of the template's home folder, copied as they are, and the report templates: those
    // at the top of the template's report folder (with the text blocks in rtf) serve every
    // election, the forms of a state's election kind lie under its own path ("NDS/KW", "BW"),
    // because each state numbers its forms alike and the same file name means another form.
    const auto copyTree = [&](const QDir& source, const QDir& target,
                              QDirIterator::IteratorFlags flags = QDirIterator::Subdirectories) {
        QDirIterator it(source.path(), QDir::Files, flags);
        while (it.hasNext()) {
            const QString from = it.next();
            const QString to = target.filePath(source.relativeFilePath(from));
            target.mkpath(QFileInfo(to).path());
            if (QString e = makeFile(
                    to,
                    [&](const QString& partial) {
                        return QFile::copy(from, partial)
                                   ? QString()
                                   : QStringLiteral("Die Datei %1 kann nicht kopiert werden.").arg(to);
                    });
                !e.isEmpty())
                return e;
        }
        return QString();
    };
    if (QString e = copyTree(QDir(m_templateDir).filePath(QStringLiteral("home")), dir); !e.isEmpty())
        return failure(home, e);
    const QDir reports(QDir(m_templateDir).filePath(QStringLiteral("reports")));
    // The fillable blank forms some elections print are drawn at build time: an installed
    // template holds them in "pdf", a build that is not installed in its own build folder.
    QString blankFormDir = QDir(m_templateDir).filePath(QStringLiteral("pdf"));
#ifdef ORV_BUILD_BLANK_FORM_DIR
    if (!QFileInfo::exists(blankFormDir))
        blankFormDir = QStringLiteral(ORV_BUILD_BLANK_FORM_DIR);
#endif
    const QDir blankForms(blankFormDir);
    for (const QString& stem : electionStems()) {
        const QDir target(dir.filePath(stem + QStringLiteral("/REP")));
        const QString own = reports.filePath(stem.chopped(2)); // "NDS/KW/0" -> "NDS/KW"
        QString e = copyTree(reports, target, QDirIterator::NoIteratorFlags);
        if (e.isEmpty())
            e = copyTree(QDir(reports.filePath(QStringLiteral("rtf"))),
                         QDir(target.filePath(QStringLiteral("rtf"))));
        if (e.isEmpty() && QDir(own).exists())
            e = copyTree(QDir(own), target);
        const QDir blanks(blankForms.filePath(stem.chopped(2)));
        if (e.isEmpty() && blanks.exists())
            e = copyTree(blanks, QDir(dir.filePath(stem + QStringLiteral("/PDF"))));
        if (!e.isEmpty())
            return failure(home, e);
    }

    if (QString e = makeFile(dir.filePath(QStringLiteral("svp_help.pdf")),
                             [&](const QString& partial) { return writeManual(partial); });
        !e.isEmpty())
        return failure(home, e);

    QStringList electionDbs{dir.filePath(QStringLiteral("dat.s3db"))};
    for (const QString& stem : electionStems())
        electionDbs << dir.filePath(stem + QStringLiteral("/DAT/dat.s3db"));
    for (const QString& file : electionDbs)
        if (QString e =
                makeFile(file, [&](const QString& partial) { return createElectionDatabase(partial); });
            !e.isEmpty())
            return failure(home, file + QStringLiteral(": ") + e);

    for (const TableDef& t : {Schema::updateList(), Schema::updateNet()}) {
        const QString file = dir.filePath(QStringLiteral("SV_UPDATES/%1.s3db").arg(t.name));
        if (QString e = makeFile(file,
                                 [&](const QString& partial) {
                                     ScratchDb scratch(partial, ScratchDb::Use::NewFile);
                                     return scratch.error().isEmpty() ? createTables(scratch.db(), {t})
                                                                      : scratch.error();
                                 });
            !e.isEmpty())
            return failure(home, file + QStringLiteral(": ") + e);
    }

    // The master database comes last: the executable's folder counts as a home once it holds one.
    if (QString e = makeFile(Home::masterDatabase(home),
                             [&](const QString& partial) { return createMasterDatabase(partial); });
        !e.isEmpty())
        return failure(home, e);

    if (QString e = Home::markComplete(home); !e.isEmpty())
        return failure(home, e);
    QFile::remove(Home::begunMarker(home));
    return {};
}

} // namespace orv::core
