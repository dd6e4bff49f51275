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
    // A phase that has counted past the sheet's whole columns (its width is not a
    // multiple of 40) goes round them again: the tile keeps its animation rather
    // than turning into a square that looks empty. A sheet narrower than one
    // column keeps showing what it has.
    const int columns = sheet.width() / CellSize;
    const int shownPhase = phase < columns ? phase : columns > 0 ? phase % columns : 0;
    const qint64 sheetX = qint64(CellSize) * shownPhase;
    const qint64 sheetY = qint64(CellSize) * color;
    QRect inside;
    if (sheetX >= 0 && sheetY >= 0 && sheetX < sheet.width() && sheetY < sheet.height())
        inside = QRect(int(sheetX), int(sheetY), CellSize, CellSize).intersected(sheet.rect());
    surface.setCell(col, row, sheet, inside, emptyColor);
}

} // namespace Marbellan
