/*
 * Loads Qt's Japanese translator when first needed and tracks whether it is installed, so it is
 * never installed twice in a row.
 */
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace torvex {

void QtTranslation::Use(res::Language language) {
    const bool japanese = language == res::Language::Japanese;
    // After a failed load, the next call for Japanese tries again.
    if (japanese && !m_loaded)
        m_loaded = m_japanese.load(QStringLiteral("qtbase_ja"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (japanese && m_loaded && !m_installed)
        m_installed = QCoreApplication::installTranslator(&m_japanese);
    else if (!japanese && m_installed)
        m_installed = !QCoreApplication::removeTranslator(&m_japanese);
}

}  // namespace torvex
