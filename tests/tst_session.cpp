#include "boardtext.h"
#include "gamesession.h"
#include "scriptedrandom.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

const QString none = "...............";

// A group of four 0s under a single 1, a single 2 and a pair of 1s beside it,
// and another single 2; nine tiles in all.
const QStringList FourZeros = {none, none, none, none, none, none, none,
                               "1..............",
                               "00.1...........",
                               "00212.........."};
const QStringList LastPair = {none, none, none, none, none, none, none, none, none, "00............."};
const QStringList PairBeforeASingle = {none, none, none, none, none, none, none, none, none, "001............"};

QString describe(const SessionOutcome &outcome)
{
    QStringList parts{QString("group %1").arg(outcome.group.size)};
    if (outcome.hinted)
        parts << QString("hint at %1,%2").arg(outcome.hinted->col).arg(outcome.hinted->row);
    if (const std::optional<Removal> &removal = outcome.removal) {
        const char *verdict = removal->outcome == MoveOutcome::Continue      ? "continue"
                              : removal->outcome == MoveOutcome::NoMoreMoves ? "no more moves"
                                                                             : "cleared";
        parts << QString("removed %1, closed %2, left %3, %4")
                     .arg(removal->tiles)
                     .arg(removal->columnsClosed)
                     .arg(removal->tilesLeft)
                     .arg(verdict);
    }
    if (outcome.changedCount > 0)
        parts << QString("%1 %2").arg(outcome.changedCount).arg(outcome.change == CellChange::Tile ? "tiles" : "pictures");
    parts << QString("score %1").arg(outcome.score);
    parts << QString("interval %1%2").arg(outcome.interval).arg(outcome.intervalChanged ? " set" : "");
    parts << (outcome.animates ? "runs" : "rests");
    return parts.join("; ");
}

// What every outcome promises whatever the intent: its cells show what the game
// now holds, and its marks are one whole group of the board.
QString outcomeFault(const GameSession &session, const SessionOutcome &outcome)
{
    for (const CellLook &look : outcome.cells()) {
        if (look != session.look(look.cell))
            return QString("cell %1,%2 is told a look the game does not hold").arg(look.cell.col).arg(look.cell.row);
    }
    int marked = 0;
    std::optional<CellPos> first;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (!outcome.group.contains({col, row}))
                continue;
            ++marked;
            first = first.value_or(CellPos{col, row});
        }
    }
    if (marked != outcome.group.size)
        return QString("%1 cells marked for a group of %2").arg(marked).arg(outcome.group.size);
    if (first && GroupSizeAt(session.state().Board, *first) != marked)
        return QString("the marks are not the whole group of %1,%2").arg(first->col).arg(first->row);
    return {};
}

CellPos cellOf(const QString &word)
{
    const QString at = word.section(u':', 1);
    return {at.section(u',', 0, 0).toInt(), at.section(u',', 1).toInt()};
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void intents_data();
    void intents();
    void tickStepsTheMarkedPictures();
};

void TestSession::intents_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("last");

    const auto row = [](const char *name, const QStringList &board, const QString &script, const QString &last) {
        QTest::newRow(name) << board << script << last;
    };
    row("pointing at a tile marks its group", FourZeros, "point:0,9", "group 4; score 0; interval 31 set; runs");
    row("pointing off the board changes nothing", FourZeros, "point:0,9 point:15,9",
        "group 4; score 0; interval 31; runs");
    row("moving within the cell looks nothing up", FourZeros, "point:0,9 point:0,9",
        "group 4; score 0; interval 31; runs");
    row("an empty cell marks no group and keeps the interval", FourZeros, "point:0,9 point:7,5",
        "group 0; score 0; interval 31; rests");
    row("a single tile is a group of one", FourZeros, "point:0,7", "group 1; score 0; interval 72 set; runs");

    row("the hint marks the largest group", FourZeros, "hint", "group 4; hint at 0,8; score 0; interval 31 set; runs");
    row("the hint on an empty board marks nothing", filled(u'.'), "hint", "group 0; score 0; interval 20 set; rests");
    row("the pointer's first move after a hint keeps the group", FourZeros, "hint point:4,9",
        "group 4; score 0; interval 31; runs");
    row("its next move into another cell lets it go", FourZeros, "hint point:4,9 point:2,9",
        "group 1; score 0; interval 72 set; runs");
    row("a key step after a hint marks the cell stepped on", FourZeros, "hint key:0,7",
        "group 1; score 0; interval 72 set; runs");
    row("hint, step, remove: nothing goes from a single tile", FourZeros, "hint key:0,7 remove",
        "group 1; score 0; interval 72; runs");
    row("hint, step back onto the group, remove: the group goes", FourZeros, "hint key:0,7 key:0,8 remove",
        "group 0; removed 4, closed 1, left 5, continue; 10 tiles; score 4; interval 31; rests");
    row("a key step onto an empty cell marks nothing", FourZeros, "point:0,9 key:7,5",
        "group 0; score 0; interval 31; rests");
    row("a key step on the pointer's own cell looks it up again", FourZeros, "point:0,9 key:0,9",
        "group 4; score 0; interval 31 set; runs");

    row("removing the hinted group", FourZeros, "hint remove",
        "group 0; removed 4, closed 1, left 5, continue; 10 tiles; score 4; interval 31; rests");
    row("a second removal before a new search does nothing", FourZeros, "hint remove remove",
        "group 0; score 4; interval 31; rests");
    row("after a removal the key cursor's cell is looked up afresh", FourZeros, "point:0,9 remove key:0,9",
        "group 1; score 4; interval 72 set; runs");
    row("so is the pointer's, even where it stands", FourZeros, "point:0,9 remove point:0,9",
        "group 1; score 4; interval 72 set; runs");
    row("a single tile is not removed", FourZeros, "point:0,7 remove", "group 1; score 0; interval 72; runs");
    row("the last pair clears the board", LastPair, "point:0,9 remove",
        "group 0; removed 2, closed 0, left 0, cleared; 2 tiles; score 1000; interval 46; rests");
    row("a pair before a single tile leaves no move", PairBeforeASingle, "point:1,9 remove",
        "group 0; removed 2, closed 2, left 1, no more moves; 3 tiles; score 0; interval 46; rests");

    row("a tick steps the marked tiles' pictures", FourZeros, "point:0,9 tick",
        "group 4; 4 pictures; score 0; interval 31; runs");
    row("a tick without a group steps nothing", FourZeros, "point:0,9 point:7,5 tick",
        "group 0; score 0; interval 31; rests");

    row("a new game deals every cell", FourZeros, "point:0,9 new", "group 0; 150 tiles; score 0; interval 31; rests");
    row("a new game keeps a hint's hold against the pointer", FourZeros, "hint new point:0,0",
        "group 0; score 0; interval 31; rests");
    row("but not against the key cursor", FourZeros, "hint new key:0,0", "group 150; score 0; interval 10 set; runs");
}

void TestSession::intents()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(QString, last);
    GameSession session;
    session.reset();
    session.state().Board = BoardFromText(board);
    session.state().PhaseCount = 8;
    session.startNewGame();
    // A board of one colour, every tile in phase 0.
    ScriptedRandom random({0.0});
    SessionOutcome outcome;
    for (const QString &word : script.split(u' ')) {
        if (word.startsWith("point:"))
            outcome = session.pointAt(cellOf(word));
        else if (word.startsWith("key:"))
            outcome = session.keyCursorAt(cellOf(word));
        else if (word == "remove")
            outcome = session.remove();
        else if (word == "hint")
            outcome = session.hint();
        else if (word == "tick")
            outcome = session.tick();
        else if (word == "new") {
            session.startNewGame();
            outcome = session.deal(8, random);
        } else
            QFAIL(qPrintable("unknown word " + word));
        QCOMPARE(outcomeFault(session, outcome), QString());
    }
    QCOMPARE(describe(outcome), last);
}

void TestSession::tickStepsTheMarkedPictures()
{
    GameSession session;
    session.state().Board = BoardFromText(FourZeros);
    session.state().PhaseCount = 2;
    session.startNewGame();
    session.pointAt({0, 9});
    for (int phase : {1, 0, 1}) {
        const SessionOutcome ticked = session.tick();
        QCOMPARE(ticked.change, CellChange::Picture);
        QList<QList<int>> looks;
        for (const CellLook &look : ticked.cells())
            looks.append({look.cell.col, look.cell.row, look.color, look.phase});
        QCOMPARE(looks, (QList<QList<int>>{{0, 8, 0, phase}, {0, 9, 0, phase}, {1, 8, 0, phase}, {1, 9, 0, phase}}));
    }
    // The tile above the group keeps its picture.
    QCOMPARE(session.look({0, 7}).phase, 0);
}

QTEST_APPLESS_MAIN(TestSession)
#include "tst_session.moc"
