#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace orv::core {

// Appends bytes to a buffer that keeps many short texts end to end, and returns where they
// begin. The room doubles when it runs out: QByteArray::append, one short text at a time, took
// most of the time of reading a list of 100,000 rows.
inline qsizetype appendBytes(QByteArray& buffer, QByteArrayView bytes)
{
    const qsizetype at = buffer.size();
    if (buffer.capacity() < at + bytes.size())
        buffer.reserve(std::max<qsizetype>(2 * buffer.capacity(), at + bytes.size() + 4096));
    buffer.resize(at + bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(buffer.data() + at, bytes.data(), std::size_t(bytes.size()));
    return at;
}

} // namespace orv::core
