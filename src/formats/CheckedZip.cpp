/*
 * Passes the package bytes through the directory check before the archive stream sees them, so a
 * refusal throws before any member is built.
 */
#include "formats/CheckedZip.h"

#include "formats/ZipDirectory.h"

#include <stdexcept>

namespace orv::formats {

namespace {

const QByteArray& checked(const QByteArray& package)
{
    if (const QString refusal = ZipDirectory::refusal(package); !refusal.isEmpty())
        throw std::runtime_error(refusal.toStdString());
    return package;
}

} // namespace

// m_stream must stay declared before m_zip, which is handed its address.
CheckedZip::CheckedZip(const QByteArray& package)
    : m_stream(reinterpret_cast<const uint8_t*>(checked(package).constData()),
               static_cast<std::size_t>(package.size())),
      m_zip(&m_stream)
{
    m_zip.load();
}

} // namespace orv::formats
