/*
 * Picks a cell's part of the sheet, phase across and colour down, for the surface to draw, and
 * converts colours between QRgb and a value with red in the low byte.
 */
#include "cellrenderer.h"

#include "boardsurface.h"
#include "constants.h"

namespace Marbellan {

std::uint32_t ColorValueFromRgb(QRgb rgb)
{
    return std::uint32_t(qRed(rgb)) | std::uint32_t(qGreen(rgb)) << 8 | std::uint32_t(qBlue(rgb)) << 16;
}

QRgb RgbFromColorValue(std::uint32_t value)
{
    return qRgb(int(value & 0xff), int(value >> 8 & 0xff), int(value >> 16 & 0xff));
}

void PaintCell(BoardSurface &surface, const QImage &sheet, QRgb emptyColor,
               int phase, int color, int col, int row)
{
    if (phase == EmptyMark) {
        surface.setCell(col, row, QImage(), QRect(), emptyColor);
        return;
    }
    // 64-bit, since a phase may count far past the sheet.
    const qint64 sheetX = qint64(CellSize) * phase;
    const qint64 sheetY = qint64(CellSize) * color;
    QRect inside;
    // A start off the sheet leaves inside empty, so emptyColor fills the cell; checking first
    // keeps the int casts in range.
    if (sheetX >= 0 && sheetY >= 0 && sheetX < sheet.width() && sheetY < sheet.height())
        inside = QRect(int(sheetX), int(sheetY), CellSize, CellSize).intersected(sheet.rect());
    surface.setCell(col, row, sheet, inside, emptyColor);
}

} // namespace Marbellan
