/*
 * Builds the translated texts that tell the player why settings could not be read or saved. A
 * caller first gets a reason, may pass it through leftUnchanged to say the file was kept, and then
 * wraps it in readFailed or saveFailed. Reasons for a failed read carry no full stop, as more text
 * follows them, while those only a save gives end the sentence themselves. Nothing is stored
 * between calls.
 */
#include "settingsfailure.h"

#include "settingsfile.h"

#include <QFile>
#include <QLocale>

#include <cmath>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace Marbellan {

/* TRANSLATOR Marbellan::SettingsStore
   The short reasons complete "Marbellan could not save its settings: <reason>" or
   "Marbellan could not read its settings: <reason>, so its defaults are used." */

QString SettingsFailure::readFailed(const QString &reason)
{
    return tr("Marbellan could not read its settings: %1, so its defaults are used.").arg(reason);
}

QString SettingsFailure::saveFailed(const QString &reason)
{
    return tr("Marbellan could not save its settings: %1").arg(reason);
}

QString SettingsFailure::leftUnchanged(const QString &reason)
{
    return tr("%1, so it was left unchanged.").arg(reason);
}

QString SettingsFailure::leftUnchanged(const QString &reason, const QString &path)
{
    // Both values go into one arg call, so a "%2" inside the reason or a file name is not taken
    // for a place marker.
    return tr("%1, so %2 was left unchanged.").arg(reason, path);
}

QString SettingsFailure::folderNotMade(const QString &folder, bool diskFull)
{
    // The parameter hides the method of the same name, hence the qualified call below.
    if (diskFull)
        return tr("the folder %1 could not be made (%2).").arg(folder, SettingsFailure::diskFull());
    return tr("the folder %1 could not be made.").arg(folder);
}

QString SettingsFailure::wouldBeTooLarge(const QString &path)
{
    return tr("the change would make %1 larger than the %2 a settings file may hold, so it was left unchanged.")
        .arg(path, sizeText(MaxSettingsBytes));
}

QString SettingsFailure::notWritten(const QString &path, const QString &reason)
{
    return tr("%1 could not be written (%2).").arg(path, reason);
}

QString SettingsFailure::couldNotRead(const QString &path, const QString &reason)
{
    return tr("%1 could not be read (%2)").arg(path, reason);
}

QString SettingsFailure::pathTooLong(const QString &path)
{
    return tr("the path %1 is longer than the system allows").arg(path);
}

QString SettingsFailure::notAFile(const QString &path, mode_t mode)
{
    if (S_ISDIR(mode))
        return tr("%1 is not a file but a folder").arg(path);
    if (S_ISFIFO(mode))
        return tr("%1 is not a file but a pipe").arg(path);
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return tr("%1 is not a file but a device").arg(path);
    // Reached by every mode not tested above, a regular file's too, so the caller must rule that
    // out first.
    return tr("%1 is not a file but a socket").arg(path);
}

QString SettingsFailure::tooLarge(const QString &path, qint64 bytes)
{
    return tr("%1 is too large (%2, more than the %3 a settings file may hold)")
        .arg(path, sizeText(bytes), sizeText(MaxSettingsBytes));
}

QString SettingsFailure::keptChanging(const QString &path)
{
    return tr("%1 kept changing while it was read (another program is writing it)").arg(path);
}

QString SettingsFailure::notOnDisk(const QString &path)
{
    return tr("%1 is not a file on disk (it holds other than its size says)").arg(path);
}

QString SettingsFailure::diskFull()
{
    return tr("the disk is full");
}

bool SettingsFailure::isDiskFull(const QString &folder)
{
    struct statvfs space {};
    // When the file system cannot be asked, the answer is no, so a full disk is never claimed
    // without evidence.
    if (::statvfs(QFile::encodeName(folder).constData(), &space) != 0)
        return false;
    // A file system of the system's own (/proc, /sys) has no blocks at all: not full.
    return (space.f_blocks > 0 && space.f_bavail == 0) || (space.f_files > 0 && space.f_favail == 0);
}

QString SettingsFailure::sizeText(qint64 bytes)
{
    constexpr double Megabyte = 1024 * 1024;
    // One byte over 16 MB gives 160.00001 tenths, raised to 161 and shown as 16.1.
    const double tenths = std::ceil(double(bytes) / Megabyte * 10);
    // Judged on the bytes, not the rounded tenths: one byte under 2 MB shows as 2.0, exactly 2 MB
    // as 2.
    const int decimals = bytes % qint64(Megabyte) == 0 ? 0 : 1;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return tr("%1 MB").arg(locale.toString(tenths / 10, 'f', decimals));
}

} // namespace Marbellan
