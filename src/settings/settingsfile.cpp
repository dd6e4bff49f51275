#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace Marbellan {

static QString couldNotRead(const QString &path, int error)
{
    return SettingsFile::tr("%1 could not be read (%2)").arg(path, qt_error_string(error));
}

// What kind of thing other than a file is at path.
static QString notAFile(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return SettingsFile::tr("%1 is not a file but a folder").arg(path);
    if (S_ISFIFO(mode))
        return SettingsFile::tr("%1 is not a file but a pipe").arg(path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SettingsFile::tr("%1 is not a file but a device").arg(path);
    return SettingsFile::tr("%1 is not a file but a socket").arg(path);
}

static QString tooLarge(const QString &path, qint64 bytes)
{
    return SettingsFile::tr("%1 is too large (%2, more than the %3 a settings file may hold)")
        .arg(path, SettingsFile::sizeText(bytes), SettingsFile::sizeText(MaxSettingsBytes));
}

static QString notOnDisk(const QString &path)
{
    return SettingsFile::tr("%1 is not a file on disk (it holds other than its size says)").arg(path);
}

QString SettingsFile::diskFull()
{
    return tr("the disk is full");
}

bool SettingsFile::isDiskFull(const QString &folder)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return false;
    // A file system of the system's own (/proc, /sys) has no blocks at all: not full.
    return (space.f_blocks > 0 && space.f_bavail == 0) || (space.f_files > 0 && space.f_favail == 0);
}

QString SettingsFile::sizeText(qint64 bytes)
{
    constexpr double Megabyte = 1024 * 1024;
    const double tenths = std::ceil(double(bytes) / Megabyte * 10);
    const int decimals = bytes % qint64(Megabyte) == 0 ? 0 : 1;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr("%1 MB").arg(locale.toString(tenths / 10, 'f', decimals));
}

SettingsFile::SettingsFile(QString path)
    : m_path(std::move(path))
{
}

std::optional<QString> SettingsFile::problem() const
{
    const QByteArray name = QFile::encodeName(m_path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        if (errno == ENAMETOOLONG)
            return tr("the path %1 is longer than the system allows").arg(m_path);
        return couldNotRead(m_path, errno);
    }
    if (!S_ISREG(status.st_mode))
        return notAFile(m_path, status.st_mode);
    if (status.st_size > MaxSettingsBytes)
        return tooLarge(m_path, status.st_size);
    if (::access(name.constData(), R_OK) != 0)
        return couldNotRead(m_path, errno);
    return std::nullopt;
}

static bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads the open file at path to its end or one byte past the bound, whichever
// comes first; why it could not, else nothing. changed: the file changed meanwhile.
static std::optional<QString> readOnce(const QString &path, int fd, QByteArray &bytes, bool &changed)
{
    changed = false;
    struct stat before {};
    if (::fstat(fd, &before) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
        return couldNotRead(path, errno);
    // Another kind of thing swapped in at the path since it was looked at.
    if (!S_ISREG(before.st_mode))
        return notAFile(path, before.st_mode);
    // The size the file gives is only a hint: it may change meanwhile, so nothing
    // is reserved from it.
    bytes.clear();
    for (ssize_t got = 1; got != 0 && bytes.size() <= MaxSettingsBytes;) {
        const qsizetype at = bytes.size();
        bytes.resize(at + std::min<qsizetype>(64 * 1024, MaxSettingsBytes + 1 - at));
        got = ::read(fd, bytes.data() + at, size_t(bytes.size() - at));
        bytes.resize(at + std::max<ssize_t>(got, 0));
        if (got < 0 && errno != EINTR) {
            // Past what its size says: a file of the system's own that reads only
            // in whole records, such as under /proc.
            if (at > before.st_size)
                return notOnDisk(path);
            return couldNotRead(path, errno);
        }
    }
    struct stat after {};
    changed = ::fstat(fd, &after) != 0 || !sameFile(before, after);
    if (changed)
        return SettingsFile::tr("%1 kept changing while it was read (another program is writing it)").arg(path);
    if (after.st_size > MaxSettingsBytes)
        return tooLarge(path, after.st_size);
    // More or less than its size says: a file of the system's own, such as under /proc.
    if (bytes.size() != after.st_size)
        return notOnDisk(path);
    return std::nullopt;
}

std::optional<QByteArray> SettingsFile::read(QString &failure) const
{
    std::optional<QString> trouble = problem();
    const int fd = trouble ? -1 : ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (!trouble && fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        trouble = couldNotRead(m_path, errno);
    }
    QByteArray bytes;
    // A file being written in place changes while it is read: a few tries.
    bool changed = fd >= 0;
    for (int attempt = 0; attempt < 5 && changed; ++attempt)
        trouble = readOnce(m_path, fd, bytes, changed);
    if (fd >= 0)
        ::close(fd);
    if (trouble) {
        failure = *trouble;
        return std::nullopt;
    }
    return bytes;
}

// The file a link at the path leads to, which a replacement replaces: the link
// stays, and a dangling one gets its file where it points.
static QString linkTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Where a replacement's file has a name, between its link into the folder and
// its rename: the target's name and the file's own inode number, which no other
// file has, so a file of the player's is never taken for one left behind.
static QString leftoverName(const QString &target, quint64 inode)
{
    return target + QStringLiteral(".saving-") + QString::number(inode);
}

// The files a replacement killed midway left beside the target: a file of the
// user's own, linked once, under its own number; or, where the file system has no
// unnamed files, an empty one under the name it had before a byte was written.
static void clearLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString prefix = info.fileName() + QStringLiteral(".saving");
    QDir folder = info.dir();
    for (const QString &name : folder.entryList({prefix + u'*'}, QDir::Files | QDir::Hidden | QDir::System)) {
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
            || status.st_nlink != 1)
            continue;
        const bool unnamed = leftoverName(target, status.st_ino) == folder.filePath(name);
        if (unnamed || (name == prefix && status.st_size == 0))
            ::unlink(path.constData());
    }
}

// Removes the file at path if it is the one with inode, and no other.
static void removeIfIt(const QByteArray &path, ino_t inode)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && status.st_ino == inode)
        ::unlink(path.constData());
}

// QSaveFile would do the rest, but between its link and its rename the file is
// named after the target and six random letters, which a file of the player's
// may have too: what a kill leaves there cannot be told from the player's.
bool SettingsFile::replace(const QByteArray &text, QString &failure) const
{
    const QString final = linkTarget(m_path);
    clearLeftovers(final);
    const QByteArray finalName = QFile::encodeName(final);
    const QByteArray folder = QFile::encodeName(QFileInfo(final).path());
    const auto failed = [&](int error) {
        failure = qt_error_string(error);
        return false;
    };
    int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    QByteArray name; // while the file has one
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
        // No unnamed files here: a named one, renamed to its own number before a byte is written.
        name = QFile::encodeName(final + QStringLiteral(".saving"));
        fd = ::open(name.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    if (fd < 0)
        return failed(errno);
    // QFile closes the descriptor when it goes, and writes all of the text.
    QFile file;
    file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(errno);
    const QByteArray named = QFile::encodeName(leftoverName(final, status.st_ino));
    if (!name.isEmpty()) {
        const bool linked = ::link(name.constData(), named.constData()) == 0;
        const int error = errno;
        removeIfIt(name, status.st_ino);
        if (!linked)
            return failed(error);
    }
    // The file keeps the permissions it had.
    struct stat old {};
    const bool kept = ::stat(finalName.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0;
    bool done = kept && file.write(text) == text.size() && file.flush() && ::fsync(fd) == 0;
    if (done && name.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        done = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) == 0;
    }
    done = done && ::rename(named.constData(), finalName.constData()) == 0;
    if (!done) {
        const int error = errno;
        removeIfIt(named, status.st_ino);
        return failed(error);
    }
    return true;
}

} // namespace Marbellan
