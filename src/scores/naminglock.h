#pragma once

#include <QString>

namespace Marbellan {

// Held by a copy of the game while an entry it made waits for its name. Any
// number of copies hold it at once, any copy can tell whether others hold it,
// it makes no file and it ends with its holder's process.
class NamingLock
{
public:
    // The lock of the settings folder folder.
    explicit NamingLock(QString folder);
    ~NamingLock();
    NamingLock(const NamingLock &) = delete;
    NamingLock &operator=(const NamingLock &) = delete;

    // False when the folder cannot be opened or locked: the copy then waits unseen.
    bool take();
    void release();
    // Whether this copy holds it on the settings folder as it is now: false when
    // never taken, or when the folder has been removed and made again since.
    bool heldOnFolder() const;
    // Whether a holder other than this one may hold it: true also when the
    // folder cannot be looked at, so a reset then counts itself and loses nothing.
    bool heldByOthers() const;
    // Whether the folder can be looked at now: where it cannot, no copy can see
    // any holder, and every reset counts itself.
    bool canBeLookedAt() const;

private:
    int openFolder() const;

    QString m_folder;
    int m_fd = -1;
};

} // namespace Marbellan
