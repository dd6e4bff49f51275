#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

class QPainter;

namespace Marbellan {

// What one cell of the board shows: the part `source` of a sheet at the cell's
// top-left, and the rest of the cell in one colour. With no sheet part the whole
// cell is the colour; a cell never drawn is black.
struct CellPicture
{
    QImage sheet;             // Format_RGB32; null when nothing comes from a sheet
    QRect source;             // inside sheet, at most a cell in size
    QRgb fill = 0xff000000u;  // opaque

    // At (x, y) inside the cell.
    QRgb pixel(int x, int y) const;
    // Writes the cell's part `area` (cell coordinates) into 32-bit pixels whose
    // rows are stride bytes apart; to is where the area's top-left pixel goes.
    void copyTo(uchar *to, qsizetype stride, const QRect &area) const;
    // The same through a painter, with the cell's top-left at origin.
    void paint(QPainter &painter, const QPoint &origin, const QRect &area) const;
};

} // namespace Marbellan
