#pragma once

#include <QImage>
#include <QRgb>

#include <cstdint>

namespace Marbellan {

class BoardSurface;

// Colour values as the game state keeps them: red in the low byte, then green, then blue.
std::uint32_t ColorValueFromRgb(QRgb rgb);
QRgb RgbFromColorValue(std::uint32_t value);

// Paints one cell: a tile copied opaque from the sheet's block (40 * phase, 40 * color),
// or, for phase -1, the cell filled with emptyColor. Whatever part of the block lies
// outside the sheet is filled with emptyColor too, so no pixel outside it is read.
void PaintCell(BoardSurface &surface, const QImage &sheet, QRgb emptyColor,
               int phase, int color, int col, int row);

} // namespace Marbellan
