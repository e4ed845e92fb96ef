/*
 * Wraps the kainjow mustache library: the constructor parses once, and render converts the Qt
 * values to the library's data tree and fills the parsed template. A parse fault becomes a line
 * number and a German reason. A non-empty m_error is what marks the template invalid, so render
 * checks it first.
 */
#include "formats/MustacheTemplate.h"

#include <QRegularExpression>

#include <algorithm>
#include <kainjow/mustache.hpp>

namespace orv::formats {

namespace {

using Data = kainjow::mustache::data;

// Recurses through nested maps and lists. The match is on the exact type id; types not listed go
// through toString(), and a null one among them becomes an empty string.
Data toData(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QVariantMap: {
        Data object{Data::type::object};
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.set(it.key().toStdString(), toData(it.value()));
        return object;
    }
    case QMetaType::QVariantList: {
        Data list{Data::type::list};
        for (const QVariant& item : value.toList())
            list.push_back(toData(item));
        return list;
    }
    case QMetaType::Bool:
        return value.toBool() ? Data{Data::type::bool_true} : Data{Data::type::bool_false};
    default:
        return Data{value.isNull() ? std::string() : value.toString().toStdString()};
    }
}

// The library reports a fault as an English sentence ending in a byte offset; the user of a
// template needs the line and a German reason.
QString germanReason(const QString& english)
{
    // Matches messages such as: Unclosed section "list" at 57.
    static const QRegularExpression named(QStringLiteral("^(Unopened|Unclosed) section \"(.*)\" at \\d+$"));
    if (const auto m = named.match(english); m.hasMatch()) {
        return m.captured(1) == QLatin1String("Unopened")
                   ? QStringLiteral("Der Abschnitt \"%1\" wird geschlossen, aber nicht geöffnet.")
                         .arg(m.captured(2))
                   : QStringLiteral("Der Abschnitt \"%1\" wird nicht geschlossen.").arg(m.captured(2));
    }
    if (english.startsWith(QLatin1String("Unclosed tag")))
        return QStringLiteral("Ein Feld \"{{\" wird nicht mit \"}}\" geschlossen.");
    if (english.startsWith(QLatin1String("Invalid set delimiter")))
        return QStringLiteral("Die Angabe neuer Feldzeichen ist ungültig.");
    // An unknown message passes through untranslated, so the fault is still reported.
    return english;
}

} // namespace

// Keeps the library's types out of the header; copies of a MustacheTemplate share one parsed
// instance.
struct MustacheTemplate::Parsed
{
    explicit Parsed(const std::string& text) : tmpl(text) {}
    kainjow::mustache::mustache tmpl;
};

MustacheTemplate::MustacheTemplate(const QString& text)
{
    const std::string bytes = text.toStdString();
    m_parsed = std::make_shared<Parsed>(bytes);
    if (m_parsed->tmpl.is_valid())
        return;
    const QString english = QString::fromStdString(m_parsed->tmpl.error_message());
    static const QRegularExpression offset(QStringLiteral(" at (\\d+)$"));
    const auto m = offset.match(english);
    const auto at = m.hasMatch() ? std::min<std::size_t>(m.captured(1).toULongLong(), bytes.size()) : 0;
    m_errorLine =
        1 + static_cast<int>(std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n'));
    m_error = germanReason(english);
}

QString MustacheTemplate::render(const QVariantMap& data) const
{
    if (!isValid())
        return {};
    return QString::fromStdString(m_parsed->tmpl.render(toData(data)));
}

} // namespace orv::formats
