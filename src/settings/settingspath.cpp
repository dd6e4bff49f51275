/*
 * Builds the settings file's path from the environment or the password database, without checking
 * or creating any folder.
 */
#include "settingspath.h"

#include <QDir>
#include <QFile>

#include <pwd.h>
#include <unistd.h>

namespace Marbellan {

static QString homeFolder()
{
    const QByteArray home = qgetenv("HOME");
    if (home.startsWith('/'))
        return QFile::decodeName(home);
    // Started with no home in its environment: the password database knows it.
    if (const passwd *entry = ::getpwuid(::getuid()); entry && entry->pw_dir && entry->pw_dir[0] == '/')
        return QFile::decodeName(entry->pw_dir);
    return QDir::homePath();
}

QString ConfigFolder()
{
    // Unset or empty reads as an empty array, so it falls through like a relative path.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(configHome));
    // A home of / gives //.config, which cleaning turns into /.config.
    return QDir::cleanPath(homeFolder() + QStringLiteral("/.config"));
}

QString SettingsFilePath(const QString &root, const QString &application)
{
    // Root /r and application App give /r/App/App.conf.
    return root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

} // namespace Marbellan
