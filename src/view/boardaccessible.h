#pragma once

#include "keycursor.h"

#include <QImage>
#include <QStringList>

namespace Marbellan {

// Child index of cell (col, row) among the board's cells: row by row.
int BoardCellIndex(int col, int row);

class BoardSurface;
// The surface's cell at index gets a new interface the next time it is asked
// for; the old one is deleted.
void RenewCellAccessible(BoardSurface *surface, int index);

// Installs, once, what assistive technology reads of the board surface: a panel
// of 150 named cells, each saying its group and its place.
void InstallBoardAccessibility();

// What the three colours of sheet are called: what the built-in planets show, or
// numbers for a theme of the player's own.
QStringList ColourNamesFor(const QImage &sheet);

// What a move did, as assistive technology tells it: the tiles removed, their
// points, the columns that closed up, the clearing bonus when cleared or else
// the tiles left, and the score now.
QString MoveReport(int tiles, bool cleared, int columnsClosed, int tilesLeft, int score);

// The news a cell tells before its own description, in the player's language.
QString NewGameNews(int score);
// An arrow that the edge stopped.
QString EdgeNews(CursorStep direction);
// Space or Enter on a single tile or an empty cell.
QString NothingRemovedNews(bool emptyCell);
// The hint, told on a cell outside its group: colour, place, size and points.
QString HintNews(const QString &colour, CellPos cell, int size);
// The hint, told on the cell of its group that the key cursor was moved to.
QString HintHereNews();

} // namespace Marbellan
