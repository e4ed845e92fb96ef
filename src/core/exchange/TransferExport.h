#pragma once

#include "core/data/Sql.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace orv::core {

class Clock;
class DataModule;
class Session;

// The transfer files for the election authority's and the result programs' software, written
// from the candidates (and trustees) of the current election type:
//
//   A  the authority module's workbook (.xls, 85 columns with the trustees of each area)
//   W  the WRS record file (.csv, 22 columns, an empty first record, text in double quotes)
//   P  the PC-WAHL file (.csv, position and display name, no header, no quotes)
//   N  the neutral candidate list (.xls)
//   L  the candidates without party membership (.xls, a header row alone when there is none)
//
// Every file is written under a temporary name and renamed when complete; the log table
// `export` then names it. CSV files are in Windows-1252 with CR LF; a character that code page
// cannot hold stops the export before anything is written.
class TransferExport
{
public:
    enum class Kind { A, W, P, N, L };

    struct Outcome
    {
        bool ok = false;
        QString message; // what the user is told, success or refusal
        QString file;    // the file written
        int rows = 0;    // candidates written

        static Outcome refused(const QString& why) { return {false, why, {}, 0}; }
    };

    // The working values of the export screen.
    struct Names
    {
        QString partei;     // p_bez_kurz
        QString parteiLang; // p_bez + " - " + p_bez_kurz
        QString wahlart;    // wahlart_bez
        QString wahlgebiet; // wahlgeb_bez
        QString wberNrn;    // the areas' numbers by rank, joined by "_"
        QString statusLine; // organisation - type/territory
    };

    static inline const QString kDone = QStringLiteral("Exportdatei wurde erstellt!");
    static inline const QString kNoCandidates =
        QStringLiteral("Keine Bewerber erfasst! Export nicht möglich !");
    static inline const QString kTrusteesMissing =
        QStringLiteral("Nicht alle Vertrauenspersonen erfasst! Export nicht möglich !");
    static inline const QString kNotAvailable = QStringLiteral("Funktion ist noch nicht verfügbar!");

    TransferExport(DataModule& dm, const Session& session, const Clock& clock);

    static std::optional<Kind> kindOf(const QString& letter);

    Names names() const;
    // Why this export cannot run now (no candidate, trustees missing for W and P, an election
    // kind without transfer files); empty when it may run.
    QString refusal(Kind kind) const;
    // W and P write per area when the type is a municipal one held in areas with a per-area
    // nomination; otherwise one file covers the whole territory.
    bool choosesArea(Kind kind) const;
    // The areas of the type by rank: "NR" (wk_nr) and "AUSWAHL".
    std::vector<Row> areas() const;
    // Where W and P write: the export folder and the name built from party, type, territory and
    // the areas (all of them, or the one chosen).
    QString csvPath(Kind kind, const QString& wk_nr = {}) const;

    // A, N, L to the given .xls; W, P to the given .csv, for one area or (empty) all.
    Outcome run(Kind kind, const QString& path, const QString& wk_nr = {});

    // The free export: the chosen columns of the type's candidates, in the format the file's
    // extension names (.xls, .xlsx, anything else CSV).
    // The handover workbook: column list A of every candidate of the type with the trustees of
    // the candidate's area, without a log row. Refuses as W does when trustees are missing.
    Outcome writeHandover(const QString& path);

    static QStringList freeColumns(const DataModule& dm);
    Outcome runFree(const QStringList& columns, const QString& path);

private:
    struct Type;
    Type type() const;
    Outcome writeList(Kind kind, const QString& path);
    Outcome writeWorkbook(Kind kind, const QString& path);
    Outcome writeCsv(Kind kind, const QString& path, const QString& wk_nr);
    void fillExportBew(Kind kind);
    std::vector<Row> candidates(const QString& extraWhere, const QVariantList& extraBinds) const;

    DataModule& m_dm;
    const Session& m_session;
    const Clock& m_clock;
};

} // namespace orv::core
