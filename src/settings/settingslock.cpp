#include "settingslock.h"

#include "settingsfile.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Marbellan {

// How long a write waits for the lock to change hands. A write holds it for
// milliseconds, so only a copy that is stopped or hung keeps it this long; the
// window does not answer meanwhile, so the wait is kept to a moment. Copies
// that take turns keep it changing hands, and are waited for.
constexpr int LockWaitMs = 1000;
// The longest a write waits in all, however often the lock changes hands.
constexpr int LockTurnsMs = 5000;
// A lock still empty this long after it was met was left by a copy killed as it
// made it: a running copy fills its lock in at once.
constexpr int EmptyLockMs = 200;
// How often a waiting write tries again.
constexpr int LockRetryMs = 10;
// A lock whose writer cannot be judged (from another host, or never filled in)
// is taken over at this age; Qt's default is 30 s, and a write takes milliseconds.
constexpr int LockStaleMs = 3000;

SettingsLock::SettingsLock(const QString &settingsPath)
    : m_file(settingsPath)
    , m_path(settingsPath + QStringLiteral(".lock"))
    , m_folder(QFileInfo(settingsPath).path())
    , m_lock(m_path)
{
    m_lock.setStaleLockTime(LockStaleMs);
}

// QLockFile fails alike for a lock held by a running copy and for a lock path
// that can never work (a folder, a link, a pipe, another user's file, a folder it
// may not write in): it would wait. One look at the path tells them apart.
QString SettingsLock::unusablePath() const
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return tr("the lock file %1 is a folder").arg(m_path);
        if (S_ISLNK(status.st_mode)) {
            const QString target = QFile::symLinkTarget(m_path);
            if (!QFileInfo::exists(m_path))
                return tr("the lock file %1 is a link to %2, which does not exist").arg(m_path, target);
            return tr("the lock file %1 is a link to %2, not a file of its own").arg(m_path, target);
        }
        if (!S_ISREG(status.st_mode))
            return tr("the lock file %1 is not a file").arg(m_path);
        if (status.st_uid != ::geteuid())
            return tr("the lock file %1 belongs to another user").arg(m_path);
        // Every lock a running copy makes can be read: one of ours that cannot was
        // left behind or spoilt, and made readable its writer can be judged. A link
        // swapped in since the look is never followed; a lock gone meanwhile is fine.
        if (::geteuid() != 0 && !(status.st_mode & S_IRUSR)
            && ::fchmodat(AT_FDCWD, name.constData(), S_IRUSR | S_IWUSR, AT_SYMLINK_NOFOLLOW) != 0
            && errno != ENOENT)
            return tr("the lock file %1 cannot be read").arg(m_path);
    } else if (errno != ENOENT) {
        return tr("the lock file %1 cannot be looked at (%2)").arg(m_path, qt_error_string(errno));
    }
    if (::access(QFile::encodeName(m_folder).constData(), W_OK) != 0)
        return tr("no lock file can be made in the folder %1 (%2)").arg(m_folder, qt_error_string(errno));
    return QString();
}

QString SettingsLock::take()
{
    if (const QString trouble = unusablePath(); !trouble.isEmpty())
        return trouble;
    const QDeadlineTimer turns(LockTurnsMs);
    QDeadlineTimer deadline(LockWaitMs);
    std::optional<std::pair<ino_t, qint64>> holder;
    while (!m_lock.tryLock(LockRetryMs)) {
        switch (m_lock.error()) {
        case QLockFile::NoError:
        case QLockFile::LockFailedError:
            break;
        // The path changed since the look (a folder no longer writable), or the disk is full.
        case QLockFile::PermissionError:
        case QLockFile::UnknownError:
            if (SettingsFile::isDiskFull(m_folder))
                return tr("the lock file %1 could not be made (%2)").arg(m_path, SettingsFile::diskFull());
            if (const QString trouble = unusablePath(); !trouble.isEmpty())
                return trouble;
            return tr("the lock file %1 could not be made").arg(m_path);
        }
        // Each take makes a lock file of its own, so a new inode or time means
        // the lock changed hands; each new lock met gets the same one look.
        struct stat status {};
        if (::lstat(QFile::encodeName(m_path).constData(), &status) == 0) {
            const std::pair now {status.st_ino, status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
            if (now != holder) {
                if (const QString trouble = unusablePath(); !trouble.isEmpty())
                    return trouble;
                holder = now;
                deadline = QDeadlineTimer(LockWaitMs);
            } else if (status.st_size == 0 && deadline.remainingTime() < LockWaitMs - EmptyLockMs) {
                // A copy killed between making its lock and filling it in leaves it
                // empty. A copy holds Qt's native lock on its lock file from the
                // moment it makes it, so Qt removes only one whose copy has ended.
                m_lock.removeStaleLockFile();
            }
        }
        if (deadline.hasExpired() || turns.hasExpired())
            return tr("another running Marbellan kept %1 locked").arg(m_file);
    }
    return QString();
}

} // namespace Marbellan
