#include "core/installation/Installer.h"

#include "core/data/Schema.h"
#include "core/data/ScratchDb.h"
#include "core/data/Sql.h"
#include "core/installation/Home.h"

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

namespace orv::core {

namespace {

QString failure(const QString& path, const QString& reason)
{
    return QStringLiteral("Die Installation in \"%1\" konnte nicht angelegt werden:\n%2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Reads a shipped table: UTF-8, ';' separated, header row, nothing quoted.
bool readTable(const QString& file, QStringList& header, QList<QStringList>& rows)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return false;
    header = lines.front().trimmed().split(QLatin1Char(';'));
    rows.clear();
    for (qsizetype i = 1; i < lines.size(); ++i)
        rows << lines[i].trimmed().split(QLatin1Char(';'));
    return true;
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
    if (QFileInfo::exists(file))
        return {};
    QFile source(QDir(m_templateDir).filePath(QStringLiteral("manual/handbuch.html")));
    if (!source.open(QIODevice::ReadOnly))
        return QStringLiteral("Das Handbuch fehlt in der Installationsvorlage.");
    // The manual is kept as HTML in the template and printed to PDF here, so it always matches
    // the program it comes with.
    QTextDocument document;
    document.setHtml(QString::fromUtf8(source.readAll()));
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("Orvanto (P) - Handbuch"));
    document.print(&writer);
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
    if (QString e = insertRows(db, QStringLiteral("bundesland"),
                               {QStringLiteral("BL_NR"), QStringLiteral("BUNDESLAND"),
                                QStringLiteral("WAPPEN"), QStringLiteral("kennz")},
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
    if (Home::isInstallation(home))
        return failure(home, QStringLiteral("In diesem Ordner besteht bereits eine Installation."));
    if (m_templateDir.isEmpty())
        return failure(home, QStringLiteral("Die Installationsvorlage wurde nicht gefunden."));
    QDir dir(home);
    if (!dir.mkpath(QStringLiteral(".")))
        return failure(home, QStringLiteral("Der Ordner kann nicht angelegt werden."));

    QStringList folders{QStringLiteral("DATEN"), QStringLiteral("SV_UPDATES"), QStringLiteral("std_reports"),
                        QStringLiteral("fr_templates")};
    for (const QString& stem : electionStems())
        for (const char* sub : {"DAT", "PDF", "REP/rtf", "IMPORT", "EXPORT"})
            folders << stem + QLatin1Char('/') + QLatin1String(sub);
    for (const QString& f : folders)
        if (!dir.mkpath(f))
            return failure(home, QStringLiteral("Der Ordner %1 kann nicht angelegt werden.").arg(f));

    // Files of the template's home folder, copied as they are; existing files are kept.
    const QDir source(QDir(m_templateDir).filePath(QStringLiteral("home")));
    QDirIterator it(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        const QString to = dir.filePath(source.relativeFilePath(from));
        dir.mkpath(QFileInfo(to).path());
        if (!QFileInfo::exists(to) && !QFile::copy(from, to))
            return failure(home, QStringLiteral("Die Datei %1 kann nicht kopiert werden.").arg(to));
    }

    if (QString e = writeManual(dir.filePath(QStringLiteral("svp_help.pdf"))); !e.isEmpty())
        return failure(home, e);

    QStringList electionDbs{dir.filePath(QStringLiteral("dat.s3db"))};
    for (const QString& stem : electionStems())
        electionDbs << dir.filePath(stem + QStringLiteral("/DAT/dat.s3db"));
    for (const QString& file : electionDbs)
        if (!QFileInfo::exists(file))
            if (QString e = createElectionDatabase(file); !e.isEmpty())
                return failure(home, file + QStringLiteral(": ") + e);

    for (const TableDef& t : {Schema::updateList(), Schema::updateNet()}) {
        const QString file = dir.filePath(QStringLiteral("SV_UPDATES/%1.s3db").arg(t.name));
        if (QFileInfo::exists(file))
            continue;
        ScratchDb scratch(file, ScratchDb::Use::NewFile);
        QString e = scratch.error();
        if (e.isEmpty())
            e = createTables(scratch.db(), {t});
        if (!e.isEmpty())
            return failure(home, file + QStringLiteral(": ") + e);
    }

    const QString master = Home::masterDatabase(home);
    const QString partial = master + QStringLiteral(".part");
    QFile::remove(partial);
    if (QString e = createMasterDatabase(partial); !e.isEmpty()) {
        QFile::remove(partial);
        return failure(home, e);
    }
    if (!QFile::rename(partial, master))
        return failure(home, QStringLiteral("Die Datei %1 kann nicht angelegt werden.").arg(master));
    return {};
}

} // namespace orv::core
