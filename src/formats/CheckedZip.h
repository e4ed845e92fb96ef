#pragma once

#include <QByteArray>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

namespace orv::formats {

// A ZIP package opened with liborcus only after its directory passed our own check: liborcus
// allocates whatever sizes the directory claims, so a forged one would exhaust the memory.
// The package's bytes must outlive this object.
class CheckedZip
{
public:
    // Throws std::runtime_error with the German reason when the directory is refused.
    explicit CheckedZip(const QByteArray& package);

    const orcus::zip_archive& archive() const { return m_zip; }

private:
    orcus::zip_archive_stream_blob m_stream;
    orcus::zip_archive m_zip;
};

} // namespace orv::formats
