#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>

namespace Marbellan {

static QString catalogueFile(const QString &language)
{
    return TranslationsResource + QStringLiteral("/marbellan_") + language + QStringLiteral(".qm");
}

std::optional<QString> CatalogueLanguage(const QString &uiLanguage)
{
    const QLocale locale(uiLanguage);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return QString();
    // The full name first, so Brazilian Portuguese finds its own catalogue.
    const QString full = locale.name();
    if (QFile::exists(catalogueFile(full)))
        return full;
    const QString bare = full.section(u'_', 0, 0);
    if (QFile::exists(catalogueFile(bare)))
        return bare;
    return std::nullopt;
}

Translations::Translations(const QStringList &uiLanguages)
{
    // The first language with a catalogue wins; English before it means English.
    for (const QString &uiLanguage : uiLanguages) {
        if (const std::optional<QString> language = CatalogueLanguage(uiLanguage)) {
            if (!language->isEmpty())
                install(*language);
            return;
        }
    }
}

Translations::~Translations()
{
    if (m_game)
        QCoreApplication::removeTranslator(m_game.get());
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
}

void Translations::install(const QString &language)
{
    auto game = std::make_unique<QTranslator>();
    if (!game->load(catalogueFile(language)))
        return;
    m_language = language;
    m_game = std::move(game);
    QCoreApplication::installTranslator(m_game.get());
    // Qt's own dialogs and buttons in the same language, where Qt's catalogue is installed.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        m_qt = std::move(qt);
        QCoreApplication::installTranslator(m_qt.get());
    }
}

} // namespace Marbellan
