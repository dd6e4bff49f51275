#pragma once

#include <QCoreApplication>
#include <QString>

#include <sys/types.h>

namespace Marbellan {

// The reasons the store gives when a settings file cannot be read or written,
// each written once. They complete "Marbellan could not save its settings:
// <reason>" and "Marbellan could not read its settings: <reason>, so its
// defaults are used."
class SettingsFailure
{
    Q_DECLARE_TR_FUNCTIONS(Marbellan::SettingsStore)

public:
    // The whole messages, once a reason is known.
    static QString readFailed(const QString &reason);
    static QString saveFailed(const QString &reason);
    // The reasons a save gives, whole.
    static QString leftUnchanged(const QString &reason);
    static QString leftUnchanged(const QString &reason, const QString &path);
    static QString folderNotMade(const QString &folder, bool diskFull);
    static QString wouldBeTooLarge(const QString &path);
    static QString notWritten(const QString &path, const QString &reason);

    // The reasons for a file that cannot be read, to complete them.
    static QString couldNotRead(const QString &path, const QString &reason);
    static QString pathTooLong(const QString &path);
    // What kind of thing other than a file is at path.
    static QString notAFile(const QString &path, mode_t mode);
    static QString tooLarge(const QString &path, qint64 bytes);
    static QString keptChanging(const QString &path);
    static QString notOnDisk(const QString &path);
    static QString diskFull();
    // Whether the file system holding folder has no room left for the player's
    // files: no blocks or no inodes.
    static bool isDiskFull(const QString &folder);
    // Whole megabytes, else rounded up to a tenth, so a size over the bound never
    // reads as the bound itself.
    static QString sizeText(qint64 bytes);
};

} // namespace Marbellan
