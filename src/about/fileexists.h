#pragma once

#include <QString>

namespace Marbellan {

// True for a regular file (or a link to one) whose name is not hidden; folders,
// devices, sockets and pipes do not count.
bool FileExists(const QString &path);

} // namespace Marbellan
