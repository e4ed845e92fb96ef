#pragma once

#include "core/data/Sql.h"

#include <optional>

namespace orv::core {

class DataModule;
class Session;

// The rows the program currently stands on, read fresh from the tables.
namespace CurrentSelection {

std::optional<Row> organisation(const DataModule& dm, const Session& session);
std::optional<Row> electionType(const DataModule& dm, const Session& session);
// The status line of the master-data screens: organisation and active election type
// (mandant.auswahl + " - " + wahlart_bez + "/" + wahlgeb_bez).
QString screenStatusLine(const DataModule& dm, const Session& session);

// A record screen's list decides which row the program stands on: the organisation screen on
// closing, the area screen while its list moves.
void standOnOrganisation(Session& session, const QVariant& md_nr);
void standOnArea(Session& session, const QString& wk_nr);
// After a switch of election or type the program stands on the first active area of the current
// type by rank, so the area-linked candidates, trustees and assemblies show that area's rows.
void standOnFirstArea(const DataModule& dm, Session& session);

} // namespace CurrentSelection
} // namespace orv::core
