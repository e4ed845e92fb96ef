#include "formats/MustacheTemplate.h"

#include <QVariantList>
#include <QVariantMap>
#include <cstdint>

// Parses any text as a report template and fills a valid one from a small nested data set, so
// that sections, inverted sections, lists and escaping all run on the damaged structure.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const orv::formats::MustacheTemplate tpl(text);
    if (!tpl.isValid()) {
        if (tpl.errorString().isEmpty() || !tpl.render({}).isEmpty())
            __builtin_trap();
        return 0;
    }
    QVariantMap person{{QStringLiteral("name"), QStringLiteral("<Müller & Söhne>")},
                       {QStringLiteral("nr"), 7},
                       {QStringLiteral("aktiv"), true}};
    QVariantList people{person, QVariantMap{{QStringLiteral("name"), QString()}}};
    QVariantMap root{{QStringLiteral("titel"), QStringLiteral("Liste")},
                     {QStringLiteral("leer"), QVariantList()},
                     {QStringLiteral("nein"), false},
                     {QStringLiteral("personen"), people},
                     {QStringLiteral("person"), person}};
    tpl.render(root);
    return 0;
}
