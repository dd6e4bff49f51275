#pragma once

#include <QByteArray>
#include <QString>

namespace Marbellan {

// The most a settings file may hold. The game's own values fill a few kilobytes;
// the rest is room for a file kept by hand (a hundred thousand extra keys take
// about 10 MB). A larger file, which only a fault or a mistake makes, is
// reported instead of read, and no write may make one.
constexpr qint64 MaxSettingsBytes = 16 * 1024 * 1024;

// The settings file on disk, read whole into memory and never past the bound. A
// link at its path is followed, by the system, for reads and the replacement
// alike. Each call gives why it could not do its work, or an empty text when done;
// the reasons complete the store's messages.

// Why the file at path cannot be read, judged without opening it (opening a pipe
// or a device may wait or act); empty when it looks readable or is missing.
QString SettingsFileProblem(const QString &path);
// Reads into bytes what the file held at one moment; bytes stay empty when there is no file.
QString ReadSettingsFile(const QString &path, QByteArray &bytes);
// Puts text in the place of the file that path leads to, at once, so that it is
// never seen half written, even by a kill meanwhile; also removes what an earlier
// replacement killed before its last step left. To be called under the settings lock.
QString ReplaceSettingsFile(const QString &path, const QByteArray &text);

// Whole megabytes, else rounded up to a tenth, so a size over the bound never
// reads as the bound itself.
QString SizeText(qint64 bytes);

} // namespace Marbellan
