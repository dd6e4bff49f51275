#pragma once

#include "gamestate.h"

#include <QString>
#include <QStringList>

namespace Marbellan::Testing {

// Ten strings of fifteen characters, top row first: "0", "1", "2" or "." for empty.
// Every tile gets phase 0.
Board BoardFromText(const QStringList &rows);
QStringList BoardToText(const Board &board);
// A game state holding the board of text and nothing else.
GameState stateWith(const QStringList &rows);
// A whole board of one character.
QStringList filled(QChar c);

// The same shape for group flags: "x" for a marked position, "." otherwise.
QStringList MaskToText(const Plane<std::uint8_t> &mask);

} // namespace Marbellan::Testing
