#pragma once

#include <QSqlDatabase>
#include <QString>

namespace orv::core {

// A private connection to a database file beside the four shared ones, removed again when it
// goes out of scope. error() holds the driver's text when the file could not be opened.
class ScratchDb
{
public:
    enum class Use { Existing, NewFile, ReadOnly };
    explicit ScratchDb(const QString& file, Use use = Use::Existing);
    ~ScratchDb();
    ScratchDb(const ScratchDb&) = delete;
    ScratchDb& operator=(const ScratchDb&) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    const QString& error() const { return m_error; }

private:
    QString m_name;
    QString m_error;
};

} // namespace orv::core
