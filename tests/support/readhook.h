#pragma once

// A call made before each read(2) of the file at a path, in this process alone:
// where a test changes a file under a read, with no hook in the product. It
// stands in for the system's read(2) and open(2) in the test that links
// readhook.cpp; open(2) can also play a file system with no unnamed files.
#include <QString>

#include <functional>

namespace Marbellan::Testing {

// Sets the call for reads of the file now at path; an empty call ends it.
void SetBeforeEachRead(const QString &path, std::function<void()> call);
// While refused, open(2) with O_TMPFILE fails as on a file system without them (EOPNOTSUPP).
void SetUnnamedFilesRefused(bool refused);

} // namespace Marbellan::Testing
