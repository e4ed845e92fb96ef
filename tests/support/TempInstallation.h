#pragma once

#include "core/data/DataModule.h"

#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QVariant>
#include <memory>

namespace orv::test {

// A fresh installation in a temporary folder, with one-line builders for the rows tests need.
// The builders write straight into the databases, so a test can prepare any state before the
// program's own services look at it.
class TempInstallation
{
public:
    TempInstallation();
    ~TempInstallation();

    QString home() const { return m_dir.path(); }
    QString path(const QString& relative) const;

    // The installation opened as at start-up (connections only, no state restored).
    core::DataModule& dm();

    struct Election
    {
        QString wa_nr = QStringLiteral("4");
        QString kz_land = QStringLiteral("1");
        QString stem = QStringLiteral("NDS\\KW\\0"); // empty: every folder column empty
        QString wahl_bez = QStringLiteral("KOMMUNALWAHL");
        QString wahldatum_dat = QStringLiteral("05.03.23");
        bool marked = false;
        QString update_last;
    };
    struct Type
    {
        QString wst_nr;
        QString md_nr;
        QString bez = QStringLiteral("Gemeinderatswahl");
        QString gebiet = QStringLiteral("Gemeinde Musterstadt");
        QString wahlbereich = QStringLiteral("J");
        QString wvs_art_kennz;
        bool marked = false;
        QString databaseFolder = QStringLiteral("NDS\\KW\\0\\DAT"); // where the type's dat.s3db lies
    };
    struct Area
    {
        QString wa_nr;
        QString wk_nr;
        QString bez;
        QString aktiv = QStringLiteral("J");
        QString databaseFolder = QStringLiteral("NDS\\KW\\0\\DAT");
    };
    struct Nomination
    {
        QString wa_nr;
        QString wk_nr;
        QString wst_nr;
        QString name = QStringLiteral("Muster");
        QString databaseFolder = QStringLiteral("NDS\\KW\\0\\DAT");
    };

    void markState(const QString& blNr);
    void addParty(const QString& p_bez, const QString& kurz = {}, const QString& update_check = {},
                  int update_days = 0, const QString& bild = {});
    QVariant addOrganisation(const QString& bez1, const QString& bez2 = {}, bool marked = false);
    void addUser(const QString& name);
    QString addElection(const Election& e); // returns NR
    QVariant addType(const Type& t);        // returns WA_NR
    QVariant addArea(const Area& a);
    QVariant addCandidate(const Nomination& n);
    QVariant addTrustee(const Nomination& n);
    QVariant addAssembly(const Nomination& n);

    // A connection to the election database in the given folder (relative, stored form).
    QSqlDatabase electionDb(const QString& folder);
    qint64 count(QSqlDatabase db, const QString& table, const QString& where = {},
                 const QVariantList& binds = {});

private:
    QVariant insert(QSqlDatabase db, const QString& table, const QVariantMap& values);

    QTemporaryDir m_dir;
    std::unique_ptr<core::DataModule> m_dm;
    QStringList m_connections;
};

} // namespace orv::test
