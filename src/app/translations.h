#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <optional>

namespace Marbellan {

// The game's catalogue and Qt's own for the player's language, installed while
// this lives. English is the language of the sources: it installs nothing.
class Translations
{
public:
    // uiLanguages in order of preference, as QLocale::uiLanguages() gives them.
    explicit Translations(const QStringList &uiLanguages);
    ~Translations();

    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;

    // The catalogue's language ("de", "pt_BR"), or "" when the sources' English stands.
    QString language() const { return m_language; }

private:
    void install(const QString &language);

    QString m_language;
    std::unique_ptr<QTranslator> m_game;
    std::unique_ptr<QTranslator> m_qt;
};

// Where the catalogues are compiled in.
inline const QString TranslationsResource = QStringLiteral(":/marbellan/translations");

// The catalogue that serves uiLanguage ("pt-BR" -> "pt_BR", "de-AT" -> "de"),
// "" for English and C, or nothing when no catalogue does.
std::optional<QString> CatalogueLanguage(const QString &uiLanguage);

} // namespace Marbellan
