#include "settingslock.h"

#include "settingsfailure.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Marbellan {

// How long a write waits for another copy that holds the lock. A write holds it
// for milliseconds, so only a copy that is stopped or hung keeps it this long;
// the window does not answer meanwhile, so the wait is kept to a moment.
constexpr int LockWaitMs = 1000;
// How often a waiting write tries again.
constexpr int LockRetryMs = 10;
// A lock whose writer cannot be judged (from another host, or never filled in)
// is taken over at this age; Qt's default is 30 s, and a write takes milliseconds.
constexpr int LockStaleMs = 3000;
// Qt holds its helper lock only while it removes a stale lock, for microseconds.
constexpr int HelperStaleMs = 500;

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
            struct stat targetStatus {};
            if (::stat(name.constData(), &targetStatus) != 0)
                return tr("the lock file %1 is a link to %2, which does not exist").arg(m_path, target);
            return tr("the lock file %1 is a link to %2, not a file of its own").arg(m_path, target);
        }
        if (!S_ISREG(status.st_mode))
            return tr("the lock file %1 is not a file").arg(m_path);
        if (status.st_uid != ::geteuid())
            return tr("the lock file %1 belongs to another user").arg(m_path);
        if (::geteuid() != 0 && !(status.st_mode & S_IRUSR) && !madeReadable())
            return tr("the lock file %1 cannot be read").arg(m_path);
    } else if (errno != ENOENT) {
        return tr("the lock file %1 cannot be looked at (%2)").arg(m_path, qt_error_string(errno));
    }
    if (::access(QFile::encodeName(m_folder).constData(), W_OK) != 0)
        return tr("no lock file can be made in the folder %1 (%2)").arg(m_folder, qt_error_string(errno));
    return QString();
}

// Every lock a running copy makes can be read; one of ours that cannot was left
// behind or spoilt, and made readable its writer can be judged. The change goes
// through a descriptor of the path's own entry, opened without following a link,
// so a link swapped in after the look above is never followed out of the folder.
bool SettingsLock::madeReadable() const
{
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT; // gone since the look: nothing left to judge
    struct stat status {};
    // A descriptor opened only for its path cannot be given to fchmod; its entry
    // under /proc is the file itself.
    const bool made = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid()
                      && ::chmod(QByteArray("/proc/self/fd/" + QByteArray::number(fd)).constData(),
                                 S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return made;
}

QString SettingsLock::take()
{
    if (const QString trouble = unusablePath(); !trouble.isEmpty())
        return trouble;
    const QDeadlineTimer deadline(LockWaitMs);
    for (;;) {
        if (m_lock.tryLock(0))
            return QString();
        switch (m_lock.error()) {
        case QLockFile::NoError:
        case QLockFile::LockFailedError:
            break;
        case QLockFile::PermissionError:
            return tr("no lock file can be made in the folder %1 (%2)").arg(m_folder, qt_error_string(EACCES));
        case QLockFile::UnknownError:
            if (SettingsFailure::isDiskFull(m_folder))
                return tr("the lock file %1 could not be made (%2)").arg(m_path, SettingsFailure::diskFull());
            if (const QString trouble = unusablePath(); !trouble.isEmpty())
                return trouble;
            return tr("the lock file %1 could not be made").arg(m_path);
        }
        if (deadline.hasExpired())
            return tr("another running Marbellan kept %1 locked").arg(m_file);
        // Qt takes a stale lock over only while it holds a helper lock beside it,
        // and would wait 30 s for a helper that a copy killed meanwhile left.
        QLockFile helper(m_path + QStringLiteral(".rmlock"));
        helper.setStaleLockTime(HelperStaleMs);
        if (QFileInfo::exists(m_path + QStringLiteral(".rmlock")) && helper.tryLock(0))
            helper.unlock();
        if (m_lock.tryLock(LockRetryMs))
            return QString();
    }
}

} // namespace Marbellan
