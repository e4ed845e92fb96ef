/*
 * Supplies the time through an interface; today() derives from now(), so an implementation
 * overrides only one method.
 */
#pragma once

#include <QDateTime>

namespace orv::core {

class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

} // namespace orv::core
