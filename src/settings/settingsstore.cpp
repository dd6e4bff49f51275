#include "settingsstore.h"

#include "settingstext.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Marbellan {

// How long a write waits for another instance that is writing the same file.
constexpr int LockWaitMs = 10000;
// A lock left by a killed writer is mostly seen to be stale from its owner's
// process id; when it is not, only its age frees it, after 30 s by default.
// A write holds the lock for milliseconds, so one this old is taken over.
constexpr int LockStaleMs = 3000;
// How often a waiting write looks again at a lock it cannot take.
constexpr int LockRetryMs = 100;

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

SettingsSnapshot::SettingsSnapshot(const SettingsValues &values, const QString &section)
    : m_values(values)
    , m_prefix(section + u'/')
{
}

QString SettingsSnapshot::value(const QString &key, const QString &defaultText) const
{
    return m_values.value(m_prefix + key, defaultText);
}

static QString sizeText(qint64 bytes)
{
    return SettingsStore::tr("%1 MB").arg(bytes / (1024 * 1024));
}

// Reads the open file to its end; nothing when it holds other than its size
// says, as files under /proc and /sys do, or when it is longer than the bound.
static std::optional<QByteArray> contentOfSize(int fd, qint64 size, QString &failure)
{
    constexpr qint64 Chunk = 64 * 1024;
    QByteArray bytes;
    for (;;) {
        const qint64 at = bytes.size();
        bytes.resize(at + Chunk);
        const ssize_t got = ::read(fd, bytes.data() + at, Chunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0) {
            failure = qt_error_string(errno);
            return std::nullopt;
        }
        bytes.resize(at + got);
        if (got == 0 || bytes.size() > size)
            break;
    }
    if (bytes.size() != size)
        return std::nullopt;
    return bytes;
}

std::optional<QByteArray> SettingsStore::fileBytes(const QString &path, QString &failure)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        // No file, or no folder for it: nothing stored yet.
        if (errno == ENOENT || errno == ENOTDIR)
            return QByteArray();
        failure = errno == ENAMETOOLONG
                      ? tr("the path %1 is longer than the system allows").arg(path)
                      : tr("%1 could not be read (%2)").arg(path, qt_error_string(errno));
        return std::nullopt;
    }
    // Checked before it is opened: opening a pipe or a device may wait or act.
    if (!S_ISREG(status.st_mode)) {
        failure = tr("%1 is not a file").arg(path);
        return std::nullopt;
    }
    if (status.st_size > MaxSettingsBytes) {
        failure = tr("%1 is too large (%2, more than the %3 a settings file may hold)")
                      .arg(path, sizeText(status.st_size), sizeText(MaxSettingsBytes));
        return std::nullopt;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure = tr("%1 could not be read (%2)").arg(path, qt_error_string(errno));
        return std::nullopt;
    }
    std::optional<QByteArray> bytes;
    QString readFailure;
    // A file edited in place may change size while it is read: a few tries.
    for (int attempt = 0; attempt < 3 && !bytes && readFailure.isEmpty(); ++attempt) {
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > MaxSettingsBytes
            || ::lseek(fd, 0, SEEK_SET) != 0)
            break;
        bytes = contentOfSize(fd, status.st_size, readFailure);
    }
    ::close(fd);
    if (!bytes) {
        failure = !readFailure.isEmpty()
                      ? tr("%1 could not be read (%2)").arg(path, readFailure)
                      : tr("%1 is not a file on disk (it holds other than its size says)").arg(path);
    }
    return bytes;
}

const SettingsValues *SettingsStore::parsed(const QByteArray &bytes, QString &failure) const
{
    // The content itself is the key, so another instance's write is never missed.
    if (!m_parsedBytes || *m_parsedBytes != bytes) {
        std::optional<SettingsValues> values = m_reader.parse(bytes, &failure);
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
    return ChangeSettings(application, section, [&](const SettingsSnapshot &) {
        return QList<SettingWrite> {{key, text}};
    });
}

// QLockFile takes a stale lock over only while holding a helper lock beside it.
// A writer killed at that moment leaves the helper empty, and Qt would wait 30 s
// before judging it stale, refusing every write meanwhile; it is judged by the
// same age as the lock itself.
static bool takeLock(QLockFile &lock, const QString &lockPath)
{
    const QDeadlineTimer deadline(LockWaitMs);
    for (;;) {
        if (lock.tryLock(std::min<qint64>(LockRetryMs, deadline.remainingTime())))
            return true;
        if (lock.error() != QLockFile::LockFailedError || deadline.hasExpired())
            return false;
        QLockFile helper(lockPath + QStringLiteral(".rmlock"));
        helper.setStaleLockTime(LockStaleMs);
        if (helper.tryLock(0))
            helper.unlock();
    }
}

static QString lockFailure(const QLockFile &lock, const QString &path)
{
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        return SettingsStore::tr("another copy of Marbellan kept %1 locked for %2 seconds, so it was left unchanged.")
            .arg(path)
            .arg(LockWaitMs / 1000);
    case QLockFile::PermissionError:
        return SettingsStore::tr("its lock file %1.lock could not be made in that folder.").arg(path);
    default:
        return SettingsStore::tr("its lock file %1.lock could not be made.").arg(path);
    }
}

bool SettingsStore::ChangeSettings(const QString &application, const QString &section,
                                   const std::function<QList<SettingWrite>(const SettingsSnapshot &)> &change)
{
    const QString path = filePath(application);
    QString failure;
    // A file that cannot be read is never written over; the folder is made only
    // for a file that can be.
    if (!fileBytes(path, failure))
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder))
        return refuse(tr("the folder %1 could not be made.").arg(folder));
    // The same lock file as QSettings takes, so instances change it one at a time.
    const QString lockPath = path + QStringLiteral(".lock");
    QLockFile lock(lockPath);
    lock.setStaleLockTime(LockStaleMs);
    if (!takeLock(lock, lockPath))
        return refuse(lockFailure(lock, path));
    // Read again under the lock: the change is made to what is there now.
    const std::optional<QByteArray> before = fileBytes(path, failure);
    if (!before)
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const SettingsValues *values = parsed(*before, failure);
    if (!values)
        return refuse(tr("%1, so %2 was left unchanged.").arg(failure, path));
    const QList<SettingWrite> writes = change(SettingsSnapshot(*values, section));
    if (writes.isEmpty())
        return true;
    const std::optional<QByteArray> after = withWrites(*before, section, writes, failure);
    if (!after && !failure.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(failure, path));
    if (!after)
        return refuse(tr("%1 holds text that would not survive the change, so it was left unchanged.").arg(path));
    if (after->size() > MaxSettingsBytes)
        return refuse(tr("the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.")
                          .arg(path, sizeText(MaxSettingsBytes)));
    // Written whole to a new file that then takes the old one's place, so the file
    // is never seen half written, even if the program is killed meanwhile.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*after) != after->size() || !file.commit()) {
        const QString reason = QStorageInfo(folder).bytesAvailable() == 0 ? tr("the disk is full")
                                                                           : file.errorString();
        return refuse(tr("%1 could not be written (%2).").arg(path, reason));
    }
    m_failing = false;
    return true;
}

std::optional<QByteArray> SettingsStore::withWrites(const QByteArray &before, const QString &section,
                                                    const QList<SettingWrite> &writes, QString &failure) const
{
    const SettingsValues *oldValues = parsed(before, failure);
    if (!oldValues)
        return std::nullopt;
    SettingsValues expected = *oldValues;
    QByteArray after = before;
    // In order, so a key written twice keeps its last text, as one write after another would.
    for (const SettingWrite &write : writes) {
        const std::optional<QByteArray> line = SettingLine(section, write.key, write.text, &failure);
        if (!line && failure.isEmpty())
            failure = tr("the text for %1 cannot be stored").arg(write.key);
        if (!line)
            return std::nullopt;
        after = WithSettingLine(after, section, write.key, *line);
        expected.insert(qualifiedKey(section, write.key), write.text);
    }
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
