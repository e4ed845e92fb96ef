#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace orv::formats {

// Fills the named text fields of a blank fillable PDF and draws their appearance, so that the
// filled form looks the same in every viewer and prints without one that understands form data.
class PdfFormFiller
{
public:
    using Fields = QList<QPair<QString, QString>>;

    struct Result
    {
        bool ok = false;
        QString error;
        // Field name -> the characters of its value that the field's font cannot draw, each once,
        // in order of appearance. The field keeps its full value; only the drawing lacks them.
        QMap<QString, QString> unprintable;
        // Names given for which the form has no text field; they are skipped.
        QStringList missingFields;
    };

    // Writes the filled copy to outPath completely or not at all; the blank stays untouched.
    static Result fill(const QString& blankPath, const QString& outPath, const Fields& fields);
};

} // namespace orv::formats
