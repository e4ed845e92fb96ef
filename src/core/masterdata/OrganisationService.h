#pragma once

#include "core/data/Sql.h"

#include <optional>
#include <vector>

namespace orv::core {

class DataModule;
class Session;

// The party's local organisations (table mandant): list, save with the derived columns, and the
// deletion of an organisation with its election data of the current election.
class OrganisationService
{
public:
    struct Choice
    {
        QVariant md_nr;
        QString auswahl;
    };

    OrganisationService(const DataModule& dm, Session& session);

    // The list, sorted by its text as German readers expect.
    std::vector<Choice> choices() const;
    // Keys in stored order, which is what a position in the table refers to.
    QVariantList keysInStoredOrder() const;
    std::optional<Row> row(const QVariant& md_nr) const;

    // md_nr_txt, AUSWAHL and AGS_REGIONAL from the row's own values.
    static void derive(Row& values);
    // Saves a new row (null key) or changes one; returns its key. While the program stands on no
    // organisation, a new one becomes the current one, so what is entered next belongs to it.
    QVariant save(const QVariant& md_nr, Row values) const;

    // Deletes the organisation: first its share of the current election (NominationCascade),
    // then the organisation row.
    void remove(const QVariant& md_nr) const;

private:
    const DataModule& m_dm;
    Session& m_session;
};

} // namespace orv::core
