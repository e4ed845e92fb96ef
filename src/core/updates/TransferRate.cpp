/*
 * Measures each rate against the previous call that returned one, starting from the object's
 * construction.
 */
#include "core/updates/TransferRate.h"

namespace orv::core {

TransferRate::TransferRate()
{
    m_clock.start();
}

QString TransferRate::next(qint64 received)
{
    const qint64 now = m_clock.elapsed();
    // Avoids dividing by zero; the stored values stay untouched, so these bytes count towards the
    // next rate.
    if (now == m_lastMs)
        return {};
    // 500000 bytes in 250 ms give "2000.00 KB/s".
    const double rate = static_cast<double>(received - m_lastBytes) / static_cast<double>(now - m_lastMs);
    m_lastMs = now;
    m_lastBytes = received;
    return QString::asprintf("%.2f KB/s", rate);
}

} // namespace orv::core
