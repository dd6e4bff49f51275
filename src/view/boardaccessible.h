#pragma once

#include <QImage>
#include <QStringList>

namespace Marbellan {

// Child index of cell (col, row) in the board's table: row by row, as tables count.
int BoardCellIndex(int col, int row);

class BoardSurface;
// The surface's cell at index gets a new interface the next time it is asked
// for; the old one is deleted.
void RenewCellAccessible(BoardSurface *surface, int index);

// Installs, once, what assistive technology reads of the board surface (a table
// of named cells) and of the score panel (a value named "Score").
void InstallBoardAccessibility();

// The score panel's object name, by which its accessible value is found.
inline constexpr const char *ScorePanelName = "lblScore";

// What the three colours of sheet are called: what the built-in planets show, or
// numbers for a theme of the player's own.
QStringList ColourNamesFor(const QImage &sheet);

// What a move did, as assistive technology tells it: the tiles removed, their
// points, the clearing bonus when cleared, and the score now.
QString MoveReport(int tiles, bool cleared, int score);

} // namespace Marbellan
