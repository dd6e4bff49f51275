#include "settingsstore.h"

#include "settingstext.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace Marbellan {

// How long a write waits for another instance that is writing the same file.
constexpr int LockWaitMs = 10000;
// A lock left by a killed writer is mostly seen to be stale from its owner's
// process id; when it is not, only its age frees it, after 30 s by default.
// A write holds the lock for milliseconds, so one this old is taken over.
constexpr int LockStaleMs = 3000;

/* TRANSLATOR Marbellan::SettingsStore
   The short reasons complete "Marbellan could not save its settings: <reason>" or
   "Marbellan could not read its settings: <reason>, so its defaults are used." */

static QString qualifiedKey(const QString &section, const QString &key)
{
    return section + u'/' + key;
}

SettingsStore::SettingsStore(QString rootFolder)
    : m_root(std::move(rootFolder))
{
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

std::optional<QByteArray> SettingsStore::fileBytes(const QString &path, QString &failure)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QByteArray();
    if (!info.isFile()) {
        failure = tr("%1 is not a file").arg(path);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failure = tr("%1 could not be read (%2)").arg(path, file.errorString());
        return std::nullopt;
    }
    return file.readAll();
}

const SettingsValues *SettingsStore::parsed(const QByteArray &bytes, QString &failure) const
{
    // The content itself is the key, so another instance's write is never missed.
    if (!m_parsedBytes || *m_parsedBytes != bytes) {
        std::optional<SettingsValues> values = ParseSettingsText(bytes, &failure);
        if (!values)
            return nullptr;
        m_parsedBytes = bytes;
        m_parsedValues = std::move(*values);
    }
    return &m_parsedValues;
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultText) const
{
    QString failure;
    const std::optional<QByteArray> bytes = fileBytes(filePath(application), failure);
    const SettingsValues *values = bytes ? parsed(*bytes, failure) : nullptr;
    if (!values) {
        report(tr("Marbellan could not read its settings: %1, so its defaults are used.").arg(failure));
        return defaultText;
    }
    return values->value(qualifiedKey(section, key), defaultText);
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text)
{
    const QString path = filePath(application);
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return refuse(tr("%1 is not a file.").arg(path));
    if (!QDir().mkpath(info.path()))
        return refuse(tr("the folder %1 could not be made.").arg(info.path()));
    // The same lock file as QSettings takes, so instances write one at a time.
    QLockFile lock(path + QStringLiteral(".lock"));
    lock.setStaleLockTime(LockStaleMs);
    if (!lock.tryLock(LockWaitMs))
        return refuse(tr("%1 could not be written.").arg(path));
    QString failure;
    const std::optional<QByteArray> before = fileBytes(path, failure);
    if (!before)
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const std::optional<QByteArray> after = withValue(*before, section, key, text, failure);
    if (!after && !failure.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(failure, path));
    if (!after)
        return refuse(tr("%1 holds text that would not survive the change, so it was left unchanged.").arg(path));
    // Written whole to a new file that then takes the old one's place, so the file
    // is never seen half written, even if the program is killed meanwhile.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*after) != after->size() || !file.commit())
        return refuse(tr("%1 could not be written.").arg(path));
    m_failing = false;
    return true;
}

// before with only key changed, or nothing when some other value would read
// differently afterwards.
std::optional<QByteArray> SettingsStore::withValue(const QByteArray &before, const QString &section,
                                                   const QString &key, const QString &text,
                                                   QString &failure) const
{
    const std::optional<QByteArray> line = SettingLine(section, key, text, &failure);
    if (!line && failure.isEmpty())
        failure = tr("the text for %1 cannot be stored").arg(key);
    if (!line)
        return std::nullopt;
    const QByteArray after = WithSettingLine(before, section, key, *line);
    const SettingsValues *oldValues = parsed(before, failure);
    if (!oldValues)
        return std::nullopt;
    SettingsValues expected = *oldValues;
    expected.insert(qualifiedKey(section, key), text);
    const SettingsValues *newValues = parsed(after, failure);
    if (!newValues || *newValues != expected)
        return std::nullopt;
    return after;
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
