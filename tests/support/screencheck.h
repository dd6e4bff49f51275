#pragma once

#include "gamestate.h"

#include <QImage>
#include <QString>

namespace Marbellan::Testing {

// What the surface's back buffer shows wrongly for board, drawn from sheet; empty
// when nothing. A tile shows a block of its colour's row in one of the sheet's
// columns (a tile whose colour a move did not change keeps its older picture),
// any part of that block outside the sheet in one fill colour; an empty cell is
// one solid colour;
// the surface's last pixel column and row stay black.
QString screenFault(const QImage &buffer, const QImage &sheet, const Board &board);

// What is wrong with the marked group: GroupSize tiles of one colour, all marked.
QString groupFault(const GameState &state);

} // namespace Marbellan::Testing
