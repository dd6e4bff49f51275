#include "settingsfile.h"

#include "settingsfailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Marbellan {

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
            return SettingsFailure::pathTooLong(m_path);
        return SettingsFailure::couldNotRead(m_path, qt_error_string(errno));
    }
    if (!S_ISREG(status.st_mode))
        return SettingsFailure::notAFile(m_path, status.st_mode);
    if (status.st_size > MaxSettingsBytes)
        return SettingsFailure::tooLarge(m_path, status.st_size);
    if (::access(name.constData(), R_OK) != 0)
        return SettingsFailure::couldNotRead(m_path, qt_error_string(errno));
    return std::nullopt;
}

namespace {

enum class Outcome { Read, Changed, TooLarge, NotOnDisk, NotAFile, Failed };

struct Try
{
    Outcome outcome = Outcome::Changed;
    qint64 size = 0; // as the file said after the read
    int error = 0;   // for Failed
    mode_t mode = 0; // for NotAFile
};

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec
           && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// Reads the open file to its end or one byte past the bound, whichever comes
// first. The size the file gives is only a hint: it may change meanwhile, so
// nothing is reserved from it.
Try readOnce(int fd, QByteArray &bytes, const std::function<void()> &beforeRead)
{
    struct stat before {};
    if (::fstat(fd, &before) != 0)
        return {Outcome::Failed, 0, errno};
    // Another kind of thing swapped in at the path since it was looked at.
    if (!S_ISREG(before.st_mode))
        return {Outcome::NotAFile, 0, 0, before.st_mode};
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return {Outcome::Failed, 0, errno};
    if (beforeRead)
        beforeRead();
    constexpr qint64 Chunk = 64 * 1024;
    bytes.clear();
    for (;;) {
        const qint64 at = bytes.size();
        const qint64 want = std::min(Chunk, MaxSettingsBytes + 1 - at);
        if (want <= 0)
            break;
        bytes.resize(at + want);
        const ssize_t got = ::read(fd, bytes.data() + at, size_t(want));
        if (got < 0) {
            bytes.resize(at);
            if (errno == EINTR)
                continue;
            // Past what its size says (a file of the system's own that reads only
            // in whole records, such as under /proc).
            if (at > before.st_size)
                return {Outcome::NotOnDisk, before.st_size, 0};
            return {Outcome::Failed, 0, errno};
        }
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    struct stat after {};
    if (::fstat(fd, &after) != 0 || !sameFile(before, after))
        return {Outcome::Changed, 0, 0};
    if (after.st_size > MaxSettingsBytes)
        return {Outcome::TooLarge, after.st_size, 0};
    // More or less than its size says: a file of the system's own, such as under /proc.
    return {qint64(bytes.size()) == after.st_size ? Outcome::Read : Outcome::NotOnDisk, after.st_size, 0};
}

} // namespace

void SettingsFile::clearLeftovers(qint64 since) const
{
    const QFileInfo info(m_path);
    const QString prefix = info.fileName() + u'.';
    QDir folder = info.dir();
    for (const QString &name : folder.entryList({prefix + QStringLiteral("??????")},
                                                QDir::Files | QDir::Hidden | QDir::System)) {
        const QStringView random = QStringView(name).sliced(prefix.size());
        if (!std::all_of(random.begin(), random.end(), [](QChar c) { return c.isLetter() && c.unicode() < 128; }))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid()
            || status.st_nlink != 1)
            continue;
        const qint64 written = qint64(status.st_mtim.tv_sec) * 1000 + status.st_mtim.tv_nsec / 1000000;
        if (written >= since)
            ::unlink(path.constData());
    }
}

std::optional<QByteArray> SettingsFile::read(QString &failure) const
{
    if (const std::optional<QString> trouble = problem()) {
        failure = *trouble;
        return std::nullopt;
    }
    const int fd = ::open(QFile::encodeName(m_path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        failure = SettingsFailure::couldNotRead(m_path, qt_error_string(errno));
        return std::nullopt;
    }
    QByteArray bytes;
    Try last;
    // A file being written in place changes while it is read: a few tries.
    for (int attempt = 0; attempt < 5 && last.outcome == Outcome::Changed; ++attempt)
        last = readOnce(fd, bytes, m_beforeRead);
    ::close(fd);
    switch (last.outcome) {
    case Outcome::Read:
        return bytes;
    case Outcome::Changed:
        failure = SettingsFailure::keptChanging(m_path);
        break;
    case Outcome::TooLarge:
        failure = SettingsFailure::tooLarge(m_path, last.size);
        break;
    case Outcome::NotOnDisk:
        failure = SettingsFailure::notOnDisk(m_path);
        break;
    case Outcome::NotAFile:
        failure = SettingsFailure::notAFile(m_path, last.mode);
        break;
    case Outcome::Failed:
        failure = SettingsFailure::couldNotRead(m_path, qt_error_string(last.error));
        break;
    }
    return std::nullopt;
}

} // namespace Marbellan
