#pragma once

#include "core/data/Sql.h"

#include <QString>
#include <QVariant>

namespace orv::core {

class DataModule;
class Session;

// Taking a member over from the member list: how the take-over block of the member screen looks
// for the current election, and the take-over as first or second trustee of the current
// election type.
class MemberTakeOver
{
public:
    // The area choice and the three take-over buttons.
    struct Block
    {
        bool areaVisible = true;
        bool areaEnabled = true;
        bool buttonsEnabled = true;
    };
    static Block block(const QString& akt_wahl_nr, const QString& akt_wahlbereich, bool areasExist,
                       const QString& akt_wvs_art);

    MemberTakeOver(DataModule& dm, const Session& session);

    // The member (mitglieder.id) becomes trustee 1 or 2 of the current election type, in the
    // trustee row of the chosen area (WK_NR), of the whole territory, or of the type; the row is
    // created when there is none, otherwise that trustee's data are overwritten. Returns an empty
    // string on success, else the message for the user.
    QString toTrustee(int trustee, const QVariant& memberId, const QString& areaWkNr);

    static QString doneMessage() { return QStringLiteral("Datensatz erfolgreich übernommen!"); }

private:
    DataModule& m_dm;
    const Session& m_session;
};

} // namespace orv::core
