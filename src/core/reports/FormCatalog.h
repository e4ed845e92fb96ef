#pragma once

#include "core/reports/CandidateFilter.h"

#include <QString>
#include <vector>

namespace orv::core {

// What one form button (or one item of its drop-down) does.
struct FormAction
{
    enum class Kind {
        Report,          // prints `code` (a template) over a candidate set
        AreaRule,        // one area: prints `code` for it; several: area list; none: message
        AreaDialog,      // area list for `code`, without a check
        CandidateRule,   // area-and-candidate list for `code`; message when there is no area
        CandidateList,   // candidate list for `code` over `scope`
        LawText,         // opens the law text PDF
        PdfForm,         // fills the official PDF form `code`
        EuSingle,        // EU citizens' declaration for one candidate, after counting them
        EuBatch,         // EU citizens' declaration for an area, after counting them in the territory
        TerritoryOrArea, // Brandenburg: whole-territory nomination or area rule
        TerritorySingle, // Brandenburg: one candidate, per area or for the whole territory
        TerritoryBatch,  // Brandenburg: all candidates, per area or for the whole territory
        TerritoryMinutes // Brandenburg: the minutes, whose kind must match the election type's
    };
    Kind kind = Kind::Report;
    QString code;
    CandidateScope scope = CandidateScope::Area;
    CandidateFilter filter = CandidateFilter::None;
    QString emptyMessage;      // told instead of printing when no candidate passes the filter
    QString noAreaMessage;     // told when the election type has no active area (empty: no check)
    QString otherTemplate;     // the single-area or whole-territory template, where it differs
    QString directOnlyMessage; // told unless the election type is a direct election
};

struct FormVariant
{
    QString name;    // objectName of the menu item
    QString caption; // its text
    FormAction action;
};

struct FormEntry
{
    QString control;                   // objectName of the button
    QString caption;                   // the form number on the button
    QString title;                     // the form's official title beside it
    QString section;                   // "Amtliche Formulare", "Zusatzformulare" or the page of the screen
    FormAction action;                 // what the button does when it has no drop-down
    std::vector<FormVariant> variants; // its drop-down, when it has one
};

struct FormSheet
{
    QString screen;  // F_FORM_...
    QString caption; // window caption
    std::vector<FormEntry> entries;
};

// The nine form screens as tables, and which one fits the state and the election kind.
namespace FormCatalog {

const std::vector<FormSheet>& sheets();
const FormSheet* sheet(const QString& screen);
// The screen "Formulare" opens for a state (BL_NR), election kind (akt_wahl_nr) and
// akt_wahlbereich; empty when there is none.
QString screenFor(const QString& blNr, const QString& wahlNr, const QString& wahlbereich);
// The button action that prints a template directly (with its candidate set), for the headless
// command: that of the given screen when it has one, else of any screen; null when no button
// prints it. Brandenburg's whole-territory templates are found by their own names, with the
// territory's candidates.
const FormAction* directAction(const QString& templateBase, const QString& screen = {});
// The button of the screen that fills the official PDF form `code`; null when it has none.
const FormAction* pdfFormAction(const QString& code, const QString& screen);

} // namespace FormCatalog
} // namespace orv::core
