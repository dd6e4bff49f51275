#pragma once

#include "gamestate.h"

class QWidget;

// The board as assistive technology reads it: a panel of 150 cells, each saying
// what the board's narrator gives it.
namespace Marbellan {

// Child index of cell among the board's cells: row by row.
int BoardCellIndex(CellPos cell);

// Installs, once, the interfaces of every board surface that has a narrator.
void InstallBoardAccessibility();

// The board's cell gets a new interface the next time it is asked for; the old
// one is deleted. Focusing the new interface is a change of focus that screen
// readers tell; the focus given again to the object they are on is not.
void RenewCellAccessible(QWidget *board, CellPos cell);
// Tell assistive technology that the cell's name changed, or that it has the focus.
void CellNameChanged(QWidget *board, CellPos cell);
void CellFocused(QWidget *board, CellPos cell);

} // namespace Marbellan
