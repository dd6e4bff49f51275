#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

namespace Marbellan {

// The lock file QSettings also takes beside a settings file, so instances change
// the file one at a time. Only a running instance that holds it makes a writer
// wait; a lock path that can never work is told at once.
class SettingsLock
{
    // Its reasons complete the store's messages.
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

public:
    explicit SettingsLock(const QString &settingsPath);

    enum class Holder { Running, Ended, Unknown };

    // Empty once the lock is held; else what kept it, naming the lock path.
    QString take();

private:
    QString unusablePath() const;
    bool madeReadable() const;
    bool helperBusy() const;
    void clearHelperLock() const;

    QString m_file;
    QString m_path; // of the lock file
    QString m_helperPath; // of the helper Qt takes beside it while it removes a stale lock
    QString m_folder;
    QLockFile m_lock;
};

} // namespace Marbellan
