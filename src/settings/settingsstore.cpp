#include "settingsstore.h"

#include "inireader.h"
#include "iniwriter.h"
#include "settingsfile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Marbellan {

// The one section the program keeps its values in.
static const QString Section = QStringLiteral("Settings");

/* TRANSLATOR Marbellan::SettingsStore
   The short reasons complete "Marbellan could not save its settings: <reason>" or
   "Marbellan could not read its settings: <reason>, so its defaults are used." */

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

static QString diskFull()
{
    return SettingsStore::tr("the disk is full");
}

// Whether the file system holding folder has no room left for the player's
// files: no blocks or no inodes.
static bool isDiskFull(const QString &folder)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return false;
    // A file system of the system's own (/proc, /sys) has no blocks at all: not full.
    return (space.f_blocks > 0 && space.f_bavail == 0) || (space.f_files > 0 && space.f_favail == 0);
}

// The lock is the one QSettings also takes beside a settings file, so copies of
// the program change the file one at a time. QLockFile judges who holds it
// (process, program, host) and removes a stale lock only after taking the native
// lock on it, which a live holder keeps. One look at the path comes first, so
// that a lock path that can never work is told at once instead of waited for,
// and a file far larger than any lock is never read whole.

// How long a write waits for the lock. A write holds it for milliseconds, so
// only a copy that is stopped or hung keeps it this long; the window does not
// answer meanwhile, so the wait is kept to a moment.
constexpr int LockWaitMs = 1000;
// How often a waiting write tries again: Qt's own wait sleeps ever longer
// between tries, and would lose its turn to copies that keep taking it.
constexpr int LockRetryMs = 10;
// A lock whose writer cannot be judged (from another host, or never filled in)
// is taken over at this age; Qt's default is 30 s, and a write takes milliseconds.
constexpr int LockStaleMs = 3000;
// A lock holds a process number and two names: a larger file is no lock.
constexpr qint64 MaxLockBytes = 4096;

// QLockFile fails alike for a lock held by a running copy and for a lock path
// that can never work (a folder, a link, a pipe, another user's file, a folder it
// may not write in): it would wait. A look at the path tells them apart; status
// gets what is there (zeros when nothing is).
static QString lockPathTrouble(const QString &path, struct stat &status)
{
    status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        if (S_ISDIR(status.st_mode))
            return SettingsStore::tr("the lock file %1 is a folder").arg(path);
        if (S_ISLNK(status.st_mode)) {
            const QString target = QFile::symLinkTarget(path);
            if (!QFileInfo::exists(path))
                return SettingsStore::tr("the lock file %1 is a link to %2, which does not exist").arg(path, target);
            return SettingsStore::tr("the lock file %1 is a link to %2, not a file of its own").arg(path, target);
        }
        if (!S_ISREG(status.st_mode))
            return SettingsStore::tr("the lock file %1 is not a file").arg(path);
        if (status.st_uid != ::geteuid())
            return SettingsStore::tr("the lock file %1 belongs to another user").arg(path);
        if (status.st_size > MaxLockBytes)
            return SettingsStore::tr("the lock file %1 is no lock: at %2 it is far larger than any lock")
                .arg(path, SizeText(status.st_size));
    } else if (errno != ENOENT) {
        return SettingsStore::tr("the lock file %1 cannot be looked at (%2)").arg(path, qt_error_string(errno));
    }
    const QString folder = QFileInfo(path).path();
    if (::access(QFile::encodeName(folder).constData(), W_OK) != 0)
        return SettingsStore::tr("no lock file can be made in the folder %1 (%2)").arg(folder, qt_error_string(errno));
    return QString();
}

// Every lock a running copy makes can be read: one of ours that cannot was left
// behind or spoilt, and made readable its writer can be judged. The change goes
// through a descriptor of the very file the look saw (one that cannot be read
// opens only as a path, so through its /proc name), never through the path
// again: a file swapped in since, a link or not, is never changed, and is left
// to QLockFile to judge as it is. A lock gone meanwhile is fine.
static QString makeOwnLockReadable(const QString &path, const struct stat &status)
{
    if (!S_ISREG(status.st_mode) || ::geteuid() == 0 || (status.st_mode & S_IRUSR))
        return QString();
    const int fd = ::open(QFile::encodeName(path).constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? QString() : SettingsStore::tr("the lock file %1 cannot be read").arg(path);
    struct stat now {};
    const bool seen = ::fstat(fd, &now) == 0 && now.st_dev == status.st_dev && now.st_ino == status.st_ino
                      && S_ISREG(now.st_mode) && now.st_uid == ::geteuid();
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    const bool done = !seen || ::chmod(self.constData(), S_IRUSR | S_IWUSR) == 0;
    ::close(fd);
    return done ? QString() : SettingsStore::tr("the lock file %1 cannot be read").arg(path);
}

// Whether the file system of the lock at path refuses native locks (NFS with no
// lock service): there QLockFile can never take over a lock whose copy has ended.
static bool nativeLocksRefused(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool refused = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == ENOLCK;
    ::close(fd);
    return refused;
}

// Why the lock at path stayed taken for the whole wait, as truly as can be told.
static QString heldTrouble(const QLockFile &lock, const QString &path, const QString &settingsPath)
{
    qint64 pid = 0;
    QString host;
    QString program;
    const bool filledIn = lock.getLockInfo(&pid, &host, &program);
    const bool runningHere = filledIn && host == QSysInfo::machineHostName() && pid > 0
                             && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
    if (!runningHere && nativeLocksRefused(path))
        return SettingsStore::tr("the lock file %1 may be left by a copy of Marbellan that has ended, and this "
                                 "file system offers no locks to take it over with; if no Marbellan is running, "
                                 "remove it")
            .arg(path);
    if (!filledIn)
        return SettingsStore::tr("the lock file %1 is being made by another Marbellan, or was left empty by one "
                                 "that has ended, which is judged when it is %2 seconds old")
            .arg(path)
            .arg(LockStaleMs / 1000);
    return SettingsStore::tr("another running Marbellan kept %1 locked").arg(settingsPath);
}

// Takes the lock of the file at settingsPath; nothing, or what kept it, naming the lock path.
static QString takeLock(QLockFile &lock, const QString &settingsPath)
{
    const QString path = settingsPath + QStringLiteral(".lock");
    struct stat status {};
    if (const QString trouble = lockPathTrouble(path, status); !trouble.isEmpty())
        return trouble;
    if (const QString trouble = makeOwnLockReadable(path, status); !trouble.isEmpty())
        return trouble;
    lock.setStaleLockTime(LockStaleMs);
    const QDeadlineTimer deadline(LockWaitMs);
    while (!lock.tryLock(LockRetryMs)) {
        // The path changed since the look (a folder no longer writable), or the disk is full.
        if (lock.error() != QLockFile::LockFailedError) {
            if (isDiskFull(QFileInfo(path).path()))
                return SettingsStore::tr("the lock file %1 could not be made (%2)").arg(path, diskFull());
            const QString trouble = lockPathTrouble(path, status);
            return trouble.isEmpty() ? SettingsStore::tr("the lock file %1 could not be made").arg(path) : trouble;
        }
        if (deadline.hasExpired())
            return heldTrouble(lock, path, settingsPath);
    }
    return QString();
}

SettingsStore::SettingsStore(QString rootFolder)
    : m_root(rootFolder.isEmpty() ? configFolder() : std::move(rootFolder))
    , m_path(m_root + QStringLiteral("/Marbellan/Marbellan.conf"))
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
    return read(m_keys.contains(key) ? m_keys : m_keys + QStringList {key}).text(key).value_or(defaultText);
}

IniReader SettingsStore::ReadSection() const
{
    return read(m_keys);
}

IniReader SettingsStore::read(const QStringList &keys) const
{
    QByteArray bytes;
    if (const QString failure = ReadSettingsFile(m_path, bytes); !failure.isEmpty())
        report(tr("Marbellan could not read its settings: %1, so its defaults are used.").arg(failure));
    return IniReader(bytes, Section, keys);
}

bool SettingsStore::WriteSetting(const QString &key, const QString &text)
{
    addKeys({key});
    return ChangeSettings([&](const IniReader &) { return QList<SettingWrite> {{key, text}}; });
}

bool SettingsStore::ChangeSettings(const Change &change)
{
    // A file that cannot be read is never written over; the folder is made only
    // for a file that can be. The file itself is read once, under the lock.
    if (const QString trouble = SettingsFileProblem(m_path); !trouble.isEmpty())
        return refuse(tr("%1, so it was left unchanged.").arg(trouble));
    const QString folder = QFileInfo(m_path).path();
    if (!QDir().mkpath(folder)) {
        if (isDiskFull(QFileInfo(m_root).exists() ? m_root : QDir::rootPath()))
            return refuse(tr("the folder %1 could not be made (%2).").arg(folder, diskFull()));
        return refuse(tr("the folder %1 could not be made.").arg(folder));
    }
    QLockFile lock(m_path + QStringLiteral(".lock"));
    if (const QString trouble = takeLock(lock, m_path); !trouble.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(trouble, m_path));
    QByteArray before;
    if (const QString failure = ReadSettingsFile(m_path, before); !failure.isEmpty())
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const IniReader now(before, Section, m_keys);
    const QList<SettingWrite> writes = change(now);
    if (writes.isEmpty())
        return true;
    QByteArray after;
    if (const QString refusal = IniWriter::withWrites(now, writes, after); !refusal.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(refusal, m_path));
    if (after.size() > MaxSettingsBytes)
        return refuse(tr("the change would make %1 larger than the %2 a settings file may hold, so it was left "
                          "unchanged.")
                           .arg(m_path, SizeText(MaxSettingsBytes)));
    if (const QString failure = ReplaceSettingsFile(m_path, after); !failure.isEmpty()) {
        // The disk first, as the system's own error may only say that writing failed.
        const QString reason = isDiskFull(folder) ? diskFull() : failure;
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
