#pragma once

#include <QImage>
#include <QString>

namespace Marbellan::Testing {

// A sheet whose every 40 x 40 block has its own colour, so a copied block
// shows where it came from.
QImage BlockSheet(int width = 320, int height = 120);
QRgb BlockColor(int phase, int color);

// Writes image as a BMP file at path; returns path.
QString WriteBmp(const QString &path, const QImage &image);
// Writes raw bytes at path; returns path.
QString WriteBytes(const QString &path, const QByteArray &bytes);
// A BMP file whose header promises width x height 24-bit pixels but holds none.
QByteArray BmpHeaderOnly(int width, int height);
// An OS/2 BMP file (the 12-byte core header, 24-bit pixels) whose header
// promises width x height pixels but that holds only rowsHeld rows of them.
QByteArray Os2BmpCutShort(quint16 width, quint16 height, int rowsHeld);

} // namespace Marbellan::Testing
