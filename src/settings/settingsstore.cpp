#include "settingsstore.h"

#include "diskspace.h"
#include "settingslock.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <cerrno>
#include <cmath>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Marbellan {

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

// The base-directory rules: $XDG_CONFIG_HOME when absolute (a relative one is to
// be ignored), else ~/.config.
static QString configFolder()
{
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    if (configHome.startsWith('/'))
        return QDir::cleanPath(QFile::decodeName(configHome));
    return QDir::cleanPath(homeFolder() + QStringLiteral("/.config"));
}

SettingsStore::SettingsStore(QString rootFolder)
    : m_root(std::move(rootFolder))
{
    if (m_root.isEmpty())
        m_root = configFolder();
}

QString SettingsStore::filePath(const QString &application) const
{
    return m_root + u'/' + application + u'/' + application + QStringLiteral(".conf");
}

SettingsSnapshot::SettingsSnapshot(IniReader reader)
    : m_reader(std::move(reader))
{
}

QString SettingsSnapshot::value(const QString &key, const QString &defaultText) const
{
    return m_reader.text(key).value_or(defaultText);
}

// Whole megabytes, else rounded up to a tenth, so a size over the bound never
// reads as the bound itself.
static QString sizeText(qint64 bytes)
{
    constexpr double Megabyte = 1024 * 1024;
    const double tenths = std::ceil(double(bytes) / Megabyte * 10);
    const int decimals = bytes % qint64(Megabyte) == 0 ? 0 : 1;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return SettingsStore::tr("%1 MB").arg(locale.toString(tenths / 10, 'f', decimals));
}

// What kind of thing other than a file is at the settings file's path.
static QString notAFile(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return SettingsStore::tr("%1 is not a file but a folder").arg(path);
    if (S_ISFIFO(mode))
        return SettingsStore::tr("%1 is not a file but a pipe").arg(path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return SettingsStore::tr("%1 is not a file but a device").arg(path);
    return SettingsStore::tr("%1 is not a file but a socket").arg(path);
}

// Whether the file can be read, judged without opening it (opening a pipe or a
// device may wait or act); failure says why not. Missing: nothing stored yet.
static bool looksReadable(const QString &path, struct stat &status, bool &missing, QString &failure)
{
    missing = false;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            missing = true;
            return true;
        }
        failure = errno == ENAMETOOLONG
                      ? SettingsStore::tr("the path %1 is longer than the system allows").arg(path)
                      : SettingsStore::tr("%1 could not be read (%2)").arg(path, qt_error_string(errno));
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = notAFile(path, status.st_mode);
        return false;
    }
    if (status.st_size > MaxSettingsBytes) {
        failure = SettingsStore::tr("%1 is too large (%2, more than the %3 a settings file may hold)")
                      .arg(path, sizeText(status.st_size), sizeText(MaxSettingsBytes));
        return false;
    }
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0) {
        failure = SettingsStore::tr("%1 could not be read (%2)").arg(path, qt_error_string(errno));
        return false;
    }
    return true;
}

enum class ReadResult { Read, Changed, Failed };

// Reads the open file to its end, while its size and time stay what they were.
static ReadResult readOnce(int fd, QByteArray &bytes, QString &failure)
{
    struct stat before {};
    if (::fstat(fd, &before) != 0 || ::lseek(fd, 0, SEEK_SET) != 0) {
        failure = qt_error_string(errno);
        return ReadResult::Failed;
    }
    constexpr qint64 Chunk = 64 * 1024;
    bytes.clear();
    bytes.reserve(before.st_size + Chunk);
    for (;;) {
        const qint64 at = bytes.size();
        if (at > MaxSettingsBytes)
            break;
        bytes.resize(at + Chunk);
        const ssize_t got = ::read(fd, bytes.data() + at, Chunk);
        if (got < 0 && errno == EINTR) {
            bytes.resize(at);
            continue;
        }
        if (got < 0) {
            failure = qt_error_string(errno);
            return ReadResult::Failed;
        }
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    struct stat after {};
    if (::fstat(fd, &after) != 0 || after.st_size != before.st_size || after.st_mtim.tv_sec != before.st_mtim.tv_sec
        || after.st_mtim.tv_nsec != before.st_mtim.tv_nsec)
        return ReadResult::Changed;
    return qint64(bytes.size()) == before.st_size ? ReadResult::Read : ReadResult::Failed;
}

// The file's content; empty when there is no file, nothing when it cannot be
// read, is too large or is not a file on disk, and failure then says why.
static std::optional<QByteArray> fileBytes(const QString &path, QString &failure)
{
    struct stat status {};
    bool missing = false;
    if (!looksReadable(path, status, missing, failure))
        return std::nullopt;
    if (missing)
        return QByteArray();
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        failure = SettingsStore::tr("%1 could not be read (%2)").arg(path, qt_error_string(errno));
        return std::nullopt;
    }
    QByteArray bytes;
    QString readFailure;
    ReadResult result = ReadResult::Changed;
    // A file being written in place changes while it is read: a few tries.
    for (int attempt = 0; attempt < 5 && result == ReadResult::Changed; ++attempt)
        result = readOnce(fd, bytes, readFailure);
    ::close(fd);
    switch (result) {
    case ReadResult::Read:
        if (bytes.size() > MaxSettingsBytes) {
            failure = SettingsStore::tr("%1 is too large (%2, more than the %3 a settings file may hold)")
                          .arg(path, sizeText(bytes.size()), sizeText(MaxSettingsBytes));
            return std::nullopt;
        }
        return bytes;
    case ReadResult::Changed:
        failure = SettingsStore::tr("%1 kept changing while it was read (another program is writing it)").arg(path);
        return std::nullopt;
    case ReadResult::Failed:
        break;
    }
    failure = !readFailure.isEmpty()
                  ? SettingsStore::tr("%1 could not be read (%2)").arg(path, readFailure)
                  : SettingsStore::tr("%1 is not a file on disk (it holds other than its size says)").arg(path);
    return std::nullopt;
}

QString SettingsStore::ReadSetting(const QString &application, const QString &section,
                                   const QString &key, const QString &defaultText) const
{
    return ReadSection(application, section).value(key, defaultText);
}

SettingsSnapshot SettingsStore::ReadSection(const QString &application, const QString &section) const
{
    QString failure;
    const std::optional<QByteArray> bytes = fileBytes(filePath(application), failure);
    if (!bytes) {
        report(tr("Marbellan could not read its settings: %1, so its defaults are used.").arg(failure));
        return SettingsSnapshot();
    }
    return SettingsSnapshot(IniReader(*bytes, section, SettingsKeys));
}

bool SettingsStore::WriteSetting(const QString &application, const QString &section,
                                 const QString &key, const QString &text)
{
    return ChangeSettings(application, section, [&](const SettingsSnapshot &) {
        return QList<SettingWrite> {{key, text}};
    });
}

// Why the file could not be replaced: the disk first, as the save file's own
// error then only says that writing failed.
static QString writeFailure(const QSaveFile &file, const QString &folder)
{
    return DiskIsFull(folder) ? SettingsStore::tr("the disk is full") : file.errorString();
}

bool SettingsStore::ChangeSettings(const QString &application, const QString &section,
                                   const std::function<QList<SettingWrite>(const SettingsSnapshot &)> &change)
{
    const QString path = filePath(application);
    QString failure;
    // A file that cannot be read is never written over; the folder is made only
    // for a file that can be. The file itself is read once, under the lock.
    struct stat status {};
    bool missing = false;
    if (!looksReadable(path, status, missing, failure))
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const QString folder = QFileInfo(path).path();
    if (!QDir().mkpath(folder)) {
        if (DiskIsFull(QFileInfo(m_root).exists() ? m_root : QDir::rootPath()))
            return refuse(tr("the folder %1 could not be made (%2).").arg(folder, tr("the disk is full")));
        return refuse(tr("the folder %1 could not be made.").arg(folder));
    }
    SettingsLock lock(path);
    if (const QString trouble = lock.take(); !trouble.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(trouble, path));
    const std::optional<QByteArray> before = fileBytes(path, failure);
    if (!before)
        return refuse(tr("%1, so it was left unchanged.").arg(failure));
    const IniReader now(*before, section, SettingsKeys);
    const QList<SettingWrite> writes = change(SettingsSnapshot(now));
    if (writes.isEmpty())
        return true;
    const IniChange after = IniWriter::withWrites(now, writes);
    if (!after.refusal.isEmpty())
        return refuse(tr("%1, so %2 was left unchanged.").arg(after.refusal, path));
    if (after.text.size() > MaxSettingsBytes)
        return refuse(tr("the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.")
                          .arg(path, sizeText(MaxSettingsBytes)));
    // Written whole to a new file beside it that then takes the old one's place,
    // so the file is never seen half written, even if the program is killed meanwhile.
    // Unbuffered: a buffered save file that fails to flush (a full disk) still takes
    // the old file's place, empty.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(after.text) != after.text.size()
        || !file.commit())
        return refuse(tr("%1 could not be written (%2).").arg(path, writeFailure(file, folder)));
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

bool SettingsStore::refuse(const QString &message) const
{
    report(tr("Marbellan could not save its settings: %1").arg(message));
    return false;
}

} // namespace Marbellan
