#pragma once

#include "core/session/LinkRule.h"
#include "core/session/MenuRule.h"

#include <QObject>
#include <QString>
#include <QVariant>

namespace orv::core {

// The program state for one run: the current selection (state, election, organisation, election
// type, area, user), the values derived from it, the folders, the job values shared between a
// screen and the dialog it opens, and what the main window shows (status lines, menu). The names
// are those every screen uses. Nothing here is stored; the marks in the databases are what the
// next start restores it from.
class Session : public QObject
{
    Q_OBJECT
public:
    explicit Session(QObject* parent = nullptr);

    // Election context: codes as text ("1" Niedersachsen, "2" Sachsen-Anhalt, "3" Brandenburg;
    // kinds "1" Bundestagswahl, "2" Europawahl, "3" Landtagswahl, "4" Kommunalwahl).
    QString akt_land;
    QString akt_wahl_nr;
    QString akt_land_wahl;
    QString akt_wahlbereich; // "J" areas, "N" direct election
    QString akt_wvs_art;     // "WK" per area, "WG" whole territory
    QString akt_wst_nr;
    QString akt_wa_nr;

    // Folders as real paths without a trailing separator (file names are joined with QDir).
    QString pfad_programm;
    QString pfad_daten;
    QString pfad_pdf;
    QString pfad_reports;
    QString pfad_rtf;
    QString pfad_import;
    QString pfad_export;
    QString pfad_std_reports;
    QString pfad_fr_templates;
    QString pfad_temp;

    // Constants and display values.
    QString farb_modus = QStringLiteral("J");
    QString vollbild;
    QString programm_version = QStringLiteral("NEUTRAL");

    // Job values, set by the caller of a shared dialog or report and read by it.
    QString aufruf;
    QString rep_id;
    QString rtf_body_1;
    QString rtf_gruss_1;
    QString rtf_sachb_1;
    QString rtf_unter_1;
    QString export_art;
    QString export_verz_ok;
    QString import_verz_ok;
    QString wahltyp_wrs;
    // What was typed into the password dialog; only ever held in memory, and cleared by the job
    // that uses it.
    QString passwort_eingabe;
    int recno_wahlart = -1;
    int recno_wahlbereich = -1;
    int recno_auswahl = -1;
    QString ausw_wa_nr;
    QString ausw_wk_nr;

    // The current rows of the shared tables (null/empty: none).
    QString currentBlNr;      // bundesland.BL_NR
    QVariant currentMdNr;     // mandant.MD_NR
    QVariant currentWahlId;   // wahlen.ID
    QString currentWahlNr;    // wahlen.NR, the key election types refer to
    QVariant currentWaNr;     // wahlart.WA_NR
    QString currentWkNr;      // wahlbereich.WK_NR of the current area (within the current type)
    QVariant currentUserId;   // user rowid
    QVariant wahlartMdFilter; // MD_NR the election-type list is filtered on, null: not filtered
    // Outside the area screen only active areas are offered; the area screen itself shows all.
    bool activeAreasOnly = false;

    Links links;
    MenuVisibility menu = MenuRule::asDesigned();
    QString statusLine1;
    QString statusLine2;

    // Tells the main window to show the state again after a switch or a change of marks.
    void notifyChanged() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();
};

} // namespace orv::core
