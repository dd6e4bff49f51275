#include "settingsstore.h"

#include "diskspace.h"
#include "settingsfailure.h"
#include "settingslock.h"
#include "settingspath.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace Marbellan {

SettingsSnapshot::SettingsSnapshot(IniReader reader)
    : m_reader(std::move(reader))
{
}

QString SettingsSnapshot::value(const QString &key, const QString &defaultText) const
{
    return m_reader.text(key).value_or(defaultText);
}

SettingsStore::SettingsStore(QString rootFolder, const QString &application, QString section)
    : m_root(rootFolder.isEmpty() ? ConfigFolder() : std::move(rootFolder))
    , m_path(SettingsFilePath(m_root, application))
    , m_section(std::move(section))
{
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
        report(SettingsFailure::readFailed(failure));
        return SettingsSnapshot();
    }
    return SettingsSnapshot(IniReader(*bytes, m_section, SettingsKeys));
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
        return refuse(SettingsFailure::leftUnchanged(*trouble));
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder)) {
        const bool full = DiskIsFull(QFileInfo(m_root).exists() ? m_root : QDir::rootPath());
        return refuse(SettingsFailure::folderNotMade(folder, full));
    }
    SettingsLock lock(m_path);
    const LockResult locked = lock.take();
    if (!locked.isTaken())
        return refuse(SettingsFailure::leftUnchanged(locked.reason, m_path));
    if (locked.endedWriterSince)
        file.clearLeftovers(*locked.endedWriterSince);
    QString failure;
    const std::optional<QByteArray> before = file.read(failure);
    if (!before)
        return refuse(SettingsFailure::leftUnchanged(failure));
    const IniReader now(*before, m_section, SettingsKeys);
    const QList<SettingWrite> writes = change(SettingsSnapshot(now));
    if (writes.isEmpty())
        return true;
    const IniChange after = IniWriter::withWrites(now, writes);
    if (!after.refusal.isEmpty())
        return refuse(SettingsFailure::leftUnchanged(after.refusal, m_path));
    if (after.text.size() > MaxSettingsBytes)
        return refuse(SettingsFailure::wouldBeTooLarge(m_path));
    return replaceFile(after.text);
}

// Written whole to a new file beside it that then takes the old one's place, so
// the file is never seen half written, even if the program is killed meanwhile.
// Unbuffered: a buffered save file that fails to flush (a full disk) still takes
// the old file's place, empty.
bool SettingsStore::replaceFile(const QByteArray &text)
{
    QSaveFile saved(m_path);
    if (!saved.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || saved.write(text) != text.size()
        || !saved.commit()) {
        // The disk first, as the save file's own error then only says that writing failed.
        const QString folder = QFileInfo(m_path).path();
        return refuse(SettingsFailure::notWritten(m_path, DiskIsFull(folder) ? SettingsFailure::diskFull()
                                                                             : saved.errorString()));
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
    report(SettingsFailure::saveFailed(reason));
    return false;
}

} // namespace Marbellan
