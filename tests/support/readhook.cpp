/*
 * Puts its own open, openat, flock, fcntl, linkat, access, lstat and read in front of the
 * system's, so a test can step in just as the program touches a file. A wrapper either fails with
 * a chosen errno before the system is asked, or runs a test's callback around the real function,
 * which it finds through dlsym. The setters arm this by writing globals that the wrappers consult;
 * with nothing armed, calls pass straight through. A callback may touch the watched file itself,
 * since a running hook does not fire again.
 */
#include "readhook.h"

#include <QFile>

#include <cerrno>
#include <cstdarg>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Knows its file by device and inode, because read gets a descriptor and no path. A file later
// renamed over the same path has another inode and goes unwatched until set is called again.
struct Watched
{
    std::function<void()> call;
    dev_t device = 0;
    ino_t inode = 0;
    bool running = false;

    void set(const QString &path, std::function<void()> next)
    {
        struct stat status {};
        // The file has to exist when a call is set. An empty call skips the look, so a hook can be
        // cleared after its file is gone.
        if (next && ::stat(QFile::encodeName(path).constData(), &status) != 0)
            qFatal("%s cannot be looked at", qPrintable(path));
        device = status.st_dev;
        inode = status.st_ino;
        call = std::move(next);
    }
    void callFor(int fd)
    {
        struct stat status {};
        // The cheap tests come first: with no call set, or inside the call itself, a read costs no
        // fstat.
        if (!call || running || fd < 0 || ::fstat(fd, &status) != 0 || status.st_dev != device
            || status.st_ino != inode)
            return;
        running = true;
        call();
        running = false;
    }
};

Watched beforeRead;
// Calls made after a system call on a path, by its text, as the store names its files.
struct AfterCall
{
    QByteArray path;
    std::function<void()> call;
    bool running = false;

    void set(const QString &at, std::function<void()> next)
    {
        path = QFile::encodeName(at);
        call = std::move(next);
    }
    void callFor(const char *at)
    {
        // Compares the path's bytes, so another spelling of the same file, relative or through a
        // link, does not match. The null test must precede the comparison.
        if (!call || running || !at || path != at)
            return;
        // What the system call said stays what the program reads after it.
        const int error = errno;
        running = true;
        call();
        running = false;
        errno = error;
    }
};

AfterCall afterOpen;
AfterCall afterLook;
// Indexed by the value of Refusal, which therefore has to stay below 3.
bool refused[3] = {};
int refusalsMet = 0;

// Counts a refusal as met and sets errno, leaving the caller just to return -1. Callers test their
// own condition first, as in isProc(path) && refuses(...); the other way round, unrelated calls
// would be counted.
bool refuses(Marbellan::Testing::Refusal refusal, int error)
{
    if (!refused[int(refusal)])
        return false;
    ++refusalsMet;
    errno = error;
    return true;
}

bool isProc(const char *path)
{
    // The slash in the six compared characters keeps "/process" out while "/proc/self/fd/5"
    // matches.
    return path && (std::strcmp(path, "/proc") == 0 || std::strncmp(path, "/proc/", 6) == 0);
}

template <typename Call>
Call systemCall(const char *name)
{
    // RTLD_NEXT searches the objects after this one. A plain lookup could return the wrapper
    // itself, which would then call itself without end.
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

mode_t modeOf(int flags, va_list arguments)
{
    // The caller passes a mode only with these flags, and reading an absent argument is undefined.
    // O_TMPFILE contains the O_DIRECTORY bit, so the whole mask is compared; otherwise opening a
    // plain directory would count as making a file.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
}

using OpenAt = int (*)(int, const char *, int, ...);

// Every open of the program comes here, whichever name it was called by.
int opened(OpenAt system, int at, const char *path, int flags, mode_t mode)
{
    using Marbellan::Testing::Refusal;
    if ((flags & O_TMPFILE) == O_TMPFILE && refuses(Refusal::UnnamedFiles, EOPNOTSUPP))
        return -1;
    if (isProc(path) && refuses(Refusal::Proc, ENOENT))
        return -1;
    const int fd = system(at, path, flags, mode);
    // Runs after failed opens too, but not after refused ones, which have already returned. The
    // directory descriptor plays no part in the match.
    afterOpen.callFor(path);
    return fd;
}

} // namespace

void Marbellan::Testing::SetBeforeEachRead(const QString &path, std::function<void()> call)
{
    beforeRead.set(path, std::move(call));
}

void Marbellan::Testing::SetAfterEachOpen(const QString &path, std::function<void()> call)
{
    afterOpen.set(path, std::move(call));
}

void Marbellan::Testing::SetAfterEachLook(const QString &path, std::function<void()> call)
{
    afterLook.set(path, std::move(call));
}

void Marbellan::Testing::SetRefused(Refusal refusal, bool refuse)
{
    refused[int(refusal)] = refuse;
    // Any change, even switching a refusal off, restarts the count, so RefusalsMet has to be read
    // before that.
    refusalsMet = 0;
}

int Marbellan::Testing::RefusalsMet()
{
    return refusalsMet;
}

// Goes through the openat family with AT_FDCWD, which resolves relative paths as open does, so one
// function type serves all four names.
#define MARBELLAN_OPEN(name, systemName)                                                                     \
    extern "C" int name(const char *path, int flags, ...)                                                    \
    {                                                                                                        \
        static const OpenAt system = systemCall<OpenAt>(systemName);                                          \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        const mode_t mode = modeOf(flags, arguments);                                                        \
        va_end(arguments);                                                                                   \
        return opened(system, AT_FDCWD, path, flags, mode);                                                  \
    }
#define MARBELLAN_OPENAT(name)                                                                               \
    extern "C" int name(int at, const char *path, int flags, ...)                                            \
    {                                                                                                        \
        static const OpenAt system = systemCall<OpenAt>(#name);                                               \
        va_list arguments;                                                                                   \
        va_start(arguments, flags);                                                                          \
        const mode_t mode = modeOf(flags, arguments);                                                        \
        va_end(arguments);                                                                                   \
        return opened(system, at, path, flags, mode);                                                        \
    }
MARBELLAN_OPEN(open, "openat")
MARBELLAN_OPEN(open64, "openat64")
MARBELLAN_OPENAT(openat)
MARBELLAN_OPENAT(openat64)

extern "C" int flock(int fd, int operation)
{
    static const auto system = systemCall<int (*)(int, int)>("flock");
    if (refuses(Marbellan::Testing::Refusal::NativeLocks, ENOLCK))
        return -1;
    return system(fd, operation);
}

// Only the calls that take a lock are refused; the argument of any other goes on as the system reads it.
#define MARBELLAN_FCNTL(name)                                                                                \
    extern "C" int name(int fd, int command, ...)                                                            \
    {                                                                                                        \
        static const auto system = systemCall<int (*)(int, int, ...)>(#name);                                \
        va_list arguments;                                                                                   \
        va_start(arguments, command);                                                                        \
        void *argument = va_arg(arguments, void *);                                                          \
        va_end(arguments);                                                                                   \
        const bool locks = command == F_SETLK || command == F_SETLKW || command == F_OFD_SETLK               \
                           || command == F_OFD_SETLKW;                                                       \
        if (locks && refuses(Marbellan::Testing::Refusal::NativeLocks, ENOLCK))                              \
            return -1;                                                                                       \
        return system(fd, command, argument);                                                                \
    }
// Judged by command alone: releasing a lock through F_SETLK is refused too, while F_GETLK goes
// through.
MARBELLAN_FCNTL(fcntl)
MARBELLAN_FCNTL(fcntl64)

extern "C" int linkat(int fromAt, const char *from, int toAt, const char *to, int flags)
{
    static const auto system = systemCall<int (*)(int, const char *, int, const char *, int)>("linkat");
    // Linking from /proc/self/fd is how a file opened with O_TMPFILE gets its name, so the source
    // path is the one tested.
    if (isProc(from) && refuses(Marbellan::Testing::Refusal::Proc, ENOENT))
        return -1;
    return system(fromAt, from, toAt, to, flags);
}

extern "C" int access(const char *path, int mode)
{
    static const auto system = systemCall<int (*)(const char *, int)>("access");
    if (isProc(path) && refuses(Marbellan::Testing::Refusal::Proc, ENOENT))
        return -1;
    return system(path, mode);
}

// The word struct is needed because stat names both a type and a function. The callback runs once
// status is filled, so the caller holds the file's state from before whatever the callback
// changes.
#define MARBELLAN_LSTAT(name, Status)                                                                        \
    extern "C" int name(const char *path, struct Status *status) noexcept                                   \
    {                                                                                                        \
        static const auto system = systemCall<int (*)(const char *, struct Status *)>(#name);               \
        const int result = system(path, status);                                                            \
        afterLook.callFor(path);                                                                             \
        return result;                                                                                       \
    }
MARBELLAN_LSTAT(lstat, stat)
MARBELLAN_LSTAT(lstat64, stat64)

// The program's own calls to read(2) come here first, and go on to the system's.
extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    static const auto system = systemCall<ssize_t (*)(int, void *, size_t)>("read");
    // Runs ahead of the system's read, so bytes the callback writes into this same file can still
    // be read. If it renames a new file into place instead, fd goes on reading the old one.
    beforeRead.callFor(fd);
    return system(fd, buffer, count);
}
