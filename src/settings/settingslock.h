#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

namespace Marbellan {

// The lock file QSettings also takes beside a settings file, so copies of the
// program change the file one at a time. QLockFile judges who holds it (process,
// program, host and boot); this adds one look first, so that a lock path that
// can never work is told at once instead of waited for, and has QLockFile remove
// a lock left empty by a copy killed as it made it, which it would judge by age.
class SettingsLock
{
    // Its reasons complete the store's messages.
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

public:
    explicit SettingsLock(const QString &settingsPath);

    // Holds the lock until this goes and gives nothing, or says what kept it,
    // naming the lock path.
    QString take();

private:
    QString unusablePath() const;

    QString m_file;
    QString m_path; // of the lock file
    QString m_folder;
    QLockFile m_lock;
};

} // namespace Marbellan
