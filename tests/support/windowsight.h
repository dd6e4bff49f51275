#pragma once

// What a player, a screen reader or another program sees of the main window,
// found the way they find it: the board surface "Picture1" by its pixels and its
// accessibility, the score panel and its caption by their text, Timer1 as the
// window's child object.
#include "gamestate.h"

#include <QImage>
#include <QStringList>

class QTimer;
class QWidget;

namespace Marbellan::Testing {

QWidget *SurfaceOf(const QWidget &window);
QTimer *TimerOf(const QWidget &window);
// The score panel's text, and the caption beside it.
QString ScoreOf(const QWidget &window);
QString ScoreCaptionOf(const QWidget &window);

// The surface as grabbed, in device pixels (the image keeps its ratio).
QImage GrabbedBoard(const QWidget &window);
// The same at one pixel per board pixel, in Format_RGB32: exact at whole scale factors.
QImage BoardPicture(const QWidget &window);

// The board as its cells' accessible names tell it, in BoardFromText's text.
QStringList SeenBoard(const QWidget &window);
// The cells accessibility reports selected (the marked group): "x" or ".".
QStringList SeenGroup(const QWidget &window);
int SeenGroupSize(const QWidget &window);
// The board and the marked group as seen, as a state for the rules' checks;
// every tile in phase 0.
GameState SeenState(const QWidget &window);
// What is wrong with the marks: they are one whole group of the board, or none.
QString SeenGroupFault(const GameState &seen);

// What picture shows wrongly of the board rows drawn from sheet: each tile is its
// colour's block in phase 0, or in the phase a digit at its place in phases gives
// (as TextDeal deals them), each empty cell one solid colour. Empty when nothing.
QString PictureFault(const QImage &picture, const QImage &sheet, const QStringList &rows,
                     const QStringList &phases = {});

// The cell's centre in surface pixels.
QPoint CellCentre(int col, int row);

} // namespace Marbellan::Testing
