#include "naminglock.h"

#include <QFile>

#include <fcntl.h>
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
    if (isHeld())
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
    if (isHeld())
        ::close(m_fd);
    m_fd = -1;
}

bool NamingLock::heldByOthers() const
{
    // Asked through the holder's own description, its own lock is no conflict.
    const int fd = isHeld() ? m_fd : openFolder();
    if (fd < 0)
        return false;
    flock byte = folderByte(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &byte) == 0 && byte.l_type != F_UNLCK;
    if (fd != m_fd)
        ::close(fd);
    return held;
}

} // namespace Marbellan
