/*
 * Turns an election's kind, state and date into the texts stored with it, using fixed tables and
 * no database or session. A kind travels as its position in kinds(), which itemForCode() finds
 * from a stored code and folders() takes as input. dateColumns() and parseShortDate() convert
 * between a date and its stored forms.
 */
#include "core/elections/ElectionValues.h"

namespace orv::core::ElectionValues {

const std::vector<Kind>& kinds()
{
    // folders() tests positions 0, 1 and 2 directly, so reordering this list would give kinds the
    // wrong folders.
    static const std::vector<Kind> list{{QStringLiteral("KOMMUNALWAHL"), QStringLiteral("4")},
                                        {QStringLiteral("LANDTAGSWAHL"), QStringLiteral("3")},
                                        {QStringLiteral("BUNDESTAGSWAHL"), QStringLiteral("1")},
                                        {QStringLiteral("EUROPAWAHL"), QStringLiteral("2")}};
    return list;
}

int itemForCode(const QString& wa_nr)
{
    const auto& list = kinds();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].code == wa_nr)
            return static_cast<int>(i);
    return -1;
}

QStringList folders(int item, const QString& blNr)
{
    // An unlisted state number leaves the prefix empty.
    QString prefix;
    if (blNr == QLatin1String("1"))
        prefix = QStringLiteral("NDS");
    else if (blNr == QLatin1String("2"))
        prefix = QStringLiteral("LSA");
    else if (blNr == QLatin1String("3"))
        prefix = QStringLiteral("BB");

    // Item 0 in state 1 gives the stem NDS\KW\0 and thus NDS\KW\0\DAT as the first folder.
    QString stem;
    if (item == 0 && !prefix.isEmpty())
        stem = prefix + QStringLiteral("\\KW\\0");
    else if (item == 1 && !prefix.isEmpty())
        stem = prefix + QStringLiteral("\\LW\\0");
    else if (item == 2)
        // Federal elections share one folder set whatever the state.
        stem = QStringLiteral("BW\\0");

    // The list has five entries in this order even when all are empty, because callers index it
    // from 0 to 4.
    QStringList result;
    for (const char* sub : {"DAT", "PDF", "REP", "IMPORT", "EXPORT"})
        result << (stem.isEmpty() ? QString() : stem + QLatin1Char('\\') + QLatin1String(sub));
    return result;
}

DateColumns dateColumns(const QDate& date)
{
    // Spelt out here: the printed forms want German month names whatever the system locale is.
    static const QStringList months{
        QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
        QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
        QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};
    // An invalid date yields three empty texts; its month could not index the list below.
    if (!date.isValid())
        return {};
    // 5 March 2023 becomes 05.03.23, 5. März 2023 and 2023.
    const QString year = QString::number(date.year()).rightJustified(4, QLatin1Char('0'));
    return {date.toString(QStringLiteral("dd.MM.yy")),
            QStringLiteral("%1. %2 %3").arg(date.day()).arg(months.at(date.month() - 1), year), year};
}

QDate parseShortDate(const QString& wahldatum_dat)
{
    // 05.03.23 is first read as 1923 and then moved to 2023.
    const QDate date = QDate::fromString(wahldatum_dat, QStringLiteral("dd.MM.yy"));
    // Two-digit years mean this century; Qt would put them in the 1900s.
    return date.isValid() ? date.addYears(100) : date;
}

} // namespace orv::core::ElectionValues
