#pragma once

// Stand-ins for a few system calls, in this process alone: where a test changes
// a file under a read, or plays a system that refuses something, with no hook in
// the product. They replace the system's calls in the tests that link
// readhook.cpp, under both names a build may call them by (open and open64,
// lstat and lstat64).
#include <QString>

#include <functional>

namespace Marbellan::Testing {

// Sets the call for reads of the file now at path; an empty call ends it.
void SetBeforeEachRead(const QString &path, std::function<void()> call);
// Sets the call made after each opening (or try) of the file by the path path (not while
// the call itself runs); an empty call ends it.
void SetAfterEachOpen(const QString &path, std::function<void()> call);

// Sets the call made after each look (lstat) at the path path, by its text (not
// while the call itself runs): where a test swaps a file in between a look and
// what follows it. An empty call ends it.
void SetAfterEachLook(const QString &path, std::function<void()> call);

// What the stand-ins refuse, as a system would.
enum class Refusal {
    UnnamedFiles, // open(2) with O_TMPFILE fails as on a file system without them (EOPNOTSUPP)
    NativeLocks,  // flock(2) and fcntl(2)'s locks fail as on NFS with no lock service (ENOLCK)
    Proc,         // /proc is missing, as in some chroots and sandboxes (ENOENT)
};
// Refuses what refusal names until called again with false.
void SetRefused(Refusal refusal, bool refused);
// How many calls the stand-ins have refused since the last SetRefused, so a
// test can tell that its refusal was met.
int RefusalsMet();

} // namespace Marbellan::Testing
