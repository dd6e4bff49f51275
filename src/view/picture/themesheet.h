#pragma once

#include <QIODevice>
#include <QImage>
#include <QString>

namespace Marbellan {

struct ThemeLoad
{
    QImage sheet;  // Format_RGB32; null when the file could not be loaded
    QString error; // why not, in words for the player
};

// Loads a BMP theme file whole. A file shorter than its header promises is
// refused: the image reader would fill the missing rows with garbage.
ThemeLoad LoadThemeSheet(const QString &path);
// The same from an open device that reports its size (a file or a buffer).
ThemeLoad LoadThemeSheet(QIODevice &device);

// The sheet compiled into the program, for when a theme file cannot be loaded.
QImage BuiltInThemeSheet();

} // namespace Marbellan
