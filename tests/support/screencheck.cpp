/*
 * Judges a drawn board by its pixels and a marked group by its cells, each time returning a
 * description of the first fault found or an empty string. screenFault turns both images into
 * RGB32, checks one cell after another through cellFault, then the last pixel column and row. An
 * occupied cell passes if some column of the sheet matches in showsBlock; an empty one passes if
 * isSolid finds a single colour.
 */
#include "screencheck.h"

#include <algorithm>
#include <optional>

namespace Marbellan::Testing {

namespace {

// The top byte of an RGB32 pixel carries no colour, so it is forced to opaque; otherwise two equal
// colours could compare as different. The cast needs 32-bit pixels, which the conversion in
// screenFault provides.
QRgb at(const QImage &image, int x, int y)
{
    return reinterpret_cast<const QRgb *>(image.constScanLine(y))[x] | 0xff000000u;
}

// Whether the cell at (left, top) of buffer shows the sheet's block (phase, color).
bool showsBlock(const QImage &buffer, int left, int top, const QImage &sheet, qint64 phase, int color)
{
    const qint64 sheetLeft = CellSize * phase;
    const qint64 sheetTop = qint64(CellSize) * color;
    // Columns of the block that lie inside the sheet; the rest shows the fill.
    const int inside = int(std::clamp<qint64>(sheet.width() - sheetLeft, 0, CellSize));
    // Shared by all rows of the cell: whatever lies outside the sheet must be one colour
    // throughout. With 40-pixel cells, a sheet 100 wide and phase 2, sheetLeft is 80 and inside is
    // 20, so 20 pixels of a row are compared and the other 20 must be fill.
    std::optional<QRgb> fill;
    for (int y = 0; y < CellSize; ++y) {
        const auto *shown = reinterpret_cast<const QRgb *>(buffer.constScanLine(top + y)) + left;
        const qint64 sy = sheetTop + y;
        int x = 0;
        // Rows past the sheet's lower edge have no source line to read, so x stays 0 and the whole
        // row is held to the fill colour.
        if (sy < sheet.height() && inside > 0) {
            const auto *from = reinterpret_cast<const QRgb *>(sheet.constScanLine(int(sy))) + sheetLeft;
            for (; x < inside; ++x) {
                if ((shown[x] | 0xff000000u) != (from[x] | 0xff000000u))
                    return false;
            }
        }
        for (; x < CellSize; ++x) {
            if (!fill)
                fill = shown[x] | 0xff000000u;
            else if (*fill != (shown[x] | 0xff000000u))
                return false;
        }
    }
    return true;
}

bool isSolid(const QImage &buffer, int left, int top)
{
    const QRgb first = at(buffer, left, top);
    for (int y = 0; y < CellSize; ++y) {
        for (int x = 0; x < CellSize; ++x) {
            if (at(buffer, left + x, top + y) != first)
                return false;
        }
    }
    return true;
}

QString cellFault(const QImage &buffer, const QImage &sheet, const Board &board, int col, int row)
{
    const int left = CellSize * col;
    const int top = CellSize * row;
    if (board.Phase[col][row] == EmptyMark)
        return isSolid(buffer, left, top) ? QString() : QStringLiteral("empty cell (%1, %2) is not solid").arg(col).arg(row);
    const int color = board.Color[col][row];
    // Only columns the sheet holds at least in part: a phase past them is shown as
    // one of them, so a cell of one fill colour alone is never taken for a tile.
    const qint64 columns = std::max<qint64>(1, (sheet.width() + CellSize - 1) / CellSize);
    for (qint64 phase = 0; phase < columns; ++phase) {
        if (showsBlock(buffer, left, top, sheet, phase, color))
            return {};
    }
    return QStringLiteral("cell (%1, %2) shows no picture of colour %3").arg(col).arg(row).arg(color);
}

} // namespace

QString screenFault(const QImage &buffer, const QImage &sheet, const Board &board)
{
    const QImage image = buffer.convertToFormat(QImage::Format_RGB32);
    const QImage source = sheet.convertToFormat(QImage::Format_RGB32);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            const QString fault = cellFault(image, source, board, col, row);
            if (!fault.isEmpty())
                return fault;
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        if (at(image, image.width() - 1, y) != qRgb(0, 0, 0))
            return QStringLiteral("last pixel column painted at y %1").arg(y);
    }
    for (int x = 0; x < image.width(); ++x) {
        if (at(image, x, image.height() - 1) != qRgb(0, 0, 0))
            return QStringLiteral("last pixel row painted at x %1").arg(x);
    }
    return {};
}

QString groupFault(const GameState &state)
{
    // Without a group the mask is not looked at, so marks left in it are no fault here.
    if (state.GroupSize == 0)
        return {};
    int marked = 0;
    // No colour seen yet; the first marked cell sets it and later ones must agree.
    int color = -1;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (state.GroupMask[col][row] != 1)
                continue;
            ++marked;
            if (state.Board.Phase[col][row] == EmptyMark)
                return QStringLiteral("marked empty cell (%1, %2)").arg(col).arg(row);
            if (color >= 0 && state.Board.Color[col][row] != color)
                return QStringLiteral("marked group of two colours at (%1, %2)").arg(col).arg(row);
            color = state.Board.Color[col][row];
        }
    }
    if (marked != state.GroupSize)
        return QStringLiteral("GroupSize %1 but %2 cells marked").arg(state.GroupSize).arg(marked);
    return {};
}

} // namespace Marbellan::Testing
