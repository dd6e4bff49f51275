#include "naminglock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace Marbellan {

// Our own, as Qt has no lock that many share and anyone can test: QLockFile has
// one holder and a killed one leaves its file, QSharedMemory's segment outlives
// a killed holder, and a QLocalServer name has one holder. A read lock of an
// open file description on the settings folder does it all: every waiting copy
// shares it, a test is one call that never takes it, and it goes with the
// description, so with the process.

// The one byte all holders lock.
static flock folderByte(short type)
{
    flock byte {};
    byte.l_type = type;
    byte.l_whence = SEEK_SET;
    byte.l_start = 0;
    byte.l_len = 1;
    return byte;
}

NamingLock::NamingLock(QString folder)
    : m_folder(std::move(folder))
{
}

NamingLock::~NamingLock()
{
    release();
}

// Not inherited by a program the game starts, which could outlive it.
int NamingLock::openFolder() const
{
    return ::open(QFile::encodeName(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

bool NamingLock::take()
{
    if (m_fd >= 0)
        return true;
    const int fd = openFolder();
    if (fd < 0)
        return false;
    flock byte = folderByte(F_RDLCK);
    if (::fcntl(fd, F_OFD_SETLK, &byte) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    return true;
}

void NamingLock::release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool NamingLock::heldOnFolder() const
{
    struct stat held {};
    struct stat now {};
    return m_fd >= 0 && ::fstat(m_fd, &held) == 0 && ::stat(QFile::encodeName(m_folder).constData(), &now) == 0
           && held.st_dev == now.st_dev && held.st_ino == now.st_ino;
}

bool NamingLock::canBeLookedAt() const
{
    const int fd = openFolder();
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

bool NamingLock::heldByOthers() const
{
    // Asked through the holder's own description, its own lock is no conflict.
    const int fd = heldOnFolder() ? m_fd : openFolder();
    if (fd < 0)
        return true;
    flock byte = folderByte(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &byte) != 0 || byte.l_type != F_UNLCK;
    if (fd != m_fd)
        ::close(fd);
    return held;
}

} // namespace Marbellan
