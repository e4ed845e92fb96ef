#pragma once

#include <QElapsedTimer>
#include <QString>

namespace orv::core {

// The transfer rate between two progress events of a download, as "%.2f KB/s" (bytes per
// millisecond, which is near enough kilobytes per second); empty while no time has passed.
class TransferRate
{
public:
    TransferRate();
    QString next(qint64 received);

private:
    QElapsedTimer m_clock;
    qint64 m_lastMs = 0;
    qint64 m_lastBytes = 0;
};

} // namespace orv::core
