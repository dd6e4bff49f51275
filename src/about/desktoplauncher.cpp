/*
 * Starts a program by its path with no arguments, detached from this process.
 */
#include "desktoplauncher.h"

#include <QProcess>

namespace Marbellan {

bool DesktopLauncher::launch(const QString &path)
{
    if (path.isEmpty())
        return false;
    return QProcess::startDetached(path, {});
}

} // namespace Marbellan
