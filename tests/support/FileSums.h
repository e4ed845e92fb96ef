#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace orv::test {

// Every file under `home` (or those matching `nameFilters`) by its relative path, with its
// contents' hash, so that any change shows.
QMap<QString, QByteArray> fileSums(const QString& home, const QStringList& nameFilters = {});

} // namespace orv::test
