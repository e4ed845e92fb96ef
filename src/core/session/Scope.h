#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace orv::core {

class Session;

// A condition with its bound values and an order, ready for TableRepository::rows().
struct SqlScope
{
    QString where;
    QVariantList binds;
    QString orderBy;
};

// What each election table shows for the current state: the election types of the current
// election (and organisation filter), and the areas, trustees, candidates and assembly rows as
// the current links tie them to the current type or area.
namespace Scope {

// The election types of one election that belong to one organisation; the organisation's key is
// compared as text, as it is stored.
SqlScope typesOf(const QString& wstNr, const QVariant& mdNr);
// The types of the current election, of the organisation the type list is filtered by, if any.
SqlScope types(const Session& s);
SqlScope areas(const Session& s);
SqlScope trustees(const Session& s);
SqlScope candidates(const Session& s);
SqlScope assemblies(const Session& s);

} // namespace Scope
} // namespace orv::core
