/*
 * Checks a path through QFileInfo, whose isFile follows links, so a dangling link fails.
 */
#include "fileexists.h"

#include <QFileInfo>

namespace Marbellan {

bool FileExists(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    return info.isFile() && !info.isHidden();
}

} // namespace Marbellan
