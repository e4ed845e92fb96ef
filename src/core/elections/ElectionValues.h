#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

namespace orv::core {

// The columns of an election that follow from its kind, its state and its date.
namespace ElectionValues {

struct Kind
{
    QString caption; // wahl_bez, e.g. "KOMMUNALWAHL"
    QString code;    // wa_nr
};

// The kinds in the order the kind choice lists them.
const std::vector<Kind>& kinds();
// Position of a stored kind code in kinds(), -1 when it is none of them.
int itemForCode(const QString& wa_nr);

// wa_pfad_d, wa_pfad_p, wa_pfad_r, wa_pfad_im, wa_pfad_ex for the kind at `item` in the state
// `blNr`; all empty for the European election, for an unknown state of a state-bound kind and
// when no kind is chosen.
QStringList folders(int item, const QString& blNr);

struct DateColumns
{
    QString wahldatum_dat; // "dd.mm.yy"
    QString wahldatum;     // "5. März 2023"
    QString wahljahr;      // "2023"
};
DateColumns dateColumns(const QDate& date);
// The date a stored "dd.mm.yy" stands for (invalid when empty or malformed).
QDate parseShortDate(const QString& wahldatum_dat);

} // namespace ElectionValues
} // namespace orv::core
