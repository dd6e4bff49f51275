#pragma once

#include <QCoreApplication>
#include <QLockFile>
#include <QString>

#include <optional>

namespace Marbellan {

// What came of taking the settings lock.
struct LockResult
{
    enum class Outcome { Taken, Refused };
    Outcome outcome = Outcome::Refused;
    // Why it was refused, naming the lock path.
    QString reason;
    // Taken over from a writer that ended while it held the lock: when that
    // writer's lock was written (milliseconds since the epoch). What that writer
    // left in the folder since then is its own.
    std::optional<qint64> endedWriterSince;

    static LockResult taken(std::optional<qint64> endedWriterSince) { return {Outcome::Taken, {}, endedWriterSince}; }
    static LockResult refused(QString reason) { return {Outcome::Refused, std::move(reason), {}}; }
    bool isTaken() const { return outcome == Outcome::Taken; }
};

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

    // Holds the lock until this goes, or says what kept it.
    LockResult take();

private:
    QString unusablePath() const;
    bool madeReadable() const;
    std::optional<qint64> endedWriterSince() const;
    bool helperBusy() const;
    void clearHelperLock() const;

    QString m_file;
    QString m_path; // of the lock file
    QString m_helperPath; // of the helper Qt takes beside it while it removes a stale lock
    QString m_folder;
    QLockFile m_lock;
};

} // namespace Marbellan
