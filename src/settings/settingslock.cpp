#include "settingslock.h"

#include "diskspace.h"
#include "settingsfailure.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <algorithm>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <signal.h>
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
// How long a lock that no running program holds may resist being taken over.
constexpr int OrphanWaitMs = 800;

SettingsLock::SettingsLock(const QString &settingsPath)
    : m_file(settingsPath)
    , m_path(settingsPath + QStringLiteral(".lock"))
    , m_helperPath(m_path + QStringLiteral(".rmlock"))
    , m_folder(QFileInfo(settingsPath).path())
    , m_lock(m_path)
{
    m_lock.setStaleLockTime(LockStaleMs);
}

// QLockFile cannot tell a lock held by a running program from a lock path that
// can never work (a folder, a link, a folder it may not write in): it would wait.
QString SettingsLock::unusablePath() const
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return tr("the lock file %1 is a folder").arg(m_path);
        if (S_ISLNK(status.st_mode)) {
            const QString target = QFile::symLinkTarget(m_path);
            struct stat targetStatus {};
            if (::stat(name.constData(), &targetStatus) != 0)
                return tr("the lock file %1 is a link to %2, which does not exist").arg(m_path, target);
            return tr("the lock file %1 is a link to %2, not a file of its own").arg(m_path, target);
        }
        if (!S_ISREG(status.st_mode))
            return tr("the lock file %1 is not a file").arg(m_path);
        if (::access(name.constData(), R_OK) != 0 && !madeReadable())
            return tr("the lock file %1 cannot be read and belongs to another user").arg(m_path);
    } else if (errno != ENOENT) {
        return tr("the lock file %1 cannot be looked at (%2)").arg(m_path, qt_error_string(errno));
    }
    if (::access(QFile::encodeName(m_folder).constData(), W_OK) != 0)
        return tr("no lock file can be made in the folder %1 (%2)").arg(m_folder, qt_error_string(errno));
    return QString();
}

// Every lock a running instance makes can be read; one that cannot was left
// behind or spoilt. Made readable, its owner can be judged. The change goes
// through a descriptor of the path's own entry, opened without following a link,
// so a link swapped in after the look above is never followed out of the folder.
bool SettingsLock::madeReadable() const
{
    struct stat folder {};
    if (::stat(QFile::encodeName(m_folder).constData(), &folder) != 0 || folder.st_uid != ::geteuid())
        return false;
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    // A descriptor opened only for its path cannot be given to fchmod; its entry
    // under /proc is the file itself.
    const bool made = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                      && ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                 S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return made;
}

// Who a lock file says holds it; Unknown when it says nothing readable.
static SettingsLock::Holder holderOf(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return SettingsLock::Holder::Unknown;
    // A lock of another machine (a shared home folder) cannot be judged: it counts.
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return SettingsLock::Holder::Running;
    const bool running = pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
    return running ? SettingsLock::Holder::Running : SettingsLock::Holder::Ended;
}

// How long ago the file at path was last written; nothing when there is none.
static std::optional<qint64> ageMs(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    const qint64 written = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
    return std::abs(QDateTime::currentMSecsSinceEpoch() - written);
}

// QLockFile takes a stale lock over only while it holds a helper lock beside it.
// A helper that a running program holds, or one just made, is another copy
// taking the lock over at this moment.
bool SettingsLock::helperBusy() const
{
    QLockFile helper(m_helperPath);
    const std::optional<qint64> age = ageMs(m_helperPath);
    if (!age)
        return false;
    const Holder held = holderOf(helper);
    return held == Holder::Running || (held == Holder::Unknown && *age <= LockStaleMs);
}

// A writer killed while it held the helper leaves it behind, and Qt would wait
// 30 s before judging it stale; it is judged by the same age as the lock itself.
void SettingsLock::clearHelperLock() const
{
    QLockFile helper(m_helperPath);
    helper.setStaleLockTime(LockStaleMs);
    if (helper.tryLock(0))
        helper.unlock();
}

// When the lock of a writer that has ended was written; nothing when the lock is
// held, gone or cannot be judged.
std::optional<qint64> SettingsLock::endedWriterSince() const
{
    struct stat status {};
    if (::lstat(QFile::encodeName(m_path).constData(), &status) != 0 || !S_ISREG(status.st_mode)
        || holderOf(m_lock) != Holder::Ended)
        return std::nullopt;
    return qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
}

LockResult SettingsLock::take()
{
    if (const QString trouble = unusablePath(); !trouble.isEmpty())
        return LockResult::refused(trouble);
    const QDeadlineTimer deadline(LockWaitMs);
    QDeadlineTimer orphaned(QDeadlineTimer::Forever);
    // Qt takes the lock of a writer that has ended over at once, unseen: look first.
    std::optional<qint64> ended = endedWriterSince();
    for (;;) {
        if (m_lock.tryLock(0))
            return LockResult::taken(ended);
        switch (m_lock.error()) {
        case QLockFile::NoError:
        case QLockFile::LockFailedError:
            break;
        case QLockFile::PermissionError:
            return LockResult::refused(
                tr("no lock file can be made in the folder %1 (%2)").arg(m_folder, qt_error_string(EACCES)));
        case QLockFile::UnknownError:
            if (DiskIsFull(m_folder))
                return LockResult::refused(
                    tr("the lock file %1 could not be made (%2)").arg(m_path, SettingsFailure::diskFull()));
            if (const QString trouble = unusablePath(); !trouble.isEmpty())
                return LockResult::refused(trouble);
            return LockResult::refused(tr("the lock file %1 could not be made").arg(m_path));
        }
        const Holder held = holderOf(m_lock);
        const bool stale =
            held == Holder::Ended || (held == Holder::Unknown && ageMs(m_path).value_or(0) > LockStaleMs);
        if (held == Holder::Ended)
            ended = endedWriterSince();
        // Another copy at work: it holds the lock, or is taking a stale one over.
        if (held == Holder::Running || (stale && helperBusy())) {
            orphaned = QDeadlineTimer(QDeadlineTimer::Forever);
            if (deadline.hasExpired())
                return LockResult::refused(tr("another running Marbellan kept %1 locked for %2 seconds")
                                               .arg(m_file)
                                               .arg(LockWaitMs / 1000));
        } else if (stale) {
            // Left by a program that has ended, yet not taken over at once.
            clearHelperLock();
            if (orphaned.isForever())
                orphaned = QDeadlineTimer(OrphanWaitMs);
            if (orphaned.hasExpired()) {
                const QString stuck = ageMs(m_helperPath) ? m_helperPath : m_path;
                return LockResult::refused(
                    tr("the lock file %1 was left by a program that has ended and cannot be removed").arg(stuck));
            }
        } else if (deadline.hasExpired()) {
            return LockResult::refused(tr("the lock file %1 could not be taken").arg(m_path));
        }
        // A lock just made and not yet filled in, or one of a running program: wait.
        if (m_lock.tryLock(std::min<qint64>(LockRetryMs, std::max<qint64>(1, deadline.remainingTime()))))
            return LockResult::taken(ended);
    }
}

} // namespace Marbellan
