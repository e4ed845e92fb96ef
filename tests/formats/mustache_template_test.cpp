/*
 * Checks MustacheTemplate from parsing to rendered text. A template is parsed on construction,
 * which decides isValid(), and render() then fills it from a map. The first test renders one valid
 * template with two sets of data, the second feeds broken templates and expects a line number, a
 * German reason and no output.
 */
#include "formats/MustacheTemplate.h"

#include <gtest/gtest.h>

using orv::formats::MustacheTemplate;

TEST(MustacheTemplate, FillsObjectsListsAndSectionsAndEscapesHtml)
{
    const MustacheTemplate tmpl(
        QStringLiteral("<h1>{{frx_wahlart.WAHLART_BEZ}}</h1>"
                       "{{#frx_export}}<p>{{bew_nr}}. {{bew_nachname}}</p>{{/frx_export}}"
                       "{{^frx_export}}<p>keine</p>{{/frx_export}}"
                       "{{#mitglied}}M{{/mitglied}}{{{roh}}}"));
    ASSERT_TRUE(tmpl.isValid());
    QVariantMap type{{"WAHLART_BEZ", "Rat & Kreistag"}};
    QVariantList rows{QVariantMap{{"bew_nr", "1"}, {"bew_nachname", "Kaiser <Dr.>"}},
                      QVariantMap{{"bew_nr", 2}, {"bew_nachname", "Müller"}}};
    // The numbers come once as text and once as an int, and both must print alike. Double braces
    // escape "&" and "<", while the triple braces around roh let its tags through.
    EXPECT_EQ(
        tmpl.render({{"frx_wahlart", type}, {"frx_export", rows}, {"mitglied", true}, {"roh", "<b>x</b>"}}),
        "<h1>Rat &amp; Kreistag</h1><p>1. Kaiser &lt;Dr.&gt;</p><p>2. Müller</p>M<b>x</b>");
    // Names absent from the map, such as frx_wahlart and roh, render as nothing, and the empty
    // list selects the inverted section.
    EXPECT_EQ(tmpl.render({{"frx_export", QVariantList{}}, {"mitglied", false}}), "<h1></h1><p>keine</p>");
}

TEST(MustacheTemplate, FaultsNameTheLineAndTheReasonInGerman)
{
    struct Case
    {
        const char* text;
        int line;
        const char* reason;
    };
    const Case cases[] = {
        {"a\nb\n{{#liste}}\nx", 3, "Der Abschnitt \"liste\" wird nicht geschlossen."},
        {"a\n\n\nb{{/liste}}", 4, "Der Abschnitt \"liste\" wird geschlossen, aber nicht geöffnet."},
        {"Zeile 1\nÄrger {{name", 2, "Ein Feld \"{{\" wird nicht mit \"}}\" geschlossen."},
        {"{{=<% %> x=}}", 1, "Die Angabe neuer Feldzeichen ist ungültig."},
    };
    for (const Case& c : cases) {
        const MustacheTemplate tmpl(QString::fromUtf8(c.text));
        EXPECT_FALSE(tmpl.isValid()) << c.text;
        EXPECT_EQ(tmpl.errorLine(), c.line) << c.text;
        EXPECT_EQ(tmpl.errorString(), QString::fromUtf8(c.reason)) << c.text;
        EXPECT_TRUE(tmpl.render({{"name", "x"}}).isEmpty());
    }
}
