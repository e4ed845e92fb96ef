#pragma once

#include "core/data/Sql.h"

#include <optional>

namespace orv::core {

class DataModule;
class Session;

// What a report template can read besides its main data. Rows become Mustache values in which
// every column answers to its schema name and to that name in upper and in lower case, so a
// template written as [frx_wahlart."WAHLART_BEZ"] and one written in lower case both find it.
namespace ReportData {

QVariantMap object(const std::optional<Row>& row);
// A list of rows in which the first and the last row say so (`_first`, `_last`), so that a
// template that gives each row a page of its own ends without an empty page.
QVariantList list(const std::vector<Row>& rows);
void markEnds(QVariantList& rows);

// The candidates of the current area in list order; for a direct election (no areas) those of
// the current election type, for a nomination for the whole territory those under "WG".
std::vector<Row> candidateSet(const DataModule& dm, const Session& session);

// The datasets of the current selection: frx_wahlen, frx_wahlart, frx_wahlbereich, frx_vtp,
// frx_vers, frx_stamm, frx_mandant, frx_user (current rows) and frx_bew (the candidate set).
QVariantMap currentRows(const DataModule& dm, const Session& session);

// The whole tables frx_export_bew (the last transfer export's candidates) and frx_mitglieder (the
// imported member list), each added only when the template names it; empty lists until the
// tables have been built.
void addWholeTables(const DataModule& dm, const QString& templateText, QVariantMap& data);

} // namespace ReportData
} // namespace orv::core
