#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstring>

namespace orv::core {

// Copies bytes to `used` in a buffer that keeps many short texts end to end, advances `used` and
// returns where they begin. The buffer runs ahead of what it holds and doubles when it runs out;
// the owner cuts it to `used` once it is filled. QByteArray::append, one short text at a time,
// took most of the time of reading a list of 100,000 rows.
inline qsizetype appendBytes(QByteArray& buffer, qsizetype& used, QByteArrayView bytes)
{
    const qsizetype at = used;
    if (at + bytes.size() > buffer.size())
        buffer.resize(std::max<qsizetype>(2 * buffer.size(), at + bytes.size() + 4096));
    if (!bytes.isEmpty())
        std::memcpy(buffer.data() + at, bytes.data(), std::size_t(bytes.size()));
    used += bytes.size();
    return at;
}

} // namespace orv::core
