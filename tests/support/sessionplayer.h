#pragma once

#include "gamesession.h"
#include "textdeal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace Marbellan::Testing {

// What the last word's answer said, whatever intent it was.
struct Answer
{
    BoardUpdate board;
    // Set for a jump or a step through the groups.
    bool cursorMove = false;
    std::optional<CellPos> landed;
    bool wrapped = false;
    std::optional<CellPos> hinted;
    std::optional<Removal> removal;
    std::optional<Refusal> refusal;
};

// The one player of scripts for the game session. It deals its board through
// the random source, as New Game does, and plays words separated by spaces:
//   point:C,R  key:C,R  remove  hint  tick  new  tab  backtab
//   rowstart:C,R rowend:C,R top:C,R bottom:C,R
//   colorleft:C,R colorright:C,R colorup:C,R colordown:C,R   (jumps from C,R)
// After every word it checks what every answer promises: its cells show what
// the game now holds, and its marks are one whole group of the board.
class SessionPlayer
{
public:
    explicit SessionPlayer(const QStringList &board, const QStringList &phases = {}, float phaseCount = 8);

    // Empty, or the first fault or unknown word met.
    QString play(const QString &script);

    // The board as the cells' looks show it, in BoardFromText's text.
    QStringList seenBoard() const;

    GameSession session;
    Answer last;
    // Draws of one colour in phase 0 for the word "new".
    TextDeal random{{0.0}};

private:
    QString fault() const;
};

} // namespace Marbellan::Testing
