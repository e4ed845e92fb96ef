#pragma once

#include "core/session/Session.h"

namespace orv::core {

// The one door through which core changes the program state: the switches, start-up and the
// services that move the current rows. Screens never include it; they ask those services.
// `publish` tells the screens once a change is complete, so they never show half a switch.
class SessionWriter
{
public:
    explicit SessionWriter(Session& session) : m_s(session) {}

    void set_akt_land(const QString& v) { m_s.m_akt_land = v; }
    void set_akt_wahl_nr(const QString& v) { m_s.m_akt_wahl_nr = v; }
    void set_akt_land_wahl(const QString& v) { m_s.m_akt_land_wahl = v; }
    void set_akt_wahlbereich(const QString& v) { m_s.m_akt_wahlbereich = v; }
    void set_akt_wvs_art(const QString& v) { m_s.m_akt_wvs_art = v; }

    void set_pfad_programm(const QString& v) { m_s.m_pfad_programm = v; }
    void set_pfad_daten(const QString& v) { m_s.m_pfad_daten = v; }
    void set_pfad_pdf(const QString& v) { m_s.m_pfad_pdf = v; }
    void set_pfad_reports(const QString& v) { m_s.m_pfad_reports = v; }
    void set_pfad_rtf(const QString& v) { m_s.m_pfad_rtf = v; }
    void set_pfad_import(const QString& v) { m_s.m_pfad_import = v; }
    void set_pfad_export(const QString& v) { m_s.m_pfad_export = v; }
    void set_pfad_std_reports(const QString& v) { m_s.m_pfad_std_reports = v; }
    void set_pfad_fr_templates(const QString& v) { m_s.m_pfad_fr_templates = v; }
    void set_pfad_temp(const QString& v) { m_s.m_pfad_temp = v; }

    void set_vollbild(const QString& v) { m_s.m_vollbild = v; }

    void setCurrentBlNr(const QString& v) { m_s.m_currentBlNr = v; }
    void setCurrentMdNr(const QVariant& v) { m_s.m_currentMdNr = v; }
    void setCurrentWahlId(const QVariant& v) { m_s.m_currentWahlId = v; }
    void setCurrentWahlNr(const QString& v) { m_s.m_currentWahlNr = v; }
    void setCurrentWaNr(const QVariant& v) { m_s.m_currentWaNr = v; }
    void setCurrentWkNr(const QString& v) { m_s.m_currentWkNr = v; }
    void setCurrentUserId(const QVariant& v) { m_s.m_currentUserId = v; }
    void setWahlartMdFilter(const QVariant& v) { m_s.m_wahlartMdFilter = v; }

    void setLinks(const Links& v) { m_s.m_links = v; }
    void setMenu(const MenuVisibility& v) { m_s.m_menu = v; }
    void setStatusLine1(const QString& v) { m_s.m_statusLine1 = v; }
    void setStatusLine2(const QString& v) { m_s.m_statusLine2 = v; }

    void publish() { Q_EMIT m_s.changed(); }

private:
    Session& m_s;
};

} // namespace orv::core
