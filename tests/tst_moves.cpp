/*
 * Checks the rules of a move on a bare game state, with no window. Boards are written as text
 * rows; a test turns them into a state, marks a group with FindGroup or ShowHint, calls
 * ResolveMove, and compares the state and the returned result with what is expected. That order
 * matters, since ResolveMove acts on the group marked last. Table-driven cases pin down falling,
 * column closing, scoring, outcomes and refused moves, while seeded games play on until no move is
 * left.
 */
#include "boards.h"
#include "boardtext.h"
#include "gamestate.h"
#include "moveinvariants.h"
#include "seededrandom.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace Marbellan {

// QCOMPARE finds this by argument-dependent lookup, so it has to sit in the enum's own namespace.
// Qt Test frees the text with delete[], hence qstrdup and not a bare literal.
char *toString(MoveOutcome outcome)
{
    switch (outcome) {
    case MoveOutcome::Continue:
        return qstrdup("Continue");
    case MoveOutcome::NoMoreMoves:
        return qstrdup("NoMoreMoves");
    case MoveOutcome::Cleared:
        return qstrdup("Cleared");
    }
    // Reached only by a value outside the three enumerators. With no default label, a compiler can
    // still warn when a new outcome lacks a case.
    return qstrdup("?");
}

} // namespace Marbellan

// Lets the outcome travel through a QVariant, which addColumn and QFETCH rely on. The macro must
// stand at global scope.
Q_DECLARE_METATYPE(Marbellan::MoveOutcome)

namespace {

// What happens between the search and the move under test: nothing, the group size set to 0 with
// its flags kept, or a first move that uses the group up.
enum class BeforeClick { AsFound, GroupForgotten, AfterAMove };

} // namespace

Q_DECLARE_METATYPE(BeforeClick)

namespace {

// Column becomes x and row becomes y. The order is kept, so comparing two lists also checks the
// order in which cells are reported.
QList<QPoint> asPoints(const std::vector<CellPos> &cells)
{
    QList<QPoint> list;
    for (const CellPos &cell : cells)
        list.append(QPoint(cell.col, cell.row));
    return list;
}

// An empty row: fifteen characters, one per column, where a dot is no tile and a digit is a tile's
// colour. Ten such rows make a board, top row first.
const QString none = "...............";

// Four tiles above a vertical three of colour 0 in column 0, three tiles below it.
const QStringList TallColumn = {"1..............", "2..............", "1..............",
                                "2..............", "0..............", "0..............",
                                "0..............", "1..............", "2..............",
                                "1.............."};


} // namespace

class TestMoves : public QObject
{
    Q_OBJECT

private slots:
    void moveReshapesBoard_data();
    void moveReshapesBoard();
    void changedCellsListColourChanges_data();
    void changedCellsListColourChanges();
    void unlistedPositionStillTakesFallingPhase();
    void tooSmallGroupChangesNothing_data();
    void tooSmallGroupChangesNothing();
    void randomGamesKeepInvariants_data();
    void randomGamesKeepInvariants();
    void gameTakingHintsEnds_data();
    void gameTakingHintsEnds();
};

// The points follow (n - 2) squared for a group of n: 3 tiles give 1, 6 give 16, and a pair gives
// 0. Emptying the board adds ClearBonus on top. The column and row name one tile of the group to
// remove, with row 9 at the bottom.
void TestMoves::moveReshapesBoard_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("points");
    QTest::addColumn<MoveOutcome>("outcome");

    QTest::newRow("four tiles fall by three rows")
        << TallColumn << 0 << 5
        << QStringList{none, none, none, "1..............", "2..............",
                       "1..............", "2..............", "1..............",
                       "2..............", "1.............."}
        << 1 << MoveOutcome::NoMoreMoves;
    // The group has six tiles: two in column 0, one in column 1 and three in column 2. The tiles
    // above them drop by 2, 1 and 3 rows, so one shared drop for the whole group would fail here.
    QTest::newRow("each column of a wide group falls by its own count")
        << QStringList{none, none, none, none, none, "..1............", "2.2............",
                       "120............", "010............", "000............"}
        << 0 << 9
        << QStringList{none, none, none, none, none, none, none, none, "221............",
                       "112............"}
        << 16 << MoveOutcome::Continue;
    QTest::newRow("emptying column 0 shifts every column left")
        << QStringList(BoardRows, "012121212121212") << 0 << 0
        << QStringList(BoardRows, "12121212121212.") << 64 << MoveOutcome::Continue;
    // Columns 1 and 3 become empty together. Column 2 then moves left by one, but columns 4 and 5
    // move by two, so the shift has to count the gaps to the left of each column.
    QTest::newRow("two separate empty columns close up in order")
        << QStringList{none, none, none, none, none, none, none, none, "1.1.2..........",
                       "200012........."}
        << 1 << 9
        << QStringList{none, none, none, none, none, none, none, none, "1.2............",
                       "2112..........."}
        << 1 << MoveOutcome::Continue;
    QTest::newRow("empty columns at the right stay as they were")
        << QStringList{none, none, none, none, none, none, none, ".2.............",
                       ".1.............", "0120..........."}
        << 1 << 8
        << QStringList{none, none, none, none, none, none, none, none, none,
                       "0220..........."}
        << 0 << MoveOutcome::Continue;
    QTest::newRow("a pair scores nothing but the column still falls")
        << QStringList{"121212121212121", "212121212121212", "121212121212121",
                       "212121212121212", "121212121212121", "212121212121212",
                       "121212121212121", "212121212121212", "121212121212121",
                       "002121212121212"}
        << 1 << 9
        << QStringList{"..1212121212121", "122121212121212", "211212121212121",
                       "122121212121212", "211212121212121", "122121212121212",
                       "211212121212121", "122121212121212", "211212121212121",
                       "122121212121212"}
        << 0 << MoveOutcome::Continue;
    // After the fall the two 1s lie at column 0, row 9 and column 1, row 8. Diagonal neighbours
    // form no group, so no move remains.
    QTest::newRow("tiles touching at a corner end the game")
        << QStringList{none, none, none, none, none, none, none, "1..............",
                       "01.............", "02............."}
        << 0 << 9
        << QStringList{none, none, none, none, none, none, none, none, ".1.............",
                       "12............."}
        << 0 << MoveOutcome::NoMoreMoves;
    // One tile left is NoMoreMoves without a bonus; Cleared needs an empty board.
    QTest::newRow("a single tile left ends the game")
        << QStringList{none, none, none, none, none, none, none, none, none,
                       "100............"}
        << 2 << 9 << QStringList{none, none, none, none, none, none, none, none, none,
                                 "1.............."}
        << 0 << MoveOutcome::NoMoreMoves;
    QTest::newRow("clearing the last five adds 9 and the bonus")
        << QStringList{none, none, none, none, none, none, none, none, "0..............",
                       "0000..........."}
        << 3 << 9 << filled(u'.') << 9 + ClearBonus << MoveOutcome::Cleared;
    QTest::newRow("clearing a last pair earns the bonus alone")
        << QStringList{none, none, none, none, none, none, none, none, none,
                       "11............."}
        << 0 << 9 << filled(u'.') << ClearBonus << MoveOutcome::Cleared;
    QTest::newRow("clearing a full board at once")
        << filled(u'2') << 7 << 4 << filled(u'.') << 148 * 148 + ClearBonus
        << MoveOutcome::Cleared;
}

// The state starts with values that differ from what a reset would leave, so the checks tell
// fields the move must clear from fields it must not touch.
void TestMoves::moveReshapesBoard()
{
    QFETCH(QStringList, before);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QStringList, after);
    QFETCH(int, points);
    QFETCH(MoveOutcome, outcome);

    GameState state = stateWith(before);
    // A score other than zero shows that the points are added and do not replace the total.
    state.GameScore = 50;
    state.FindGroup(col, row, Search::Fresh);
    state.TrackedCol = col;
    state.TrackedRow = row;
    state.HintHold = true;
    state.TickInterval = 31;
    const auto mask = state.GroupMask;

    const MoveResult result = state.ResolveMove();
    QVERIFY(result.Applied);
    QCOMPARE(BoardToText(state.Board), after);
    QCOMPARE(state.GameScore, 50 + points);
    QCOMPARE(result.Outcome, outcome);
    QCOMPARE(state.GroupSize, 0);
    QCOMPARE(state.TrackedCol, -1);
    QCOMPARE(state.TrackedRow, -1);
    // GroupSize alone says whether a group is current; flags in GroupMask outlive the move and
    // mean nothing once the size is 0.
    QVERIFY2(state.GroupMask == mask, "the move leaves the old flags in place");
    QCOMPARE(state.HintHold, true);
    QCOMPARE(state.TickInterval, 31);
}

// A cell belongs in the list when its colour differs before and after the move, emptied cells
// included. Cells come column by column from the left, and top to bottom within a column.
void TestMoves::changedCellsListColourChanges_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<QPoint>>("changed");

    QTest::newRow("column falls: top to bottom, unchanged bottom left out")
        << TallColumn << 0 << 4
        << QList<QPoint>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}};
    // In column 0 the 0s at rows 6 and 7 drop to rows 7 and 8 when the 1 at row 8 goes. Row 7
    // holds a 0 both times, so only rows 6 and 8 are listed.
    QTest::newRow("a tile falling onto its own colour is left out")
        << QStringList{none, none, none, none, none, none, "0..............",
                       "02.............", "11.............", "22............."}
        << 1 << 8 << QList<QPoint>{{0, 6}, {0, 8}, {1, 7}, {1, 8}};
    // Columns 0 and 1 empty out and column 2 slides to column 0. Its 0 at row 8 lands where a
    // removed 0 was, so that cell is not listed, while row 9 turns from 0 to 1.
    QTest::newRow("a tile sliding onto its own colour is left out")
        << QStringList{none, none, none, none, none, none, none, none, "0.0............",
                       "001............"}
        << 0 << 9 << QList<QPoint>{{0, 9}, {1, 9}, {2, 8}, {2, 9}};
}

void TestMoves::changedCellsListColourChanges()
{
    QFETCH(QStringList, before);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QList<QPoint>, changed);

    GameState state = stateWith(before);
    state.FindGroup(col, row, Search::Fresh);
    QCOMPARE(asPoints(state.ResolveMove().ChangedCells), changed);
}

// The list of changed cells compares colours alone, yet a tile's phase travels with it. A caller
// that relies on the list will not hear of a cell whose phase alone changed.
void TestMoves::unlistedPositionStillTakesFallingPhase()
{
    GameState state = stateWith({none, none, none, none, none, none, "0..............",
                                 "02.............", "11.............", "22............."});
    // Phase is indexed by column, then row. This tile falls from row 6 to row 7 onto a cell of its
    // own colour.
    state.Board.Phase[0][6] = 3;
    state.FindGroup(0, 8, Search::Fresh);
    const MoveResult result = state.ResolveMove();

    QCOMPARE(state.Board.Phase[0][7], 3);
    QVERIFY(!asPoints(result.ChangedCells).contains(QPoint(0, 7)));
}

void TestMoves::tooSmallGroupChangesNothing_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<BeforeClick>("beforeClick");

    QTest::newRow("a single tile") << MixedBoard << 3 << 8 << BeforeClick::AsFound;
    QTest::newRow("a single tile on a finished board")
        << QStringList{none, none, none, none, none, none, none, "012............",
                       "120............", "201............"}
        << 1 << 8 << BeforeClick::AsFound;
    // A column of -1 tells the test to skip the search, so the move meets a state in which no
    // group was looked for.
    QTest::newRow("no search since the board was emptied")
        << filled(u'.') << -1 << -1 << BeforeClick::AsFound;
    QTest::newRow("flags left over with no current group")
        << MixedBoard << 2 << 6 << BeforeClick::GroupForgotten;
    QTest::newRow("a second click after a move") << MixedBoard << 2 << 6
                                                 << BeforeClick::AfterAMove;
}

// A refused move must leave the whole state as it was, whichever way the group came to be too
// small.
void TestMoves::tooSmallGroupChangesNothing()
{
    QFETCH(QStringList, board);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(BeforeClick, beforeClick);

    GameState state = stateWith(board);
    state.GameScore = 40;
    if (col >= 0)
        state.FindGroup(col, row, Search::Fresh);
    if (beforeClick == BeforeClick::GroupForgotten)
        state.GroupSize = 0;
    if (beforeClick == BeforeClick::AfterAMove)
        QVERIFY(state.ResolveMove().Applied);
    // Set after any first move, because a move that applies resets both to -1. Values other than
    // -1 would reveal a refused move that clears them.
    state.TrackedCol = 4;
    state.TrackedRow = 7;
    const GameState before = state;

    const MoveResult result = state.ResolveMove();
    QCOMPARE(result.Applied, false);
    QVERIFY(result.ChangedCells.empty());
    // A refused move reports Continue even on a finished board, so callers must look at Applied
    // before trusting Outcome.
    QCOMPARE(result.Outcome, MoveOutcome::Continue);
    QCOMPARE(BoardToText(state.Board), BoardToText(before.Board));
    QVERIFY2(state == before, "nothing in the state changes, the tracked position included");
}

void TestMoves::randomGamesKeepInvariants_data()
{
    QTest::addColumn<quint64>("seed");
    for (quint64 seed = 1; seed <= 300; ++seed)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

// One generator serves both the deal and the picks, so a seed fixes the whole game and a failure
// can be replayed from its row name.
void TestMoves::randomGamesKeepInvariants()
{
    QFETCH(quint64, seed);
    SeededRandom random(seed);
    GameState state = randomDeal(random, seed);

    for (int move = 1;; ++move) {
        const std::vector<CellPos> choices = removableTiles(state);
        if (choices.empty())
            break;
        const CellPos pick = choices[random.below(static_cast<int>(choices.size()))];
        state.FindGroup(pick.col, pick.row, Search::Fresh);

        // Copied after the search, so the checker sees the group that the move is about to remove.
        const GameState before = state;
        const MoveResult result = state.ResolveMove();
        const QString fault = moveFault(before, state, result);
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, move %2 at (%3, %4): %5")
                                                 .arg(seed)
                                                 .arg(move)
                                                 .arg(pick.col)
                                                 .arg(pick.row)
                                                 .arg(fault)));
        if (result.Outcome != MoveOutcome::Continue)
            break;
    }
}

void TestMoves::gameTakingHintsEnds_data()
{
    QTest::addColumn<quint64>("seed");
    for (quint64 seed : {3ull, 1000ull, 424242ull})
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
}

void TestMoves::gameTakingHintsEnds()
{
    QFETCH(quint64, seed);
    SeededRandom random(seed);
    GameState state;
    state.ResetBoard();
    state.PhaseCount = 8;
    state.NewBoard(random);

    // Every move removes at least two of the 150 tiles.
    constexpr int mostMoves = BoardCols * BoardRows / MinGroupSize;
    MoveOutcome outcome = MoveOutcome::Continue;
    int moves = 0;
    // The limit of 75 moves, 150 tiles in pairs, turns a game that never ends into a failure of
    // the check after the loop.
    while (outcome == MoveOutcome::Continue && moves < mostMoves) {
        state.ShowHint();
        const MoveResult result = state.ResolveMove();
        // Continue promises that a removable group remains, so a hint that marks none would
        // contradict the last outcome.
        QVERIFY2(result.Applied, "while pairs remain the hint finds one");
        outcome = result.Outcome;
        ++moves;
    }
    QVERIFY(outcome != MoveOutcome::Continue);

    state.ShowHint();
    // With no pair left the hint falls back to a single tile, or to nothing on an empty board.
    // Either group is too small, so the move that follows must be refused.
    QCOMPARE(state.GroupSize, outcome == MoveOutcome::Cleared ? 0 : 1);
    const GameState ended = state;
    QCOMPARE(state.ResolveMove().Applied, false);
    QVERIFY(state == ended);
}

// The cases work on plain game state, so no application object is created.
QTEST_APPLESS_MAIN(TestMoves)
#include "tst_moves.moc"
