/*
 * Switches Qt's default locale and built-in texts to German on construction and undoes both on
 * destruction.
 */
#include "ui/common/GermanLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace orv::ui {

GermanLanguage::GermanLanguage()
{
    const QLocale german(QLocale::German, QLocale::Germany);
    // m_previous was default-constructed before this body ran, so it already holds the earlier
    // default.
    QLocale::setDefault(german);
    if (m_qtTexts.load(german, QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_installed = QCoreApplication::installTranslator(&m_qtTexts);
}

GermanLanguage::~GermanLanguage()
{
    if (m_installed)
        QCoreApplication::removeTranslator(&m_qtTexts);
    QLocale::setDefault(m_previous);
}

} // namespace orv::ui
