#include "formats/ZipDirectory.h"

#include <QtEndian>

#include <cstdint>

namespace orv::formats {

namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::uint64_t kEndSize = 22;
constexpr std::uint64_t kCentralSize = 46;
constexpr std::uint64_t kLocalSize = 30;
constexpr std::uint64_t kMaxCommentSize = 0xFFFF;

// A workbook's largest part, its biggest sheet, stays far below these even with a million rows.
constexpr std::uint64_t kMaxEntrySize = 512ull << 20;
constexpr std::uint64_t kMaxTotalSize = 1024ull << 20;
// Deflate cannot pack better than about 1032:1, and real XML stays far below 100:1; an entry
// above that ratio is a forged size or a zip bomb. Small entries are exempt: a few megabytes
// are harmless whatever they claim.
constexpr std::uint64_t kMaxRatio = 1000;
constexpr std::uint64_t kRatioFreeSize = 4ull << 20;

QString damaged()
{
    return QStringLiteral("Das ZIP-Archiv ist beschädigt oder abgeschnitten.");
}

// ZIP64 marks its records by saturated values in the ordinary fields; liborcus would take them at
// face value.
QString zip64()
{
    return QStringLiteral("Das ZIP-Archiv ist im Format ZIP64 gespeichert, das nicht unterstützt wird.");
}

class Bytes
{
public:
    explicit Bytes(const QByteArray& bytes) : m_bytes(bytes) {}

    std::uint64_t size() const { return static_cast<std::uint64_t>(m_bytes.size()); }
    bool has(std::uint64_t at, std::uint64_t count) const { return at <= size() && count <= size() - at; }
    std::uint16_t u16(std::uint64_t at) const { return qFromLittleEndian<quint16>(m_bytes.constData() + at); }
    std::uint32_t u32(std::uint64_t at) const { return qFromLittleEndian<quint32>(m_bytes.constData() + at); }
    QString name(std::uint64_t at, std::uint16_t length) const
    {
        return QString::fromUtf8(m_bytes.constData() + at, static_cast<qsizetype>(length));
    }

private:
    const QByteArray& m_bytes;
};

} // namespace

QString ZipDirectory::refusal(const QByteArray& archive)
{
    const Bytes bytes(archive);
    // The end record sits behind the directory, followed only by its comment; like liborcus, take
    // the last one found from the end.
    if (bytes.size() < kEndSize)
        return damaged();
    const std::uint64_t lowest =
        bytes.size() > kEndSize + kMaxCommentSize ? bytes.size() - kEndSize - kMaxCommentSize : 0;
    std::uint64_t endAt = bytes.size() - kEndSize;
    while (bytes.u32(endAt) != kEndSignature) {
        if (endAt == lowest)
            return damaged();
        --endAt;
    }
    const std::uint16_t disk = bytes.u16(endAt + 4);
    const std::uint16_t directoryDisk = bytes.u16(endAt + 6);
    const std::uint16_t entriesOnDisk = bytes.u16(endAt + 8);
    const std::uint16_t entries = bytes.u16(endAt + 10);
    const std::uint32_t directorySize = bytes.u32(endAt + 12);
    const std::uint32_t directoryOffset = bytes.u32(endAt + 16);
    if (entries == 0xFFFF || directorySize == 0xFFFFFFFF || directoryOffset == 0xFFFFFFFF)
        return zip64();
    if (disk != 0 || directoryDisk != 0 || entriesOnDisk != entries ||
        static_cast<std::uint64_t>(directoryOffset) + directorySize > endAt)
        return damaged();

    const std::uint64_t directoryEnd = static_cast<std::uint64_t>(directoryOffset) + directorySize;
    std::uint64_t at = directoryOffset;
    std::uint64_t total = 0;
    for (int entry = 0; entry < entries; ++entry) {
        if (at + kCentralSize > directoryEnd || bytes.u32(at) != kCentralSignature)
            return damaged();
        const std::uint32_t packed = bytes.u32(at + 20);
        const std::uint32_t size = bytes.u32(at + 24);
        const std::uint16_t nameLength = bytes.u16(at + 28);
        const std::uint64_t recordSize =
            kCentralSize + nameLength + bytes.u16(at + 30) + static_cast<std::uint64_t>(bytes.u16(at + 32));
        const std::uint32_t localOffset = bytes.u32(at + 42);
        if (at + recordSize > directoryEnd)
            return damaged();
        if (packed == 0xFFFFFFFF || size == 0xFFFFFFFF || localOffset == 0xFFFFFFFF)
            return zip64();
        // The entry's data must lie between its local header and the directory.
        if (!bytes.has(localOffset, kLocalSize) || bytes.u32(localOffset) != kLocalSignature)
            return damaged();
        const std::uint64_t dataAt = localOffset + kLocalSize + bytes.u16(localOffset + 26) +
                                     static_cast<std::uint64_t>(bytes.u16(localOffset + 28));
        if (dataAt + packed > directoryOffset)
            return damaged();

        const QString name = bytes.name(at + kCentralSize, nameLength);
        if (size > kMaxEntrySize)
            return QStringLiteral(
                       "Der Eintrag „%1“ des ZIP-Archivs wäre entpackt größer als 512 MB; so große "
                       "Arbeitsmappen werden nicht gelesen.")
                .arg(name);
        if (size > kRatioFreeSize && size > kMaxRatio * packed)
            return QStringLiteral(
                       "Der Eintrag „%1“ des ZIP-Archivs wäre entpackt mehr als 1000-mal so groß wie "
                       "gepackt; eine solche Datei wird zum Schutz vor ZIP-Bomben nicht gelesen.")
                .arg(name);
        total += size;
        if (total > kMaxTotalSize)
            return QStringLiteral(
                "Das ZIP-Archiv wäre entpackt größer als 1024 MB; so große Arbeitsmappen werden "
                "nicht gelesen.");
        at += recordSize;
    }
    // Every byte of the directory belongs to one of the entries the end record counts.
    if (at != directoryEnd)
        return damaged();
    return {};
}

} // namespace orv::formats
