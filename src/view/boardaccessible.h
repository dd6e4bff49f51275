#pragma once

#include <QImage>
#include <QStringList>

namespace Marbellan {

// Child index of cell (col, row) in the board's table: row by row, as tables count.
int BoardCellIndex(int col, int row);

// Installs, once, what assistive technology reads of the board surface (a table
// of named cells) and of the score panel (a value named "Score").
void InstallBoardAccessibility();

// The score panel's object name, by which its accessible value is found.
inline constexpr const char *ScorePanelName = "lblScore";

// What the three colours of sheet are called: what the built-in planets show, or
// numbers for a theme of the player's own.
QStringList ColourNamesFor(const QImage &sheet);

} // namespace Marbellan
