/*
 * Supplies the same three members as input in each import layout and as the rows the import should
 * leave in `mitglieder`. A test first teaches `staat` the country codes, then imports
 * workbookRows() or zmdCsv(), and compares stored() with expected() row by row. The input and
 * expected() have to be changed together, since both spell out the values by hand. zmdCsvOf()
 * stands apart and turns a list given by the test into a longer CSV.
 */
#include "support/MemberFixtures.h"

#include "core/data/Sql.h"
#include "formats/Cp1252.h"

namespace orv::test::MemberFixtures {

// Only updates rows found by `staat_schl`. The rows 000 and 163 must already exist in the table,
// as an update adds none.
void teachCountries(const QSqlDatabase& master)
{
    core::Sql::exec(master,
                    QStringLiteral("UPDATE staat SET staat_mavis = ?, staat_kennz = ? WHERE staat_schl = ?"),
                    {QStringLiteral("Deutschland"), QStringLiteral("D"), QStringLiteral("000")});
    core::Sql::exec(master,
                    QStringLiteral("UPDATE staat SET staat_mavis = ?, staat_kennz = ? WHERE staat_schl = ?"),
                    {QStringLiteral("Türkei"), QStringLiteral("TR"), QStringLiteral("163")});
}

// The outer list holds one entry per member, in the order of expected(). A cell that is left out
// stays empty in the sheet, such as the third member's date of birth in every layout.
QList<QStringList> workbookRows(Format format)
{
    switch (format) {
    // Street, number and suffix have separate columns here. The first member's postcode is the
    // number 1067 shown with five digits and must be stored as "01067"; the second's house number
    // is the text "007" and must keep its zeros. "Atlantis" is the country that no row of `staat`
    // answers to.
    case Format::Mavis:
        return {{"A=s:000123", "B=s:Müller", "C=s:Jürgen", "D=s:Dr.", "H=s:männlich", "I=d:1960-12-31",
                 "J=s:Ord.Mitglied", "K=s:Deutschland", "L=s:Lüneburger Straße", "M=n:7", "N=s:a", "O=z:1067",
                 "P=s:Müllheim", "R=s:0511 123456", "T=s:j.mueller@example.org"},
                {"A=s:000124", "B=s:Özdemir", "C=s:Ayşe", "H=s:weiblich", "I=d:1975-03-05",
                 "J=s:Gastmitglied", "K=s:Türkei", "L=s:Hauptstraße", "M=s:007", "O=s:30159", "P=s:Hannover"},
                {"A=s:000125", "B=s:Weiß", "C=s:Anna-Lena", "H=s:weiblich", "J=s:Ord.Mitglied",
                 "K=s:Atlantis", "P=s:Berlin"}};
    // Here street and house number share one cell, and the country is a code instead of a name,
    // with "XX" as the unknown one.
    case Format::Zmd:
        return {{"A=s:Dr.", "C=s:Jürgen", "D=s:Müller", "E=s:Lüneburger Straße 7a", "F=z:1067",
                 "G=s:Müllheim", "H=d:1960-12-31", "I=s:Görlitz", "J=s:M", "K=s:D"},
                {"B=s:von", "C=s:Ayşe", "D=s:Özdemir", "E=s:Hauptstraße 7", "F=s:30159", "G=s:Hannover",
                 "H=d:1975-03-05", "I=s:İzmir", "J=s:W", "K=s:TR"},
                {"C=s:Anna-Lena", "D=s:Weiß", "G=s:Berlin", "J=s:W", "K=s:XX"}};
    // The three numbers in AD, AF and AG differ in their last digit, so that a mix-up of the
    // columns shows: expected() wants them in MTGL_TEL_P, MTGL_TEL_D and MTGL_FAX.
    case Format::Lips:
        return {{"A=s:4711", "G=s:H", "H=s:Dr.", "K=s:Jürgen", "L=s:Müller", "M=s:D",
                 "R=s:Lüneburger Straße 7a", "T=z:1067", "U=s:Müllheim", "AD=s:0511 1", "AF=s:0511 2",
                 "AG=s:0511 3", "AI=s:j.mueller@example.org", "AL=s:Tischlermeister", "AM=d:1960-12-31"},
                {"A=s:4712", "G=s:F", "K=s:Ayşe", "L=s:Özdemir", "M=s:TR", "R=s:Hauptstraße 7", "T=s:30159",
                 "U=s:Hannover", "AL=s:Ärztin", "AM=d:1975-03-05"},
                {"A=s:4713", "G=s:F", "K=s:Anna-Lena", "L=s:Weiß", "M=s:XX", "U=s:Berlin"}};
    case Format::Neutral:
        return {{"A=s:M", "B=s:Dr.", "C=s:Jürgen", "D=s:Müller", "F=s:Lüneburger Straße", "G=n:7", "H=s:a",
                 "I=z:1067", "J=s:Müllheim", "K=s:0511 1", "L=s:0511 2", "M=s:0511 3",
                 "N=s:j.mueller@example.org", "O=d:1960-12-31", "P=s:Görlitz", "Q=s:Tischlermeister",
                 "R=s:N"},
                {"A=s:W", "C=s:Ayşe", "D=s:Özdemir", "E=s:von", "F=s:Hauptstraße", "G=s:007", "I=s:30159",
                 "J=s:Hannover", "O=d:1975-03-05", "Q=s:Ärztin"},
                {"A=s:W", "C=s:Anna-Lena", "D=s:Weiß", "J=s:Berlin"}};
    // This layout is text and not a workbook, so it gets no rows; zmdCsv() supplies its bytes.
    case Format::ZmdCsv:
        break;
    }
    return {};
}

QByteArray zmdCsv(bool utf8)
{
    // One text serves both encodings, so it may hold only characters that Windows-1252 has. That
    // is why it says "Ayse" and "Izmir" where the workbooks have "Ayşe" and "İzmir". Dates stand
    // without quotes, and the third member's missing date leaves two semicolons side by side.
    const QString text = QStringLiteral(
        "\"Titel\";\"Namenszusatz\";\"Vorname\";\"Nachname\";\"Strasse\";\"PLZ\";\"Ort\";\"Geburtsdatum\";"
        "\"Geburtsort\";\"Geschlecht\";\"Staat\"\r\n"
        "\"Dr.\";\"\";\"Jürgen\";\"Müller\";\"Lüneburger Straße 7a\";\"01067\";\"Müllheim\";1960-12-31;"
        "\"Görlitz\";\"M\";\"D\"\r\n"
        "\"\";\"von\";\"Ayse\";\"Özdemir\";\"Hauptstraße "
        "7\";\"30159\";\"Hannover\";1975-03-05;\"Izmir\";\"W\";"
        "\"TR\"\r\n"
        "\"\";\"\";\"Anna-Lena\";\"Weiß\";\"\";\"\";\"Berlin\";;\"\";\"W\";\"XX\"\r\n");
    // Only the UTF-8 form starts with a byte order mark.
    return utf8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8() : formats::Cp1252::encode(text);
}

QByteArray zmdCsvOf(const QList<Member>& members)
{
    QByteArray csv = "\xEF\xBB\xBF\"Titel\";\"Namenszusatz\";\"Vorname\";\"Nachname\";\"Strasse\";\"PLZ\";"
                     "\"Ort\";\"Geburtsdatum\";\"Geburtsort\";\"Geschlecht\";\"Staat\"\r\n";
    // A member counts as blank only when both names are empty; a surname alone still makes a full
    // row. The blank row has ten semicolons for the eleven columns of the heading. The values go
    // between quotes unchanged, so they must not contain a double quote. All three are filled in
    // by one arg() call, so a "%2" inside a name stays as it is.
    for (const Member& m : members)
        csv +=
            m.firstName.isEmpty() && m.surname.isEmpty()
                ? QByteArray(";;;;;;;;;;\r\n")
                : QStringLiteral(
                      "\"\";\"\";\"%1\";\"%2\";\"%3\";\"30159\";\"Hannover\";1960-12-31;\"\";\"M\";\"D\"\r\n")
                      .arg(m.firstName, m.surname, m.street)
                      .toUtf8();
    return csv;
}

// Starts from the values that the layouts share and then changes or adds what differs in `format`.
// The maps therefore have different keys per layout and per member, and a column without a key is
// simply not part of the comparison.
QList<Stored> expected(Format format)
{
    const bool csv = format == Format::ZmdCsv;
    const QString ayse = csv ? QStringLiteral("Ayse") : QStringLiteral("Ayşe");
    // Gender, membership and country of each of the three members.
    QList<Stored> rows{{{"MTGL_AUSWAHL", "Müller, Jürgen"},
                        {"MTGL_NACHNAME", "Müller"},
                        {"MTGL_VORNAME", "Jürgen"},
                        {"MTGL_GESCHL", "m"},
                        {"MTGL_PARTEI_MITGL", "J"},
                        {"MTGL_STAAT", "Deutschland"},
                        {"MTGL_STAAT_SCHL", "000"},
                        {"MTGL_STAAT_ANGEH", "deutsch"},
                        {"MTGL_PLZ", "01067"},
                        {"MTGL_ORT", "Müllheim"},
                        {"MTGL_GEBDAT", "31.12.1960"}},
                       {{"MTGL_AUSWAHL", "Özdemir, " + ayse},
                        {"MTGL_NACHNAME", "Özdemir"},
                        {"MTGL_VORNAME", ayse},
                        {"MTGL_GESCHL", "w"},
                        {"MTGL_PARTEI_MITGL", "J"},
                        {"MTGL_STAAT", "Türkei"},
                        {"MTGL_STAAT_SCHL", "163"},
                        {"MTGL_STAAT_ANGEH", "türkisch"},
                        {"MTGL_PLZ", "30159"},
                        {"MTGL_ORT", "Hannover"},
                        {"MTGL_GEBDAT", "05.03.1975"}},
                       {{"MTGL_AUSWAHL", "Weiß, Anna-Lena"},
                        {"MTGL_NACHNAME", "Weiß"},
                        {"MTGL_VORNAME", "Anna-Lena"},
                        {"MTGL_GESCHL", "w"},
                        {"MTGL_PARTEI_MITGL", "J"},
                        {"MTGL_STAAT", ""},
                        {"MTGL_STAAT_SCHL", ""},
                        {"MTGL_STAAT_ANGEH", ""},
                        {"MTGL_PLZ", ""},
                        {"MTGL_ORT", "Berlin"},
                        {"MTGL_GEBDAT", ""}}};
    // insert() with a map adds new columns and overwrites those already there, so a case can also
    // correct a shared value.
    switch (format) {
    case Format::Mavis:
        rows[1]["MTGL_PARTEI_MITGL"] = "N"; // "Gastmitglied"
        rows[0].insert({{"MTGL_TITEL", "Dr."},
                        {"MTGL_STRASSE", "Lüneburger Straße"},
                        {"MTGL_HSNR", "7"},
                        {"MTGL_HSNR_ZUSATZ", "a"},
                        {"MTGL_TEL_P", "0511 123456"},
                        {"MTGL_MAIL", "j.mueller@example.org"}});
        // The number cell 7 and the text cell "007" must stay different. The empty suffix is
        // listed so that a leftover "a" from the first member would be noticed.
        rows[1].insert({{"MTGL_HSNR", "007"}, {"MTGL_HSNR_ZUSATZ", ""}});
        break;
    case Format::Zmd:
    case Format::ZmdCsv:
        // An unknown code stays as imported.
        rows[2]["MTGL_STAAT_SCHL"] = "XX";
        rows[0].insert({{"MTGL_STRASSE", "Lüneburger Straße 7a"}, {"MTGL_GEBORT", "Görlitz"}});
        // The place of birth follows the spelling of the source: "İzmir" from the workbook,
        // "Izmir" from the CSV.
        rows[1].insert({{"MTGL_NAME_ZUSATZ", "von"}, {"MTGL_GEBORT", csv ? "Izmir" : "İzmir"}});
        break;
    case Format::Lips:
        rows[0].insert({{"MTGL_TEL_P", "0511 1"},
                        {"MTGL_TEL_D", "0511 2"},
                        {"MTGL_FAX", "0511 3"},
                        {"MTGL_BERUF", "Tischlermeister"}});
        rows[1].insert({{"MTGL_BERUF", "Ärztin"}});
        break;
    case Format::Neutral:
        // No country look-up: nothing of the country comes from `staat`.
        for (Stored& r : rows)
            for (const char* c : {"MTGL_STAAT", "MTGL_STAAT_SCHL", "MTGL_STAAT_ANGEH"})
                r[c] = "";
        // Of the three telephone cells "0511 1" to "0511 3" only the second is checked for this
        // layout.
        rows[0].insert({{"MTGL_HSNR", "7"}, {"MTGL_GEBORT", "Görlitz"}, {"MTGL_TEL_D", "0511 2"}});
        rows[1].insert({{"MTGL_HSNR", "007"}, {"MTGL_NAME_ZUSATZ", "von"}});
        break;
    }
    return rows;
}

// Sorting by `id` lines the rows up with expected() as long as the members were inserted in the
// order of the input. Values are compared as text, and NULL becomes an empty string, so NULL and
// "" look the same here.
QList<Stored> stored(const QSqlDatabase& master, const QStringList& columns)
{
    QList<Stored> rows;
    for (const core::Row& row :
         core::Sql::rows(master, QStringLiteral("SELECT * FROM mitglieder ORDER BY id"))) {
        Stored s;
        for (const QString& c : columns)
            s.insert(c, row.value(c).toString());
        rows.append(s);
    }
    return rows;
}

} // namespace orv::test::MemberFixtures
