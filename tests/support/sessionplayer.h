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
    // Set for a move to the next row or column: its runs.
    std::optional<std::vector<Run>> runs;
    // Set for the readings that move nothing; the board is then the last
    // answer's, checked again.
    std::optional<RemovalOutlook> outlook;
    std::optional<std::vector<GroupSpot>> groups;
    // Set for J: the whole answer.
    std::optional<JoinAnswer> joined;
};

// The one player of scripts for the game session. It deals its board through
// the random source, as New Game does, and plays words separated by spaces:
//   point:C,R  key:C,R  remove  hint  tick  new  tab  backtab
//   rowstart:C,R rowend:C,R top:C,R bottom:C,R
//   colorleft:C,R colorright:C,R colorup:C,R colordown:C,R   (jumps from C,R)
//   rank:N        the group of rank N (from 1), as the keys 1 to 9
//   nextrow:C,R nextcolumn:C,R   from C,R to the next row or column, read
//   outlook groups   what removing the current group would do, the groups
//   join:C,R      from C,R to the removal that best grows the colour J keeps
//                 (at first the colour there), as J
//   join          on to the next best, as J again right after J
//   joincolor:C,R from C,R to the best for the next colour that has tiles, as Shift+J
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
