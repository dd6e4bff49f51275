#include "readhook.h"

#include <QFile>

#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::function<void()> beforeRead;
dev_t hookedDevice = 0;
ino_t hookedInode = 0;
bool unnamedRefused = false;

} // namespace

void Marbellan::Testing::SetBeforeEachRead(const QString &path, std::function<void()> call)
{
    struct stat status {};
    if (call && ::stat(QFile::encodeName(path).constData(), &status) != 0)
        qFatal("%s cannot be looked at", qPrintable(path));
    hookedDevice = status.st_dev;
    hookedInode = status.st_ino;
    beforeRead = std::move(call);
}

void Marbellan::Testing::SetUnnamedFilesRefused(bool refused)
{
    unnamedRefused = refused;
}

extern "C" int open(const char *path, int flags, ...)
{
    using Open = int (*)(const char *, int, ...);
    static const Open systemOpen = reinterpret_cast<Open>(::dlsym(RTLD_NEXT, "open"));
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(arguments, mode_t) : 0;
    va_end(arguments);
    if (unnamedRefused && (flags & O_TMPFILE) == O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return systemOpen(path, flags, mode);
}

// The program's own calls to read(2) come here first, and go on to the system's.
extern "C" ssize_t read(int fd, void *buffer, size_t count)
{
    using Read = ssize_t (*)(int, void *, size_t);
    static const Read systemRead = reinterpret_cast<Read>(::dlsym(RTLD_NEXT, "read"));
    struct stat status {};
    if (beforeRead && ::fstat(fd, &status) == 0 && status.st_dev == hookedDevice && status.st_ino == hookedInode)
        beforeRead();
    return systemRead(fd, buffer, count);
}
