#pragma once

#include <QString>
#include <QVariant>

#include <memory>

namespace orv::formats {

// A text template with Mustache tags ({{name}}, {{#list}}...{{/list}}, {{{raw}}}), filled from
// nested Qt values: a QVariantMap is an object, a QVariantList a list, a bool decides a section,
// everything else is shown as its text. Values are HTML-escaped unless taken with {{{ }}}, because
// our templates are HTML.
class MustacheTemplate
{
public:
    // Parses the template. On a fault, isValid() is false and errorLine()/errorString() say where
    // and what, in German.
    explicit MustacheTemplate(const QString& text);

    bool isValid() const { return m_error.isEmpty(); }
    int errorLine() const { return m_errorLine; }
    const QString& errorString() const { return m_error; }

    // Fills the template; an empty string when the template is not valid.
    QString render(const QVariantMap& data) const;

private:
    struct Parsed;
    std::shared_ptr<Parsed> m_parsed;
    QString m_error;
    int m_errorLine = 0;
};

} // namespace orv::formats
