#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Marbellan {

/* TRANSLATOR Marbellan::SettingsFile
   The short reasons complete "Marbellan could not save its settings: <reason>" or
   "Marbellan could not read its settings: <reason>, so its defaults are used." */

namespace {
// The reasons a settings file cannot be read or replaced, under their own name for translators.
struct FileText
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsFile)
};
} // namespace

static QString couldNotRead(const QString &path, int error)
{
    return FileText::tr("%1 could not be read (%2)").arg(path, qt_error_string(error));
}

static QString notOnDisk(const QString &path)
{
    return FileText::tr("%1 is not a file on disk (it holds other than its size says)").arg(path);
}

// Why what status describes is no settings file that can be read: not a file, or too large.
static QString whyNoSettingsFile(const QString &path, const struct stat &status)
{
    if (S_ISREG(status.st_mode) && status.st_size <= MaxSettingsBytes)
        return QString();
    if (S_ISREG(status.st_mode))
        return FileText::tr("%1 is too large (%2, more than the %3 a settings file may hold)")
            .arg(path, SizeText(status.st_size), SizeText(MaxSettingsBytes));
    if (S_ISDIR(status.st_mode))
        return FileText::tr("%1 is not a file but a folder").arg(path);
    if (S_ISFIFO(status.st_mode))
        return FileText::tr("%1 is not a file but a pipe").arg(path);
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return FileText::tr("%1 is not a file but a device").arg(path);
    return FileText::tr("%1 is not a file but a socket").arg(path);
}

QString SizeText(qint64 bytes)
{
    constexpr double Megabyte = 1024 * 1024;
    const double tenths = std::ceil(double(bytes) / Megabyte * 10);
    const int decimals = bytes % qint64(Megabyte) == 0 ? 0 : 1;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return FileText::tr("%1 MB").arg(locale.toString(tenths / 10, 'f', decimals));
}

QString SettingsFileProblem(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        // Nothing there, or a file where a folder of the path should be: the
        // save then tells what stands in the folder's way.
        if (errno == ENOENT || errno == ENOTDIR)
            return QString();
        if (errno == ENAMETOOLONG)
            return FileText::tr("the path %1 is longer than the system allows").arg(path);
        return couldNotRead(path, errno);
    }
    if (const QString trouble = whyNoSettingsFile(path, status); !trouble.isEmpty())
        return trouble;
    if (::access(name.constData(), R_OK) != 0)
        return couldNotRead(path, errno);
    return QString();
}

static bool sameLook(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads the open file from its start, never past the bound, and again while it
// changes under the read (a file being written in place).
static QString readWhileStill(const QString &path, int fd, QByteArray &bytes)
{
    // Whether each look so far found the file still but holding other than its size.
    bool alwaysOtherSize = true;
    for (int attempt = 0; attempt < 5; ++attempt) {
        struct stat before {};
        if (::fstat(fd, &before) != 0 || ::lseek(fd, 0, SEEK_SET) != 0)
            return couldNotRead(path, errno);
        // Another kind of thing swapped in at the path since it was looked at.
        if (!S_ISREG(before.st_mode))
            return whyNoSettingsFile(path, before);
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
        if (::fstat(fd, &after) != 0 || !sameLook(before, after)) {
            alwaysOtherSize = false;
            continue;
        }
        // Its size is judged only once it holds still, so a file that keeps changing is told so.
        if (const QString trouble = whyNoSettingsFile(path, after); !trouble.isEmpty())
            return trouble;
        // A file rewritten in place within one tick of its clock can look still
        // and yet have been cut short under the read: it is read again.
        if (filled == after.st_size)
            return QString();
    }
    // More or less than its size says at every look: a file of the system's own, such as under /proc.
    if (alwaysOtherSize)
        return notOnDisk(path);
    return FileText::tr("%1 kept changing while it was read (another program is writing it)").arg(path);
}

QString ReadSettingsFile(const QString &path, QByteArray &bytes)
{
    bytes.clear();
    if (const QString trouble = SettingsFileProblem(path); !trouble.isEmpty())
        return trouble;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? QString() : couldNotRead(path, errno);
    const QString trouble = readWhileStill(path, fd, bytes);
    ::close(fd);
    if (!trouble.isEmpty())
        bytes.clear();
    return trouble;
}

namespace {

// A descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The file a path leads to: the folder it really lies in, and its name there.
struct Place
{
    Descriptor folder;
    QByteArray name;
};

// Opens the folder that a path's text names, relative to the folder at, for the
// *at calls, and gives its last part as name; -1 with errno when it cannot.
int openFolderOf(int at, const QByteArray &path, QByteArray &name)
{
    const qsizetype slash = path.lastIndexOf('/');
    name = path.sliced(slash + 1);
    if (name.isEmpty() || name == "." || name == "..") {
        errno = EISDIR;
        return -1;
    }
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
    return ::openat(at, folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Follows the links at path as the system does: each link's text is read
// relative to the folder the link really lies in. 0, or the errno why not.
int placeOf(const QString &path, Place &place)
{
    place.folder.reset(openFolderOf(AT_FDCWD, QFile::encodeName(path), place.name));
    for (int links = 0; place.folder.fd() >= 0; ++links) {
        char text[PATH_MAX + 1];
        const ssize_t size = ::readlinkat(place.folder.fd(), place.name.constData(), text, sizeof text);
        // Not a link, or nothing there yet: the file is this one.
        if (size < 0 && (errno == EINVAL || errno == ENOENT))
            return 0;
        if (size < 0)
            return errno;
        if (size == ssize_t(sizeof text))
            return ENAMETOOLONG;
        if (links == 40)
            return ELOOP;
        const QByteArray target(text, size);
        place.folder.reset(openFolderOf(target.startsWith('/') ? AT_FDCWD : place.folder.fd(), target, place.name));
    }
    return errno;
}

// Where a replacement's file has a name until its last rename: the target's name
// and the file's own inode number, which no other file has, so a file of the
// player's is never taken for one left behind.
QByteArray leftoverName(const QByteArray &name, ino_t inode)
{
    return name + ".saving-" + QByteArray::number(quint64(inode));
}

// What a replacement killed midway left beside the target: a file under its own
// number, however many names it has (another name keeps what it holds), and a
// name of its own kind (".saving" and more) that the same file has too.
void sweepLeftovers(const Place &place)
{
    const int fd = ::openat(place.folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *const folder = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!folder) {
        if (fd >= 0)
            ::close(fd);
        return;
    }
    const QByteArray saving = place.name + ".saving";
    QList<std::pair<QByteArray, ino_t>> savings;
    QList<ino_t> numbered;
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        struct stat status {};
        if (!name.startsWith(saving)
            || ::fstatat(place.folder.fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(status.st_mode))
            continue;
        if (name == leftoverName(place.name, status.st_ino))
            numbered.append(status.st_ino);
        savings.append({name, status.st_ino});
    }
    ::closedir(folder);
    for (const auto &[name, inode] : std::as_const(savings)) {
        if (numbered.contains(inode))
            ::unlinkat(place.folder.fd(), name.constData(), 0);
    }
}

// Removes the file at name if it is the one with inode, and no other.
void unlinkIfStill(const Place &place, const QByteArray &name, ino_t inode)
{
    struct stat status {};
    if (::fstatat(place.folder.fd(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_ino == inode)
        ::unlinkat(place.folder.fd(), name.constData(), 0);
}

// Writes text into the open file whole and to the disk, with the permissions the
// file it replaces has. 0, or the errno why not.
int fill(int fd, const Place &place, const QByteArray &text)
{
    struct stat old {};
    if (::fstatat(place.folder.fd(), place.name.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0
        && ::fchmod(fd, old.st_mode & 07777) != 0)
        return errno;
    for (qsizetype done = 0; done < text.size();) {
        const ssize_t wrote = ::write(fd, text.constData() + done, size_t(text.size() - done));
        if (wrote < 0 && errno != EINTR)
            return errno;
        done += std::max<ssize_t>(wrote, 0);
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

// The numbered file takes the target's place; on failure it goes. 0, or the errno why not.
int putInPlace(const Place &place, const QByteArray &numbered, ino_t inode)
{
    if (::renameat(place.folder.fd(), numbered.constData(), place.folder.fd(), place.name.constData()) == 0)
        return 0;
    const int error = errno;
    unlinkIfStill(place, numbered, inode);
    return error;
}

// An unnamed file, named under its number only once written. -1 when the file
// system has no unnamed files or no /proc names one: the named way then serves.
int replaceUnnamed(const Place &place, const QByteArray &text)
{
    Descriptor file(::openat(place.folder.fd(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (file.fd() < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? -1 : errno;
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return errno;
    if (const int error = fill(file.fd(), place, text))
        return error;
    const QByteArray numbered = leftoverName(place.name, status.st_ino);
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.fd());
    if (::linkat(AT_FDCWD, self.constData(), place.folder.fd(), numbered.constData(), AT_SYMLINK_FOLLOW) != 0)
        return errno == ENOENT && ::access("/proc/self/fd", F_OK) != 0 ? -1 : errno;
    return putInPlace(place, numbered, status.st_ino);
}

// A file made under a name of its own, numbered before a byte is written. Its
// first name is taken only where nothing is: a player's file, folder or link of
// that name is left, and another name is tried.
int replaceNamed(const Place &place, const QByteArray &text)
{
    QByteArray first = place.name + ".saving";
    Descriptor file(::openat(place.folder.fd(), first.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666));
    for (int attempt = 0; file.fd() < 0 && errno == EEXIST && attempt < 100; ++attempt) {
        first = place.name + ".saving-" + QByteArray::number(QRandomGenerator::global()->generate(), 36) + 'x';
        file.reset(::openat(place.folder.fd(), first.constData(), O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, 0666));
    }
    if (file.fd() < 0)
        return errno;
    struct stat status {};
    if (::fstat(file.fd(), &status) != 0)
        return errno;
    const QByteArray numbered = leftoverName(place.name, status.st_ino);
    if (::renameat(place.folder.fd(), first.constData(), place.folder.fd(), numbered.constData()) != 0) {
        const int error = errno;
        unlinkIfStill(place, first, status.st_ino);
        return error;
    }
    if (const int error = fill(file.fd(), place, text)) {
        unlinkIfStill(place, numbered, status.st_ino);
        return error;
    }
    return putInPlace(place, numbered, status.st_ino);
}

} // namespace

// Not QSaveFile: its file is named after the target and six random letters, as a
// player's Marbellan.conf.backup is too, so what a kill leaves cannot be swept safely.
QString ReplaceSettingsFile(const QString &path, const QByteArray &text)
{
    Place place;
    int error = placeOf(path, place);
    if (!error) {
        sweepLeftovers(place);
        error = replaceUnnamed(place, text);
        if (error < 0)
            error = replaceNamed(place, text);
    }
    return error ? qt_error_string(error) : QString();
}

} // namespace Marbellan
