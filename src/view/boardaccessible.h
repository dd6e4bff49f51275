#pragma once

#include "boardsurvey.h"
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

// How the three colours of a sheet are called: by a short word for what the
// built-in planets show, or by numbers for a theme of the player's own.
enum class Palette { Planets, Numbered };
Palette PaletteOf(const QImage &sheet);
QString ColourName(Palette palette, int color);

// What a move did, as assistive technology tells it, what changed first: the
// tiles removed and their points, the score now, the clearing bonus when cleared
// or else the tiles left, and the columns that closed up.
QString MoveReport(int tiles, bool cleared, int columnsClosed, int tilesLeft, int score);

// A group's sentence, for a group of size tiles or a single tile.
QString GroupText(int size);

// The row or column (index from 0) as runs of one colour, or of empty cells.
QString RunsNews(Palette palette, BoardReading line, int index, const std::vector<Run> &runs);
// The score, the tiles left, the columns left and the tiles of each colour.
QString SummaryNews(Palette palette, int score, const Tally &tally);
// The board's keys, in short.
QString KeyListNews();
// A jump that could not move: the edge it met.
QString JumpEdgeNews(Jump jump);
// Tab or Shift+Tab that went round, or found no group.
QString GroupStepNews(GroupOrder order, bool anyGroup);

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
