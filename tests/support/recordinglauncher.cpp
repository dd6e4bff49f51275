/*
 * Notes the path before deciding, so refused launches show up in attempted too.
 */
#include "recordinglauncher.h"

namespace Marbellan {

bool RecordingLauncher::launch(const QString &path)
{
    attempted.append(path);
    if (!startable.contains(path))
        return false;
    started.append(path);
    return true;
}

} // namespace Marbellan
