/*
 * Holds the fixed lists of column names that decide which fields a transfer file has and in what
 * order. Each list is a function-local static: it is put together on the first call and handed out
 * by const reference from then on. The list with the contact columns is derived from the neutral
 * one, and the two trustee blocks of the longest list come from one helper. The names of lists A,
 * N and L also serve as column names in the queries of TransferExport, so a rename here reaches
 * the SQL as well as the header row.
 */
#include "core/exchange/TransferColumns.h"

namespace orv::core {

namespace {

// Puts the prefix before 17 column names and keeps their order, so "VT1_" gives VT1_ANREDE to
// VT1_MOBIL. A name added here lengthens list A by two and moves the whole second block by one
// place.
QStringList trustee(const QString& prefix)
{
    QStringList names;
    for (const char* column :
         {"ANREDE", "ANREDE_02", "GESCHL", "TITEL", "VORNAME", "NACHNAME", "NAME_ZUSATZ", "STRASSE", "HSNR",
          "HSNR_ZUSATZ", "PLZ", "ORT", "ORTSCHAFT", "TEL", "FAX", "MAIL", "MOBIL"})
        names << prefix + QLatin1String(column);
    return names;
}

} // namespace

// Joins the 51 names written out here with two blocks of 17 from trustee(): 51 + 2 * 17 = 85. The
// prefixes carry meaning, as fillExportBew picks the candidate columns by BEW_ and the trustee
// columns by VT. A new name with either prefix is copied without further code, but it needs a
// column of that name in the source table and in export_bew.
const QStringList& TransferColumns::listA()
{
    // The type is spelled out before the braces because a bare initializer list cannot stand on
    // the left of a plus sign.
    static const QStringList list = QStringList{"MD_NR",
                                                "WA_NR",
                                                "WA_NR_K",
                                                "WA_ID",
                                                "AGS_LAND",
                                                "AGS_REGBEZ",
                                                "AGS_KREIS",
                                                "AGS_VERB",
                                                "AGS_GEM",
                                                "WAHLART_AUSW",
                                                "WK_NR",
                                                "WK_BEZ",
                                                "BEW_NR",
                                                "BEW_ANREDE",
                                                "BEW_ANREDE_02",
                                                "BEW_GESCHL",
                                                "BEW_TITEL",
                                                "BEW_AUSWAHL",
                                                "BEW_VORNAME",
                                                "BEW_RUFNAME",
                                                "BEW_RUFNAME_STIMM",
                                                "BEW_NACHNAME",
                                                "BEW_NAME_ZUSATZ",
                                                "BEW_STRASSE",
                                                "BEW_HSNR",
                                                "BEW_HSNR_ZUSATZ",
                                                "BEW_PLZ",
                                                "BEW_ORT",
                                                "BEW_ORTSCHAFT",
                                                "BEW_GEBDAT",
                                                "BEW_GEBORT",
                                                "BEW_BERUF",
                                                "BEW_STAAT",
                                                "BEW_STAAT_ANGEH",
                                                "BEW_STAAT_SCHL",
                                                "BEW_GEB_TAG_MONAT",
                                                "BEW_GEB_JAHR",
                                                "BEW_PARTEI_MITGL",
                                                "BEW_TEL_P",
                                                "BEW_TEL_D",
                                                "BEW_FAX",
                                                "BEW_MAIL",
                                                "BEW_PARTEI",
                                                "BEW_PARTEI_KURZ",
                                                "BEW_PASS_ART",
                                                "BEW_PASS_NR",
                                                "BEW_PASS_DAT_AUSST",
                                                "BEW_PASS_BEH_AUSST",
                                                "BEW_PASS_DAT_VERL",
                                                "BEW_PASS_BEH_VERL",
                                                "BEW_WOHNSITZ_DAT"} +
                                    trustee(QStringLiteral("VT1_")) + trustee(QStringLiteral("VT2_"));
    return list;
}

// Every name here also stands in list A. That matters because fillExportBew takes the candidate
// columns from list A for each kind of workbook, and writeWorkbook then selects these names from
// the filled table. A new candidate column therefore belongs in list A too.
const QStringList& TransferColumns::listN()
{
    static const QStringList list{"WAHLART_AUSW",
                                  "WK_NR",
                                  "WK_BEZ",
                                  "BEW_NR",
                                  "BEW_ANREDE",
                                  "BEW_GESCHL",
                                  "BEW_TITEL",
                                  "BEW_AUSWAHL",
                                  "BEW_VORNAME",
                                  "BEW_RUFNAME",
                                  "BEW_NACHNAME",
                                  "BEW_NAME_ZUSATZ",
                                  "BEW_STRASSE",
                                  "BEW_HSNR",
                                  "BEW_HSNR_ZUSATZ",
                                  "BEW_PLZ",
                                  "BEW_ORT",
                                  "BEW_GEBDAT",
                                  "BEW_GEBORT",
                                  "BEW_BERUF",
                                  "BEW_STAAT",
                                  "BEW_STAAT_ANGEH",
                                  "BEW_STAAT_SCHL",
                                  "BEW_GEB_TAG_MONAT",
                                  "BEW_GEB_JAHR",
                                  "BEW_PARTEI_MITGL",
                                  "BEW_PARTEI",
                                  "BEW_PARTEI_KURZ",
                                  "BEW_PASS_ART",
                                  "BEW_PASS_NR",
                                  "BEW_PASS_DAT_AUSST",
                                  "BEW_PASS_BEH_AUSST",
                                  "BEW_PASS_DAT_VERL",
                                  "BEW_PASS_BEH_VERL",
                                  "BEW_WOHNSITZ_DAT"};
    return list;
}

// Works on a copy of list N, so a change to list N carries over and the shared list itself stays
// as it is.
const QStringList& TransferColumns::listL()
{
    static const QStringList list = [] {
        QStringList l = listN();
        // BEW_PARTEI_MITGL has index 25 in list N, so the contact columns start at 26. If the name
        // were renamed there, indexOf would give -1 and the four columns would land at the front
        // without an error.
        const int after = l.indexOf(QStringLiteral("BEW_PARTEI_MITGL")) + 1;
        const QStringList contact{"BEW_TEL_P", "BEW_TEL_D", "BEW_FAX", "BEW_MAIL"};
        // Adding i keeps the four names in order at 26 to 29 and moves BEW_PARTEI from 26 to 30.
        // Inserting each at the same place would reverse them.
        for (int i = 0; i < contact.size(); ++i)
            l.insert(after + i, contact[i]);
        return l;
    }();
    return list;
}

// These are headings, not database columns. writeCsv fills the 22 places by hand and looks up the
// heading by the index of the value, so a change in order here must be made in its record as well.
const QStringList& TransferColumns::wrs()
{
    static const QStringList list{"WB",
                                  "Wahlkreisbezeichnung",
                                  "Parteinummer",
                                  "LFD_Nr",
                                  "Partei_Lang",
                                  "Partei_Kurz",
                                  "Anrede",
                                  "Titel",
                                  "Vorname",
                                  "Nachname",
                                  "m",
                                  "w",
                                  "Beruf",
                                  "Staatsangehörigkeit",
                                  "Geburtstag",
                                  "Geburtsjahr",
                                  "Geburtsort",
                                  "Straße",
                                  "Hausnummer",
                                  "Hausnummerzusatz",
                                  "PLZ",
                                  "Ort"};
    return list;
}

// Position first, then display name, the same order in which writeCsv fills its records of two
// fields.
const QStringList& TransferColumns::pcWahl()
{
    static const QStringList list{"BEW_NR", "BEW_AUSWAHL"};
    return list;
}

} // namespace orv::core
