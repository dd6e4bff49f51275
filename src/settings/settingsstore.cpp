#include "settingsstore.h"

#include "settingsfile.h"
#include "settingslock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

namespace Marbellan {

/* TRANSLATOR Marbellan::SettingsStore
   The short reasons complete "Marbellan could not save its settings: <reason>" or
   "Marbellan could not read its settings: <reason>, so its defaults are used." */

SettingsSnapshot::SettingsSnapshot(IniReader reader)
    : m_reader(std::move(reader))
{
}

QString SettingsSnapshot::value(const QString &key, const QString &defaultText) const
{
    return m_reader.text(key).value_or(defaultText);
}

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

// The user's configuration folder by the base-directory rules: $XDG_CONFIG_HOME
// when it is an absolute path (a relative one is to be ignored), else ~/.config.
static QString configFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(configHome));
    return QDir::cleanPath(homeFolder() + QStringLiteral("/.config"));
}

SettingsStore::SettingsStore(QString rootFolder, const QString &application, QString section)
    : m_root(rootFolder.isEmpty() ? configFolder() : std::move(rootFolder))
    , m_path(m_root + u'/' + application + u'/' + application + QStringLiteral(".conf"))
    , m_section(std::move(section))
{
}

void SettingsStore::addKeys(const QStringList &keys)
{
    for (const QString &key : keys) {
        if (!m_keys.contains(key))
            m_keys.append(key);
    }
}

QString SettingsStore::ReadSetting(const QString &key, const QString &defaultText) const
{
    return ReadSection().value(key, defaultText);
}

SettingsSnapshot SettingsStore::ReadSection() const
{
    QString failure;
    const std::optional<QByteArray> bytes = SettingsFile(m_path).read(failure);
    if (!bytes) {
        report(tr("Marbellan could not read its settings: %1, so its defaults are used.").arg(failure));
        return SettingsSnapshot();
    }
    return SettingsSnapshot(IniReader(*bytes, m_section, m_keys));
}

bool SettingsStore::WriteSetting(const QString &key, const QString &text)
{
    return ChangeSettings([&](const SettingsSnapshot &) { return QList<SettingWrite> {{key, text}}; });
}

bool SettingsStore::ChangeSettings(const Change &change)
{
    const SettingsFile file(m_path);
    // A file that cannot be read is never written over; the folder is made only
    // for a file that can be. The file itself is read once, under the lock.
    if (const std::optional<QString> trouble = file.problem())
        return refuse(tr("%1, so it was left unchanged.").arg(*trouble));
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder)) {
        if (SettingsFile::isDiskFull(QFileInfo(m_root).exists() ? m_root : QDir::rootPath()))
            return refuse(tr("the folder %1 could not be made (%2).").arg(folder, SettingsFile::diskFull()));
        return refuse(tr("the folder %1 could not be made.").arg(folder));
    }
    SettingsLock lock(m_path);
    if (const QString trouble = lock.take(); !trouble.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(trouble, m_path));
    QString failure;
    const std::optional<QByteArray> before = file.read(failure);
    if (!before)
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const IniReader now(*before, m_section, m_keys);
    const QList<SettingWrite> writes = change(SettingsSnapshot(now));
    if (writes.isEmpty())
        return true;
    const IniChange after = IniWriter::withWrites(now, writes);
    if (!after.refusal.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(after.refusal, m_path));
    if (after.text.size() > MaxSettingsBytes)
        return refuse(tr("the change would make %1 larger than the %2 a settings file may hold, so it was left "
                          "unchanged.")
                           .arg(m_path, SettingsFile::sizeText(MaxSettingsBytes)));
    if (!file.replace(after.text, failure)) {
        // The disk first, as the system's own error may only say that writing failed.
        const QString reason = SettingsFile::isDiskFull(folder) ? SettingsFile::diskFull() : failure;
        return refuse(tr("%1 could not be written (%2).").arg(m_path, reason));
    }
    m_failing = false;
    return true;
}

void SettingsStore::setFailureReporter(std::function<void(const QString &)> reporter)
{
    m_reporter = std::move(reporter);
}

void SettingsStore::report(const QString &message) const
{
    if (m_failing)
        return;
    m_failing = true;
    if (m_reporter)
        m_reporter(message);
}

bool SettingsStore::refuse(const QString &reason) const
{
    report(tr("Marbellan could not save its settings: %1").arg(reason));
    return false;
}

} // namespace Marbellan
