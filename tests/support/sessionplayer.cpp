/*
 * Turns the words of a script into calls on one game session and checks the session's replies as
 * it goes. Each word fills a fresh Answer, which becomes last and is then compared with what the
 * session's own looks show; the first fault ends the script. last also carries state between
 * words: a bare join starts where the previous word landed, and outlook and groups reuse its
 * board.
 */
#include "sessionplayer.h"

#include "boardtext.h"

#include <QHash>

namespace Marbellan::Testing {

static const QHash<QString, Jump> Jumps = {
    {"rowstart", Jump::RowStart},    {"rowend", Jump::RowEnd},         {"top", Jump::ColumnTop},
    {"bottom", Jump::ColumnBottom},  {"colorleft", Jump::ColorLeft},   {"colorright", Jump::ColorRight},
    {"colorup", Jump::ColorUp},      {"colordown", Jump::ColorDown},
};

// For "point:3,5" the part after the colon is "3,5", giving column 3, row 5. A missing or
// unreadable number becomes 0, and the range is not checked here.
static CellPos cellOf(const QString &word)
{
    const QString at = word.section(u':', 1);
    return {at.section(u',', 0, 0).toInt(), at.section(u',', 1).toInt()};
}

SessionPlayer::SessionPlayer(const QStringList &board, const QStringList &phases, float phaseCount)
{
    session.reset();
    session.startNewGame();
    // The board must be queued before the deal, which draws from random. Keeping the deal's update
    // in last lets a script begin with outlook or groups.
    random.dealNext(board, phases, phaseCount);
    last.board = session.deal(phaseCount, random);
}

QString SessionPlayer::play(const QString &script)
{
    // Doubled spaces are skipped; an empty word would otherwise be reported as unknown.
    for (const QString &word : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString name = word.section(u':', 0, 0);
        Answer answer;
        if (Jumps.contains(name) || name == "tab" || name == "backtab") {
            const CursorAnswer moved = Jumps.contains(name)
                                           ? session.jump(cellOf(word), Jumps.value(name))
                                           : session.stepGroup(name == "tab" ? GroupOrder::Next : GroupOrder::Previous);
            answer.board = moved.board;
            answer.cursorMove = true;
            answer.landed = moved.landed;
            answer.wrapped = moved.wrapped;
        } else if (name == "rank") {
            const CursorAnswer reached = session.goToGroup(word.section(u':', 1).toInt());
            answer.board = reached.board;
            answer.cursorMove = true;
            answer.landed = reached.landed;
        } else if (name == "join" || name == "joincolor") {
            // last still holds the previous word's answer here. After "join:2,3" lands on 4,5, a
            // bare "join" goes on from 4,5; if the previous word landed nowhere, it starts from
            // 0,0.
            const bool again = !word.contains(u':');
            const JoinStep step = name == "joincolor" ? JoinStep::NextColor : again ? JoinStep::Next : JoinStep::Best;
            const JoinAnswer joined = session.join(again ? last.landed.value_or(CellPos{}) : cellOf(word), step);
            answer.board = joined.board;
            answer.cursorMove = true;
            answer.landed = joined.landed;
            answer.wrapped = joined.wrapped;
            answer.joined = joined;
        } else if (name == "nextrow" || name == "nextcolumn") {
            const LineAnswer moved
                = session.nextLine(cellOf(word), name == "nextrow" ? BoardReading::Row : BoardReading::Column);
            answer.board = moved.board;
            answer.cursorMove = true;
            answer.landed = moved.landed;
            answer.runs = moved.runs;
        } else if (name == "outlook") {
            // These readings bring no update of their own, so the previous one is carried over and
            // compared with the game again.
            answer.board = last.board;
            answer.outlook = session.removalOutlook();
        } else if (name == "groups") {
            answer.board = last.board;
            answer.groups = session.groups();
        } else if (name == "point") {
            answer.board = session.pointAt(cellOf(word));
        } else if (name == "key") {
            answer.board = session.keyCursorAt(cellOf(word));
        } else if (name == "remove") {
            const RemoveAnswer removed = session.remove();
            answer.board = removed.board;
            // Exactly one of removal and refusal is set, so a test can tell the outcome by which
            // one has a value.
            if (const auto *removal = std::get_if<Removal>(&removed.result))
                answer.removal = *removal;
            else
                answer.refusal = std::get<Refusal>(removed.result);
        } else if (name == "hint") {
            const HintAnswer hinted = session.hint();
            answer.board = hinted.board;
            answer.hinted = hinted.anchor;
        } else if (name == "tick") {
            answer.board = session.tick();
        } else if (name == "new") {
            session.startNewGame();
            answer.board = session.deal(8, random);
        } else {
            return "unknown word " + word;
        }
        // Must come before fault(), which reads last. After a fault, last holds the failing
        // answer; after an unknown word, still the one before it.
        last = answer;
        if (const QString wrong = fault(); !wrong.isEmpty())
            return word + ": " + wrong;
    }
    return {};
}

QStringList SessionPlayer::seenBoard() const
{
    Board board;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            const CellLook look = session.look({col, row});
            board.Color[col][row] = static_cast<std::int8_t>(look.color);
            board.Phase[col][row] = look.phase;
        }
    }
    return BoardToText(board);
}

QString SessionPlayer::fault() const
{
    for (const CellLook &look : last.board.cells()) {
        if (look != session.look(look.cell))
            return QString("cell %1,%2 is told a look the game does not hold").arg(look.cell.col).arg(look.cell.row);
    }
    const GroupMarks &group = last.board.group;
    int marked = 0;
    std::optional<CellPos> first;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (!group.contains({col, row}))
                continue;
            ++marked;
            first = first.value_or(CellPos{col, row});
        }
    }
    // With no marks and size 0 this passes, and first stays empty, so the next check is skipped.
    if (marked != group.size)
        return QString("%1 cells marked for a group of %2").arg(marked).arg(group.size);
    // Catches marks that agree with their own count but miss tiles: 3 marked with size 3 in a
    // group of 5 passes above and fails here.
    if (first && GroupSizeAt(BoardFromText(seenBoard()), *first) != marked)
        return QString("the marks are not the whole group of %1,%2").arg(first->col).arg(first->row);
    return {};
}

} // namespace Marbellan::Testing
