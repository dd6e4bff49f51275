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
    bool isHeld() const { return m_fd >= 0; }
    // Whether a holder other than this one holds it.
    bool heldByOthers() const;

private:
    int openFolder() const;

    QString m_folder;
    int m_fd = -1;
};

} // namespace Marbellan
