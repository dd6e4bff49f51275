#include "settingsstore.h"

#include "diskspace.h"
#include "settingsfailure.h"
#include "settingsfile.h"
#include "settingslock.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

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

// The base-directory rules: $XDG_CONFIG_HOME when absolute (a relative one is to
// be ignored), else ~/.config.
static QString configFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(configHome));
    return QDir::cleanPath(homeFolder() + QStringLiteral("/.config"));
}

SettingsStore::SettingsStore(QString rootFolder)
    : m_root(std::move(rootFolder))
{
    if (m_root.isEmpty())
        m_root = configFolder();
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

SettingsSnapshot::SettingsSnapshot(IniReader reader)
    : m_reader(std::move(reader))
{
}

QString SettingsSnapshot::value(const QString &key, const QString &defaultText) const
{
    return m_reader.text(key).value_or(defaultText);
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultText) const
{
    return ReadSection(application, section).value(key, defaultText);
}

SettingsSnapshot SettingsStore::ReadSection(const QString &application, const QString &section) const
{
    QString failure;
    const std::optional<QByteArray> bytes = SettingsFile(filePath(application)).read(failure);
    if (!bytes) {
        report(tr("Marbellan could not read its settings: %1, so its defaults are used.").arg(failure));
        return SettingsSnapshot();
    }
    return SettingsSnapshot(IniReader(*bytes, section));
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text)
{
    return ChangeSettings(application, section, [&](const SettingsSnapshot &) {
        return QList<SettingWrite> {{key, text}};
    });
}

// Why the file could not be replaced: the disk first, as the save file's own
// error then only says that writing failed.
static QString writeFailure(const QSaveFile &file, const QString &folder)
{
    return DiskIsFull(folder) ? SettingsFailure::diskFull() : file.errorString();
}

bool SettingsStore::ChangeSettings(const QString &application, const QString &section,
                                   const std::function<QList<SettingWrite>(const SettingsSnapshot &)> &change)
{
    const SettingsFile file(filePath(application));
    const QString &path = file.path();
    // A file that cannot be read is never written over; the folder is made only
    // for a file that can be. The file itself is read once, under the lock.
    if (const std::optional<QString> trouble = file.problem())
        return refuse(tr("%1, so it was left unchanged.").arg(*trouble));
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        if (DiskIsFull(QFileInfo(m_root).exists() ? m_root : QDir::rootPath()))
            return refuse(tr("the folder %1 could not be made (%2).").arg(folder, SettingsFailure::diskFull()));
        return refuse(tr("the folder %1 could not be made.").arg(folder));
    }
    SettingsLock lock(path);
    const LockResult locked = lock.take();
    if (!locked.isTaken())
        return refuse(tr("%1, so %2 was left unchanged.").arg(locked.reason, path));
    if (locked.endedWriterSince)
        file.clearLeftovers(*locked.endedWriterSince);
    QString failure;
    const std::optional<QByteArray> before = file.read(failure);
    if (!before)
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const QList<SettingWrite> writes = change(SettingsSnapshot(IniReader(*before, section)));
    if (writes.isEmpty())
        return true;
    for (const SettingWrite &write : writes) {
        if (!IniWriter::readsBack(write.text))
            return refuse(tr("%1, so %2 was left unchanged.")
                              .arg(tr("the text for %1 cannot be stored").arg(write.key), path));
    }
    const std::optional<QByteArray> after = IniWriter::withWrites(*before, section, writes);
    if (!after)
        return refuse(tr("%1 holds text that would not survive the change, so it was left unchanged.").arg(path));
    if (after->size() > MaxSettingsBytes)
        return refuse(tr("the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.")
                          .arg(path, SettingsFailure::sizeText(MaxSettingsBytes)));
    // Written whole to a new file beside it that then takes the old one's place,
    // so the file is never seen half written, even if the program is killed meanwhile.
    // Unbuffered: a buffered save file that fails to flush (a full disk) still takes
    // the old file's place, empty.
    QSaveFile saved(path);
    if (!saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || saved.write(*after) != after->size()
        || !saved.commit())
        return refuse(tr("%1 could not be written (%2).").arg(path, writeFailure(saved, folder)));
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

bool SettingsStore::refuse(const QString &message) const
{
    report(tr("Marbellan could not save its settings: %1").arg(message));
    return false;
}

} // namespace Marbellan
