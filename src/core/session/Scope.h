#pragma once

#include <QString>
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

SqlScope types(const Session& s);
SqlScope areas(const Session& s);
SqlScope trustees(const Session& s);
SqlScope candidates(const Session& s);
SqlScope assemblies(const Session& s);

} // namespace Scope
} // namespace orv::core
