#pragma once

#include <QHash>
#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace orv::core {

// The five member-list layouts the party offices receive from the member administrations, with
// where each member column stands in the file and how the imported values are turned into ours.
class MemberLayout
{
public:
    enum class Format { Mavis, Zmd, ZmdCsv, Lips, Neutral };

    // How the country columns are filled from `staat`.
    enum class CountryLookup {
        None,
        ByMavisName,      // staat_mavis = imported MTGL_STAAT; not found: all three emptied
        ByCodeKeep,       // staat_kennz = imported MTGL_STAAT_SCHL; not found: kept as imported
        ByCodeEmptyIfNone // staat_kennz = imported MTGL_STAAT_SCHL; not found: all three emptied
    };

    struct Field
    {
        QLatin1String column; // mitglieder column
        int source;           // column of the file, from 0 ("A" and field 1 are 0)
    };

    static const MemberLayout& of(Format format);
    // The name the headless import knows the format by: mavis, zmd, zmd-csv, lips, neutral.
    static std::optional<Format> byKind(const QString& kind);
    static QStringList kinds();

    Format format() const { return m_format; }
    // The member administration as the user knows it, for messages ("SPD MAVIS").
    const QString& title() const { return m_title; }
    // The purpose code with which the import file chooser is opened.
    const QString& aufruf() const { return m_aufruf; }
    const QList<Field>& fields() const { return m_fields; }
    // Where the gender stands, and the two values the file writes for men and women.
    int genderSource() const;
    const QString& male() const { return m_male; }
    const QString& female() const { return m_female; }
    CountryLookup countryLookup() const { return m_country; }
    // The widest column the layout reads, counted from 1.
    int width() const;
    // Spreadsheet column name ("A", "AM") or CSV field number ("11") of a source column.
    QString sourceName(int source) const;

    // The conversions of one imported row, given as column -> text. Gender and membership.
    QString gender(const QString& imported) const;
    QString membership(const QString& imported) const;
    // The date of birth: the CSV export writes yyyy-mm-dd, the others dd.mm.yyyy already.
    QString birthDate(const QString& imported) const;

private:
    MemberLayout(Format format, QString title, QString aufruf, QList<Field> fields, QString male,
                 QString female, CountryLookup country);

    Format m_format;
    QString m_title;
    QString m_aufruf;
    QList<Field> m_fields;
    QString m_male;
    QString m_female;
    CountryLookup m_country;
};

} // namespace orv::core
