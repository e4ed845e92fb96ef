#pragma once

#include "core/data/Sql.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Session;

// The trustees of a nomination (table vtp): one row per area, or per election type where there
// is no area, holding two or four trustees side by side. The four trustee screens differ in how
// many trustees they show, whether the row belongs to an area, and which keys saving writes.
class TrusteeService
{
public:
    enum class Form {
        Municipal,    // F_WVS_VTP_KW: two trustees of an area of a municipal election
        Constituency, // F_WVS_VTP_LW_4: four trustees of a state-parliament constituency
        Direct,       // F_WVS_VTP_DW: two trustees of a direct election or of a territory nomination
        StateList,    // f_vtp_lwvs_4: four trustees of the state list
    };

    TrusteeService(DataModule& dm, Session& session, Form form);

    static int persons(Form form);
    static bool byArea(Form form) { return form == Form::Municipal || form == Form::Constituency; }
    // The columns of trustee `person` (1 to 4) that a take-over copies.
    static QStringList personColumns(int person);
    // "Herr" gives "m" and "Herrn", "Frau" gives "w" and "Frau"; any other salutation leaves the
    // derived columns as they are.
    static void deriveSalutations(Row& values, int persons);

    // The active areas of an election type, in list order.
    std::vector<Row> areasOf(const QVariant& waNr) const;
    // The trustee row of the current election type and, on the area forms, of the area `wkNr`.
    std::optional<Row> trustees(const QString& wkNr) const;
    // Saves a new (key null) or changed row with its keys and derived columns; returns its key.
    QVariant save(const QVariant& key, Row values, const QString& wkNr);
    void remove(const QVariant& key);

    // Copies the trustees of another election type (and area) into a new row of the target type
    // and area, in one transaction; the new row's key, or null when the source has no trustees.
    QVariant copy(const QVariant& sourceWaNr, const QString& sourceWkNr, const QVariant& targetWaNr,
                  const QString& targetWkNr);

private:
    // The condition that finds the rows of type `waNr` (and area `wkNr`) for this form.
    std::pair<QString, QVariantList> scope(const QVariant& waNr, const QString& wkNr) const;
    bool territory() const;

    DataModule& m_dm;
    Session& m_session;
    Form m_form;
};

} // namespace orv::core
