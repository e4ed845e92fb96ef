#pragma once

#include <QLocale>
#include <QTranslator>

namespace orv::ui {

// The program speaks German on any system, whatever the user's locale says: weekday and month
// names in calendars, number and date formats, and Qt's own buttons and dialogs ("Abbrechen",
// "Ja", "Nein", "Strg+S"). Lives as long as the application; ending it restores the system's ways.
class GermanLanguage
{
public:
    GermanLanguage();
    ~GermanLanguage();
    GermanLanguage(const GermanLanguage&) = delete;
    GermanLanguage& operator=(const GermanLanguage&) = delete;

private:
    QLocale m_previous;
    QTranslator m_qtTexts;
    bool m_installed = false;
};

} // namespace orv::ui
