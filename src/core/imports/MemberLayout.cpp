/*
 * Holds, for each member-list format, which file column feeds which column of `mitglieder`, and
 * turns the imported gender, membership and birth date texts into the stored ones. of() builds the
 * layouts once and hands out const references. MemberImport first tests a file against
 * genderSource(), male() and female(); its RowEncoder then resolves fields() to positions once and
 * calls the three conversions for each row on the encoding thread. The country is not converted
 * here: a layout only names the CountryLookup that RowEncoder carries out.
 */
#include "core/imports/MemberLayout.h"

#include "core/data/Columns.h"
#include "formats/XlsReader.h"

#include <algorithm>

namespace orv::core {

namespace m = db::mitglieder;

namespace {

// A layout's map as the member administrations lay out their files: column letters for the
// workbooks, field numbers for the CSV export.
QList<MemberLayout::Field> letters(std::initializer_list<std::pair<QLatin1String, const char*>> map)
{
    // Each pair carries its own source, so the order of a map is free. RowEncoder looks every
    // column up in targetColumns(), so a column added to a map must be listed there too.
    QList<MemberLayout::Field> fields;
    for (const auto& [column, letter] : map)
        fields.append({column, formats::XlsReader::columnIndex(QString::fromLatin1(letter))});
    return fields;
}

QList<MemberLayout::Field> numbers(std::initializer_list<std::pair<QLatin1String, int>> map)
{
    QList<MemberLayout::Field> fields;
    // Field numbers count from 1 and sources from 0: field 11 becomes source 10.
    for (const auto& [column, number] : map)
        fields.append({column, number - 1});
    return fields;
}

bool isIsoDate(const QString& s)
{
    // The length is tested first because the index accesses here and below need ten characters.
    if (s.size() < 10 || s[4] != QLatin1Char('-') || s[7] != QLatin1Char('-'))
        return false;
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!s[i].isDigit())
            return false;
    // A time may follow the date after a blank or a T, so "1985-03-07T00:00:00" passes and
    // "1985-03-071" does not. Only the shape is tested, not whether month and day exist.
    return s.size() == 10 || s[10] == QLatin1Char(' ') || s[10] == QLatin1Char('T');
}

} // namespace

// `male` and `female` have the same type, so swapping them would still compile, but gender() would
// then store "w" for men and "m" for women.
MemberLayout::MemberLayout(Format format, QString title, QString aufruf, QList<Field> fields, QString male,
                           QString female, CountryLookup country)
    : m_format(format), m_title(std::move(title)), m_aufruf(std::move(aufruf)), m_fields(std::move(fields)),
      m_male(std::move(male)), m_female(std::move(female)), m_country(country)
{
}

// All the layouts are built on the first call, whichever format is asked for, and live until the
// program ends. RowEncoder relies on this, as it keeps only a reference to its layout.
const MemberLayout& MemberLayout::of(Format format)
{
    // The file gives the country as a name in K. The country key and nationality have no file
    // column here; they are filled from the `staat` row found by that name.
    static const MemberLayout mavis(
        Format::Mavis, QStringLiteral("SPD MAVIS"), QStringLiteral("import_bew_spd"),
        letters({{m::MTGL_NACHNAME, "B"},
                 {m::MTGL_VORNAME, "C"},
                 {m::MTGL_TITEL, "D"},
                 {m::MTGL_GESCHL, "H"},
                 {m::MTGL_GEBDAT, "I"},
                 {m::MTGL_PARTEI_MITGL, "J"},
                 {m::MTGL_STAAT, "K"},
                 {m::MTGL_STRASSE, "L"},
                 {m::MTGL_HSNR, "M"},
                 {m::MTGL_HSNR_ZUSATZ, "N"},
                 {m::MTGL_PLZ, "O"},
                 {m::MTGL_ORT, "P"},
                 {m::MTGL_TEL_P, "R"},
                 {m::MTGL_MAIL, "T"}}),
        QStringLiteral("männlich"), QStringLiteral("weiblich"), CountryLookup::ByMavisName);
    // Only the country code is in the file. Name and nationality come from `staat`; with an
    // unknown code they stay empty while the code itself is kept.
    static const MemberLayout zmd(Format::Zmd, QStringLiteral("CDU ZMD"), QStringLiteral("import_bew_cdu"),
                                  letters({{m::MTGL_TITEL, "A"},
                                           {m::MTGL_NAME_ZUSATZ, "B"},
                                           {m::MTGL_VORNAME, "C"},
                                           {m::MTGL_NACHNAME, "D"},
                                           {m::MTGL_STRASSE, "E"},
                                           {m::MTGL_PLZ, "F"},
                                           {m::MTGL_ORT, "G"},
                                           {m::MTGL_GEBDAT, "H"},
                                           {m::MTGL_GEBORT, "I"},
                                           {m::MTGL_GESCHL, "J"},
                                           {m::MTGL_STAAT_SCHL, "K"}}),
                                  QStringLiteral("M"), QStringLiteral("W"), CountryLookup::ByCodeKeep);
    // The same columns in the same order as the workbook above: fields 1 to 11 are A to K. It
    // needs a format of its own because sourceName() and birthDate() treat the CSV export
    // differently.
    static const MemberLayout zmdCsv(Format::ZmdCsv, QStringLiteral("CDU ZMD"),
                                     QStringLiteral("import_bew_cdu"),
                                     numbers({{m::MTGL_TITEL, 1},
                                              {m::MTGL_NAME_ZUSATZ, 2},
                                              {m::MTGL_VORNAME, 3},
                                              {m::MTGL_NACHNAME, 4},
                                              {m::MTGL_STRASSE, 5},
                                              {m::MTGL_PLZ, 6},
                                              {m::MTGL_ORT, 7},
                                              {m::MTGL_GEBDAT, 8},
                                              {m::MTGL_GEBORT, 9},
                                              {m::MTGL_GESCHL, 10},
                                              {m::MTGL_STAAT_SCHL, 11}}),
                                     QStringLiteral("M"), QStringLiteral("W"), CountryLookup::ByCodeKeep);
    // An unknown country code is emptied here, where the two layouts above keep it. House numbers
    // have no column in this map, so those values are stored as null.
    static const MemberLayout lips(Format::Lips, QStringLiteral("FDP LIPS"), QStringLiteral("import_bew_fdp"),
                                   letters({{m::MTGL_GESCHL, "G"},
                                            {m::MTGL_TITEL, "H"},
                                            {m::MTGL_VORNAME, "K"},
                                            {m::MTGL_NACHNAME, "L"},
                                            {m::MTGL_STAAT_SCHL, "M"},
                                            {m::MTGL_STRASSE, "R"},
                                            {m::MTGL_PLZ, "T"},
                                            {m::MTGL_ORT, "U"},
                                            {m::MTGL_TEL_P, "AD"},
                                            {m::MTGL_TEL_D, "AF"},
                                            {m::MTGL_FAX, "AG"},
                                            {m::MTGL_MAIL, "AI"},
                                            {m::MTGL_GEBDAT, "AM"},
                                            {m::MTGL_BERUF, "AL"}}),
                                   QStringLiteral("H"), QStringLiteral("F"),
                                   CountryLookup::ByCodeEmptyIfNone);
    // No country column is mapped and none is looked up, so the three country values are stored as
    // null.
    static const MemberLayout neutral(Format::Neutral, QStringLiteral("Neutrale Bewerberliste"),
                                      QStringLiteral("import_bew_neutral"),
                                      letters({{m::MTGL_GESCHL, "A"},
                                               {m::MTGL_TITEL, "B"},
                                               {m::MTGL_VORNAME, "C"},
                                               {m::MTGL_NACHNAME, "D"},
                                               {m::MTGL_NAME_ZUSATZ, "E"},
                                               {m::MTGL_STRASSE, "F"},
                                               {m::MTGL_HSNR, "G"},
                                               {m::MTGL_HSNR_ZUSATZ, "H"},
                                               {m::MTGL_PLZ, "I"},
                                               {m::MTGL_ORT, "J"},
                                               {m::MTGL_TEL_P, "K"},
                                               {m::MTGL_TEL_D, "L"},
                                               {m::MTGL_FAX, "M"},
                                               {m::MTGL_MAIL, "N"},
                                               {m::MTGL_GEBDAT, "O"},
                                               {m::MTGL_GEBORT, "P"},
                                               {m::MTGL_BERUF, "Q"},
                                               {m::MTGL_PARTEI_MITGL, "R"}}),
                                      QStringLiteral("M"), QStringLiteral("W"), CountryLookup::None);
    switch (format) {
    case Format::Mavis:
        return mavis;
    case Format::Zmd:
        return zmd;
    case Format::ZmdCsv:
        return zmdCsv;
    case Format::Lips:
        return lips;
    // Leaves the switch for the return below it, which also answers a format without a case: a new
    // format that is not added here would be read as the neutral list.
    case Format::Neutral:
        break;
    }
    return neutral;
}

std::optional<MemberLayout::Format> MemberLayout::byKind(const QString& kind)
{
    static const QHash<QString, Format> kinds{{QStringLiteral("mavis"), Format::Mavis},
                                              {QStringLiteral("zmd"), Format::Zmd},
                                              {QStringLiteral("zmd-csv"), Format::ZmdCsv},
                                              {QStringLiteral("lips"), Format::Lips},
                                              {QStringLiteral("neutral"), Format::Neutral}};
    const auto it = kinds.constFind(kind);
    // Names must match exactly, including case; an unknown one gives no format instead of a
    // default.
    if (it == kinds.constEnd())
        return std::nullopt;
    return *it;
}

QStringList MemberLayout::kinds()
{
    // Written out in a fixed order, which iterating the hash in byKind() would not give. A new
    // kind has to be added in both places.
    return {QStringLiteral("mavis"), QStringLiteral("zmd"), QStringLiteral("zmd-csv"), QStringLiteral("lips"),
            QStringLiteral("neutral")};
}

int MemberLayout::genderSource() const
{
    for (const Field& f : m_fields)
        if (f.column == m::MTGL_GESCHL)
            return f.source;
    // With no gender column, layoutProblem() would read source -1 as an empty text in each row and
    // let the file pass. Every map above has one.
    return -1;
}

int MemberLayout::width() const
{
    int widest = 0;
    // The entries need not be sorted, so all are compared: the LIPS map ends with AL (38) but its
    // widest column is AM, which gives 39.
    for (const Field& f : m_fields)
        widest = std::max(widest, f.source + 1);
    return widest;
}

QString MemberLayout::sourceName(int source) const
{
    if (m_format == Format::ZmdCsv)
        return QString::number(source + 1);
    QString name;
    // Letters are base 26 without a zero, hence the n - 1 in both places. Source 38 starts with n
    // = 39: 38 % 26 = 12 gives "M", 38 / 26 = 1 gives "A" in front, then n is 0 and the name is
    // "AM".
    for (int n = source + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}

QString MemberLayout::gender(const QString& imported) const
{
    // The exports write the values in one spelling; a list edited by hand may differ in case.
    const QString value = imported.trimmed();
    if (value.compare(m_male, Qt::CaseInsensitive) == 0)
        return QStringLiteral("m");
    if (value.compare(m_female, Qt::CaseInsensitive) == 0)
        return QStringLiteral("w");
    // A value that is neither of the two is passed on as it came, so an empty cell stays empty and
    // is stored as null.
    return imported;
}

QString MemberLayout::membership(const QString& imported) const
{
    // Unlike the gender, this text is compared with its case. Anything else, an empty cell
    // included, counts as no member.
    if (m_format == Format::Mavis)
        return imported.trimmed() == u"Ord.Mitglied" ? QStringLiteral("J") : QStringLiteral("N");
    return QStringLiteral("J");
}

QString MemberLayout::birthDate(const QString& imported) const
{
    // Only a date written yyyy-mm-dd is taken apart; anything else (an empty cell, a date the
    // export already wrote the German way) would otherwise come out as dots and digit fragments.
    if (m_format != Format::ZmdCsv || !isIsoDate(imported))
        return imported;
    // Positions are fixed by isIsoDate(): "1985-03-07" gives "07", "03" and "1985", so
    // "07.03.1985". A time after the date is dropped.
    return imported.mid(8, 2) + QLatin1Char('.') + imported.mid(5, 2) + QLatin1Char('.') + imported.left(4);
}

} // namespace orv::core
