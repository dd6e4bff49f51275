#include "diskspace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace Marbellan {

bool DiskIsFull(const QString &folder)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return false;
    // A file system of the system's own (/proc, /sys) has no blocks at all: not full.
    return (space.f_blocks > 0 && space.f_bavail == 0) || (space.f_files > 0 && space.f_favail == 0);
}

} // namespace Marbellan
