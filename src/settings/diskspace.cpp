#include "diskspace.h"

#include <QFile>

#include <sys/statvfs.h>

namespace Marbellan {

bool DiskIsFull(const QString &folder)
{
    struct statvfs space {};
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return false;
    return space.f_bavail == 0 || (space.f_files > 0 && space.f_favail == 0);
}

} // namespace Marbellan
