#pragma once

#include <QString>

namespace Marbellan {

// Whether the file system holding folder has no room left for the player's files.
bool DiskIsFull(const QString &folder);

} // namespace Marbellan
