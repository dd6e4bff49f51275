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
#include <unistd.h>

namespace Marbellan {

static QString couldNotRead(const QString &path, int error)
{
    return SettingsFile::tr("%1 could not be read (%2)").arg(path, qt_error_string(error));
}

static QString notOnDisk(const QString &path)
{
    return SettingsFile::tr("%1 is not a file on disk (it holds other than its size says)").arg(path);
}

// Why what status describes cannot be read as a settings file: not a file, or too large.
static std::optional<QString> misfit(const QString &path, const struct stat &status)
{
    if (S_ISREG(status.st_mode) && status.st_size <= MaxSettingsBytes)
        return std::nullopt;
    if (S_ISREG(status.st_mode))
        return SettingsFile::tr("%1 is too large (%2, more than the %3 a settings file may hold)")
            .arg(path, SettingsFile::sizeText(status.st_size), SettingsFile::sizeText(MaxSettingsBytes));
    if (S_ISDIR(status.st_mode))
        return SettingsFile::tr("%1 is not a file but a folder").arg(path);
    if (S_ISFIFO(status.st_mode))
        return SettingsFile::tr("%1 is not a file but a pipe").arg(path);
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return SettingsFile::tr("%1 is not a file but a device").arg(path);
    return SettingsFile::tr("%1 is not a file but a socket").arg(path);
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
    if (const std::optional<QString> trouble = misfit(m_path, status))
        return trouble;
    if (::access(name.constData(), R_OK) != 0)
        return couldNotRead(m_path, errno);
    return std::nullopt;
}

// Reads the open file from its start, never past the bound, and again while it
// changes under the read (a file being written in place); why it could not, else
// nothing.
static std::optional<QString> readStill(const QString &path, int fd, QByteArray &bytes)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        struct stat before {};
        if (::fstat(fd, &before) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
            return couldNotRead(path, errno);
        // Another kind of thing swapped in at the path since it was looked at.
        if (!S_ISREG(before.st_mode))
            return misfit(path, before);
        // Room for one byte more than the size says, so a file that holds more shows.
        bytes.resize(std::min<qint64>(before.st_size, MaxSettingsBytes) + 1);
        qsizetype filled = 0;
        while (filled < bytes.size()) {
            const ssize_t got = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
            if (got == 0)
                break;
            if (got > 0)
                filled += got;
            // Refused at or past its size: a file of the system's own that reads
            // only in whole records, such as under /proc.
            else if (errno != EINTR)
                return filled >= before.st_size ? notOnDisk(path) : couldNotRead(path, errno);
        }
        bytes.truncate(filled);
        struct stat after {};
        if (::fstat(fd, &after) != 0 || after.st_ino != before.st_ino || after.st_size != before.st_size
            || after.st_mtim.tv_sec != before.st_mtim.tv_sec || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
            continue;
        // Its size is judged only once it holds still, so a file that keeps changing is told so.
        if (const std::optional<QString> trouble = misfit(path, after))
            return trouble;
        // More or less than its size says: a file of the system's own, such as under /proc.
        if (filled != after.st_size)
            return notOnDisk(path);
        return std::nullopt;
    }
    return SettingsFile::tr("%1 kept changing while it was read (another program is writing it)").arg(path);
}

std::optional<QByteArray> SettingsFile::read(QString &failure) const
{
    std::optional<QString> trouble = problem();
    QByteArray bytes; // stays empty when there is no file
    const int fd = trouble ? -1 : ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        trouble = readStill(m_path, fd, bytes);
        ::close(fd);
    } else if (!trouble && errno != ENOENT) {
        trouble = couldNotRead(m_path, errno);
    }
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

// Where a replacement's file has a name until its last rename: the target's name
// and the file's own inode number, which no other file has, so a file of the
// player's is never taken for one left behind.
static QString leftoverName(const QString &target, quint64 inode)
{
    return target + QStringLiteral(".saving-") + QString::number(inode);
}

// What a replacement killed midway left beside the target: a file under its own
// number, however many names it has (another name keeps what it holds); or, where
// the file system has no unnamed files, an empty one under the name it had before
// it got its number.
static void clearLeftovers(const QString &target)
{
    const QFileInfo info(target);
    const QString saving = info.fileName() + QStringLiteral(".saving");
    const QDir folder = info.dir();
    for (const QString &name : folder.entryList({saving + u'*'}, QDir::Files | QDir::Hidden)) {
        const QString path = folder.filePath(name);
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode)
            && (path == leftoverName(target, status.st_ino) || (name == saving && status.st_size == 0)))
            QFile::remove(path);
    }
}

// Removes the file at path if it is the one with inode, and no other.
static void removeIfIt(const QByteArray &path, ino_t inode)
{
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0 && status.st_ino == inode)
        ::unlink(path.constData());
}

// Not QSaveFile: its file is named after the target and six random letters, as a
// player's Marbellan.conf.backup is too, so what a kill leaves cannot be swept safely.
bool SettingsFile::replace(const QByteArray &text, QString &failure) const
{
    const QString final = linkTarget(m_path);
    clearLeftovers(final);
    const QByteArray finalName = QFile::encodeName(final);
    const QByteArray saving = QFile::encodeName(final + QStringLiteral(".saving"));
    const auto failed = [&](int error) {
        failure = qt_error_string(error);
        return false;
    };
    int fd = ::open(QFile::encodeName(QFileInfo(final).path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = fd >= 0;
    // No unnamed files here (an NFS home): a named one, which gets its number
    // before a byte is written.
    if (!unnamed && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        fd = ::open(saving.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return failed(errno);
    // QFile closes the descriptor when it goes, and writes all of the text.
    QFile file;
    file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return failed(errno);
    const QByteArray numbered = QFile::encodeName(leftoverName(final, status.st_ino));
    // The file keeps the permissions it had.
    struct stat old {};
    bool done = (unnamed || ::rename(saving.constData(), numbered.constData()) == 0)
                && (::stat(finalName.constData(), &old) != 0 || ::fchmod(fd, old.st_mode & 07777) == 0)
                && file.write(text) == text.size() && file.flush() && ::fsync(fd) == 0;
    if (done && unnamed) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        done = ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, numbered.constData(), AT_SYMLINK_FOLLOW) == 0;
    }
    done = done && ::rename(numbered.constData(), finalName.constData()) == 0;
    if (!done) {
        const int error = errno;
        removeIfIt(numbered, status.st_ino);
        removeIfIt(saving, status.st_ino);
        return failed(error);
    }
    return true;
}

} // namespace Marbellan
