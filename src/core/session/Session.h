#pragma once

#include "core/session/LinkRule.h"
#include "core/session/MenuRule.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace orv::core {

class SessionWriter;

// The program state for one run: the current selection (state, election, organisation, election
// type, area, user), the values derived from it, the folders, and what the main window shows
// (status lines, menu). Screens read it and hear `changed`; only core changes it, through
// SessionWriter, so every change has one place that also tells the screens. Nothing here is
// stored; the marks in the databases are what the next start restores it from.
class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);

    // Election context: codes as text ("1" Niedersachsen, "2" Sachsen-Anhalt, "3" Brandenburg;
    // kinds "1" Bundestagswahl, "2" Europawahl, "3" Landtagswahl, "4" Kommunalwahl).
    const QString& akt_land() const { return m_akt_land; }
    const QString& akt_wahl_nr() const { return m_akt_wahl_nr; }
    const QString& akt_land_wahl() const { return m_akt_land_wahl; }
    const QString& akt_wahlbereich() const { return m_akt_wahlbereich; } // "J" areas, "N" direct
    const QString& akt_wvs_art() const { return m_akt_wvs_art; }         // "WK" per area, "WG" territory

    // Folders as real paths without a trailing separator (file names are joined with QDir).
    const QString& pfad_programm() const { return m_pfad_programm; }
    const QString& pfad_daten() const { return m_pfad_daten; }
    const QString& pfad_pdf() const { return m_pfad_pdf; }
    const QString& pfad_reports() const { return m_pfad_reports; }
    const QString& pfad_rtf() const { return m_pfad_rtf; }
    const QString& pfad_import() const { return m_pfad_import; }
    const QString& pfad_export() const { return m_pfad_export; }
    const QString& pfad_std_reports() const { return m_pfad_std_reports; }
    const QString& pfad_fr_templates() const { return m_pfad_fr_templates; }
    const QString& pfad_temp() const { return m_pfad_temp; }

    // Display flags.
    const QString& farb_modus() const { return m_farb_modus; }
    const QString& vollbild() const { return m_vollbild; }

    // The current rows of the shared tables (null/empty: none).
    const QString& currentBlNr() const { return m_currentBlNr; }      // bundesland.BL_NR
    const QVariant& currentMdNr() const { return m_currentMdNr; }     // mandant.MD_NR
    const QVariant& currentWahlId() const { return m_currentWahlId; } // wahlen.ID
    // wahlen.NR, the key election types refer to
    const QString& currentWahlNr() const { return m_currentWahlNr; }
    const QVariant& currentWaNr() const { return m_currentWaNr; } // wahlart.WA_NR
    // wahlbereich.WK_NR of the current area (within the current type)
    const QString& currentWkNr() const { return m_currentWkNr; }
    const QVariant& currentUserId() const { return m_currentUserId; } // user rowid
    // MD_NR the election-type list is filtered on, null: not filtered
    const QVariant& wahlartMdFilter() const { return m_wahlartMdFilter; }

    const Links& links() const { return m_links; }
    const MenuVisibility& menu() const { return m_menu; }
    const QString& statusLine1() const { return m_statusLine1; }
    const QString& statusLine2() const { return m_statusLine2; }

Q_SIGNALS:
    // The selection, a folder or a flag changed: the screens show the state again.
    void changed();

private:
    friend class SessionWriter;

    QString m_akt_land;
    QString m_akt_wahl_nr;
    QString m_akt_land_wahl;
    QString m_akt_wahlbereich;
    QString m_akt_wvs_art;

    QString m_pfad_programm;
    QString m_pfad_daten;
    QString m_pfad_pdf;
    QString m_pfad_reports;
    QString m_pfad_rtf;
    QString m_pfad_import;
    QString m_pfad_export;
    QString m_pfad_std_reports;
    QString m_pfad_fr_templates;
    QString m_pfad_temp;

    QString m_farb_modus = QStringLiteral("J");
    QString m_vollbild;

    QString m_currentBlNr;
    QVariant m_currentMdNr;
    QVariant m_currentWahlId;
    QString m_currentWahlNr;
    QVariant m_currentWaNr;
    QString m_currentWkNr;
    QVariant m_currentUserId;
    QVariant m_wahlartMdFilter;

    Links m_links;
    MenuVisibility m_menu = MenuRule::asDesigned();
    QString m_statusLine1;
    QString m_statusLine2;
};

} // namespace orv::core
