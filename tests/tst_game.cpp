/*
 * Checks the game's rules without a window: emptying and dealing a board, finding the group around
 * a tile, choosing a hint, resolving a move and stepping the animation. A test sets up a
 * GameState, through stateWith or a deal from a random source, calls the operation and compares
 * the public fields, boards and masks as rows of text. Scripted draws fix a deal exactly; seeded
 * ones serve where ranges or untouched fields matter. A slot ending in _data fills the table for
 * the slot it is named after, which then runs once per row. Boards have 15 columns and 10 rows and
 * are indexed column first.
 */
#include "boards.h"
#include "boardtext.h"
#include "gamestate.h"
#include "grouptracking.h"
#include "scriptedrandom.h"
#include "seededrandom.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Notes whether the source was re-seeded before it was first drawn from.
class LoggingRandom : public ScriptedRandom
{
public:
    using ScriptedRandom::ScriptedRandom;

    // Looks at the running total of draws, which reseeding does not set back: the second deal on
    // one source starts at 300 draws and adds nothing to the count here.
    void reseed() override
    {
        if (drawsTaken() == 0)
            reseedsBeforeFirstDraw++;
        ScriptedRandom::reseed();
    }

    int reseedsBeforeFirstDraw = 0;
};

// Several groups, each of a different shape: used by the group finder's table.

} // namespace

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void resetBoardEmptiesEverything();
    void newBoardDealsColumnByColumnColourFirst();
    void newBoardReseedsOnceBeforeDrawing();
    void dealtCellFollowsDraws_data();
    void dealtCellFollowsDraws();
    void newBoardFillsEveryPosition();
    void newBoardResetsScoreAndKeepsGroupFields();
    void singleColourDealIsOneGroup();
    void findGroupMarksConnectedTiles_data();
    void findGroupMarksConnectedTiles();
    void columnsClosingUpAndTilesLeft_data();
    void columnsClosingUpAndTilesLeft();
    void freshSearchClearsEarlierGroup();
    void hintMarksLargestGroup_data();
    void hintMarksLargestGroup();
    void hintOnEmptyBoardChangesNothing();
    void tickIntervalFollowsGroupSize_data();
    void tickIntervalFollowsGroupSize();
    void tickStepsPhases_data();
    void tickStepsPhases();
};

void TestGame::resetBoardEmptiesEverything()
{
    GameState state;
    state.GroupMask[3][4] = 1;
    state.Board.Color[2][2] = 1;
    state.Board.Phase[2][2] = 5;
    state.ResetBoard();
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            QCOMPARE(state.Board.Color[col][row], EmptyMark);
            QCOMPARE(state.Board.Phase[col][row], EmptyMark);
            QCOMPARE(state.GroupMask[col][row], 0);
        }
    }
}

void TestGame::newBoardDealsColumnByColumnColourFirst()
{
    // Draw 2i picks the colour of the i-th position in column-major order, draw 2i + 1 its
    // phase. The values are chosen so that another order deals a different board.
    constexpr int positions = BoardCols * BoardRows;
    QList<double> draws;
    // Each value lies in the middle of its interval, so rounding cannot push it over an edge.
    // Position 4, for example, draws 1.5 / 3 = 0.5 for colour 1 and 4.5 / 8 = 0.5625 for phase 4.
    for (int i = 0; i < positions; ++i)
        draws << ((i % 3) + 0.5) / 3 << ((i % 8) + 0.5) / 8;
    ScriptedRandom random(draws);
    GameState state;
    state.PhaseCount = 8;
    state.NewBoard(random);

    QCOMPARE(random.drawsTaken(), 2 * positions);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            const int i = col * BoardRows + row;
            QCOMPARE(state.Board.Color[col][row], i % 3);
            QCOMPARE(state.Board.Phase[col][row], i % 8);
        }
    }
}

void TestGame::newBoardReseedsOnceBeforeDrawing()
{
    LoggingRandom random({0.25});
    GameState state;
    state.PhaseCount = 8;
    state.NewBoard(random);
    QCOMPARE(random.reseeds, 1);
    QCOMPARE(random.reseedsBeforeFirstDraw, 1);

    state.NewBoard(random);
    QCOMPARE(random.reseeds, 2);
    QCOMPARE(random.drawsTaken(), 600);
}

void TestGame::dealtCellFollowsDraws_data()
{
    QTest::addColumn<double>("colourDraw");
    QTest::addColumn<double>("phaseDraw");
    QTest::addColumn<float>("phaseCount");
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("phase");

    // The largest double below 1. Times 8 it stays below 8 in double precision and gives phase 7;
    // in single precision the product would round up to 8, one past the last phase.
    const double nearlyOne = 1.0 - 0x1.0p-53;
    QTest::newRow("lowest draws") << 0.0 << 0.0 << 8.0f << 0 << 0;
    // As a double, 1.0 / 3 is slightly less than a third, yet three times it rounds to exactly
    // 1.0, so the draw counts as colour 1 and not 0.
    QTest::newRow("a third is the second colour") << 1.0 / 3 << 0.5 << 8.0f << 1 << 4;
    QTest::newRow("highest draws stay in range") << nearlyOne << nearlyOne << 8.0f << 2 << 7;
    // With 7.5 phases the highest draw gives just under 7.5, whole part 7, and 0.95 gives 7.125,
    // again 7. The fraction makes phase 7 rarer than the others but adds no phase 8.
    QTest::newRow("fractional count reaches its whole part") << 0.7 << nearlyOne << 7.5f << 2 << 7;
    QTest::newRow("fractional count rounds down") << 0.7 << 0.95 << 7.5f << 2 << 7;
    // For counts from 0 to 1 the product of draw and count stays below 1, so phase 0 is dealt,
    // even when the count is 0.
    QTest::newRow("count below one gives phase 0") << 0.2 << nearlyOne << 0.5f << 0 << 0;
    QTest::newRow("count zero gives phase 0") << 0.2 << nearlyOne << 0.0f << 0 << 0;
    QTest::newRow("count one gives phase 0") << 0.2 << nearlyOne << 1.0f << 0 << 0;
}

void TestGame::dealtCellFollowsDraws()
{
    QFETCH(double, colourDraw);
    QFETCH(double, phaseDraw);
    QFETCH(float, phaseCount);
    QFETCH(int, colour);
    QFETCH(int, phase);

    ScriptedRandom random({colourDraw, phaseDraw, colourDraw, phaseDraw});
    GameState state;
    state.PhaseCount = phaseCount;
    state.NewBoard(random);
    QCOMPARE(state.Board.Color[0][0], colour);
    QCOMPARE(state.Board.Phase[0][0], phase);
}

void TestGame::newBoardFillsEveryPosition()
{
    SeededRandom random(7);
    GameState state;
    state.ResetBoard();
    state.PhaseCount = 8;
    state.NewBoard(random);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            QVERIFY(state.Board.Color[col][row] >= 0 && state.Board.Color[col][row] < ColorCount);
            QVERIFY(state.Board.Phase[col][row] >= 0 && state.Board.Phase[col][row] < 8);
        }
    }
}

void TestGame::newBoardResetsScoreAndKeepsGroupFields()
{
    GameState state = stateWith(MixedBoard);
    state.PhaseCount = 8;
    state.FindGroup(2, 6, Search::Fresh);
    state.GameScore = 345;
    state.TrackedCol = 2;
    state.TrackedRow = 6;
    state.HintHold = true;
    state.TickInterval = 28;
    state.MouseCol = 17;
    state.MouseRow = -3;
    state.EmptyCellColor = 0x123456;
    const GameState before = state;

    SeededRandom random(11);
    // The deal replaces the tiles but leaves the mask and the group size of the old board
    // standing, so both describe tiles that are gone. Code that deals a board has to run a Fresh
    // search before it relies on them again.
    state.NewBoard(random);
    QCOMPARE(state.GameScore, 0);
    QCOMPARE(MaskToText(state.GroupMask), MaskToText(before.GroupMask));
    QCOMPARE(state.GroupSize, 5);
    QCOMPARE(state.TrackedCol, 2);
    QCOMPARE(state.TrackedRow, 6);
    QCOMPARE(state.HintHold, true);
    QCOMPARE(state.TickInterval, 28);
    QCOMPARE(state.MouseCol, 17);
    QCOMPARE(state.MouseRow, -3);
    QCOMPARE(state.EmptyCellColor, 0x123456u);
    QCOMPARE(state.PhaseCount, 8.0f);
}

void TestGame::singleColourDealIsOneGroup()
{
    // A steady 0.5 deals colour 1 everywhere, since 0.5 * 3 = 1.5.
    ScriptedRandom random({0.5});
    GameState state;
    state.PhaseCount = 8;
    state.NewBoard(random);
    QCOMPARE(BoardToText(state.Board), filled(u'1'));

    state.FindGroup(7, 4, Search::Fresh);
    QCOMPARE(state.GroupSize, 150);
    QCOMPARE(MaskToText(state.GroupMask), filled(u'x'));
}

void TestGame::findGroupMarksConnectedTiles_data()
{
    // Masks are written like boards, one string for each row from the top, with x for a marked
    // tile. col and row name the tile the search starts from, counted from 0.
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("mask");

    const QString none = "...............";
    QTest::newRow("lone tile among other colours")
        << MixedBoard << 3 << 8
        << QStringList{none, none, none, none, none, none, none, none, "...x...........", none};
    QTest::newRow("lone tile beside empty positions")
        << MixedBoard << 1 << 4
        << QStringList{none, none, none, none, ".x.............", none, none, none, none, none};
    // From column 2 the group runs down to row 9, left along it and up again in column 0, so the
    // search has to turn back upwards and not just spread down and sideways.
    QTest::newRow("group winding through three columns")
        << MixedBoard << 2 << 8
        << QStringList{none, none, none, none, none, none, none, none,
                       "x.x............", "xxx............"};
    QTest::newRow("same group from its top-left tile")
        << MixedBoard << 1 << 5
        << QStringList{none, none, none, none, none, ".xx............", ".xx............",
                       "..x............", none, none};
    QTest::newRow("same group from its bottom tile")
        << MixedBoard << 2 << 7
        << QStringList{none, none, none, none, none, ".xx............", ".xx............",
                       "..x............", none, none};
    QTest::newRow("corner-touching tile stays out")
        << MixedBoard << 4 << 8
        << QStringList{none, none, none, none, none, none, "....x..........",
                       "...xx..........", "....x..........", none};
    // Column 1 is empty in both rows, so the 0 in column 2 stays out of reach although its colour
    // matches: a gap does not connect.
    QTest::newRow("empty position separates equal colours")
        << QStringList{none, none, none, none, none, none, none, none, "1.1............",
                       "0.0............"}
        << 0 << 9
        << QStringList{none, none, none, none, none, none, none, none, none, "x.............."};
    QTest::newRow("single-colour board") << filled(u'2') << 14 << 9 << filled(u'x');
    QTest::newRow("single-colour board from the corner") << filled(u'0') << 0 << 0
                                                         << filled(u'x');
}

void TestGame::findGroupMarksConnectedTiles()
{
    QFETCH(QStringList, board);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(QStringList, mask);

    GameState state = stateWith(board);
    state.FindGroup(col, row, Search::Fresh);
    QCOMPARE(MaskToText(state.GroupMask), mask);
    // The expected size is counted from the x marks, so a new row in the table needs no size of
    // its own and GroupSize is held to the mask.
    QCOMPARE(state.GroupSize, static_cast<int>(mask.join(QString()).count(u'x')));
}

void TestGame::columnsClosingUpAndTilesLeft_data()
{
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("closing");
    QTest::addColumn<int>("left");
    const QStringList twoColumns = {
        "00.............", "00.............", "00.............", "00.............", "00.............",
        "00.............", "00.............", "00.............", "00.............", "001............",
    };
    QTest::newRow("two whole columns, tiles to their right") << twoColumns << 0 << 0 << 2 << 1;
    QTest::newRow("a group in part of its columns") << MixedBoard << 0 << 9 << 0 << 22;
    // Changes the last two rows so that column 2 holds two tiles of colour 2. Taking them empties
    // the column, but no tile stands to its right to move in, so the count is 0; of 22 tiles, 20
    // remain.
    QStringList last = twoColumns;
    last[8] = "002............";
    last[9] = "012............";
    QTest::newRow("the last standing column empties: nothing to close") << last << 2 << 9 << 0 << 20;
}

// What the move's report counts, taken before the move and checked against it.
void TestGame::columnsClosingUpAndTilesLeft()
{
    QFETCH(QStringList, rows);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, closing);
    QFETCH(int, left);
    GameState state = stateWith(rows);
    state.FindGroup(col, row, Search::Fresh);
    QCOMPARE(ColumnsClosingUp(state), closing);
    const int before = state.Board.tileCount();
    // Taken before ResolveMove changes the state, so the comparison does not depend on what the
    // move leaves in GroupSize.
    const int removed = state.GroupSize;
    QVERIFY(state.ResolveMove().Applied);
    QCOMPARE(state.Board.tileCount(), before - removed);
    QCOMPARE(state.Board.tileCount(), left);
}

void TestGame::freshSearchClearsEarlierGroup()
{
    GameState state = stateWith(MixedBoard);
    // This group of three lies apart from the next one, so a search that added to the old marks
    // would show both and count five tiles instead of two.
    state.FindGroup(0, 3, Search::Fresh);
    QCOMPARE(state.GroupSize, 3);
    state.FindGroup(4, 9, Search::Fresh);

    const QString none = "...............";
    QCOMPARE(MaskToText(state.GroupMask),
             (QStringList{none, none, none, none, none, none, none, none, none,
                          "...xx.........."}));
    QCOMPARE(state.GroupSize, 2);
}

void TestGame::hintMarksLargestGroup_data()
{
    // col and row are where the hint puts the tracked tile: the first tile of the group when the
    // board is read column by column, from the top down. Between groups of equal size, the one met
    // first in that order wins.
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("interval");

    const QString none = "...............";
    // Both groups have five tiles. The one in column 6 starts higher, at row 5 against row 7, yet
    // column 2 is read earlier and wins.
    QTest::newRow("tie: the group starting in column 2 beats the one in column 6")
        << QStringList{none, none, none, none, none,
                       "21210210.......", "12102012.......", "21021210.......",
                       "12012012.......", "21000210......."}
        << 2 << 7 << 5 << 28;
    QTest::newRow("tie in one column: the higher first tile wins")
        << QStringList{none, none, none, none, none,
                       "021000.........", "102121.........", "210212.........",
                       "021021.........", "212002........."}
        << 3 << 5 << 3 << 36;
    QTest::newRow("tie: an earlier column beats a higher first tile")
        << MixedBoard << 0 << 8 << 5 << 28;
    QTest::newRow("a larger group further right wins")
        << QStringList{none, none, none, none, none, none, none, none, none, "0011122........"}
        << 2 << 9 << 3 << 36;
    QTest::newRow("finished game: the first tile alone")
        << QStringList{none, none, none, none, none, none, none,
                       "012............", "120............", "201............"}
        << 0 << 7 << 1 << 72;
    QTest::newRow("single-colour board") << filled(u'1') << 0 << 0 << 150 << 10;
}

void TestGame::hintMarksLargestGroup()
{
    QFETCH(QStringList, board);
    QFETCH(int, col);
    QFETCH(int, row);
    QFETCH(int, size);
    QFETCH(int, interval);

    GameState state = stateWith(board);
    state.TrackedCol = 9;
    state.TrackedRow = 9;
    state.ShowHint();
    QCOMPARE(state.TrackedCol, col);
    QCOMPARE(state.TrackedRow, row);
    QCOMPARE(state.GroupSize, size);
    QCOMPARE(state.TickInterval, interval);
    QCOMPARE(state.HintHold, true);
    QCOMPARE(BoardToText(state.Board), board);

    // The marked tiles are exactly the group of the chosen tile.
    GameState reference = stateWith(board);
    reference.FindGroup(col, row, Search::Fresh);
    QCOMPARE(MaskToText(state.GroupMask), MaskToText(reference.GroupMask));

    // The whole state is compared, so a repeated hint may not switch HintHold off or move on to
    // another group of the same size.
    const GameState first = state;
    state.ShowHint();
    QVERIFY2(state == first, "a second hint on the same board marks the same group");
}

void TestGame::hintOnEmptyBoardChangesNothing()
{
    GameState state;
    state.ResetBoard();
    // Leftover values that do not fit together: two marks against a size of 7, and a tracked tile
    // that is empty. With no tile to hint at, ShowHint must leave all of it as found, HintHold
    // included.
    state.GroupMask[4][5] = 1;
    state.GroupMask[6][2] = 1;
    state.GroupSize = 7;
    state.TrackedCol = 3;
    state.TrackedRow = 8;
    state.TickInterval = 33;
    state.HintHold = false;
    state.GameScore = 12;
    const GameState before = state;

    state.ShowHint();
    QVERIFY(state == before);
}

void TestGame::tickIntervalFollowsGroupSize_data()
{
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("interval");
    // The interval falls as the group grows, steeply at first, by 26 from one tile to two, then
    // slowly, by 1 from 100 tiles to 150. The values are listed rather than computed, so the test
    // does not repeat the calculation it checks.
    const QList<QPair<int, int>> table = {{1, 72}, {2, 46}, {3, 36}, {4, 31}, {5, 28},
                                          {6, 26}, {7, 24}, {8, 23}, {9, 22}, {10, 21},
                                          {20, 16}, {50, 13}, {100, 11}, {150, 10}};
    for (const auto &[size, interval] : table)
        QTest::addRow("group of %d", size) << size << interval;
}

void TestGame::tickIntervalFollowsGroupSize()
{
    QFETCH(int, groupSize);
    QFETCH(int, interval);
    QCOMPARE(TickIntervalFor(groupSize), interval);
}

void TestGame::tickStepsPhases_data()
{
    QTest::addColumn<float>("phaseCount");
    QTest::addColumn<int>("startPhase");
    QTest::addColumn<QList<int>>("phases");
    QTest::newRow("8 phases wrap after 7") << 8.0f << 6 << QList<int>{7, 0, 1};
    QTest::newRow("1 phase stays at 0") << 1.0f << 0 << QList<int>{0, 0, 0};
    // After 7 come 8 and 9: with this fractional count none of the three steps wraps, so a phase
    // can be larger than PhaseCount.
    QTest::newRow("7.5 phases count on past the sheet") << 7.5f << 6 << QList<int>{7, 8, 9};
}

void TestGame::tickStepsPhases()
{
    QFETCH(float, phaseCount);
    QFETCH(int, startPhase);
    QFETCH(QList<int>, phases);
    GameState state;
    state.ResetBoard();
    state.PhaseCount = phaseCount;
    state.Board.Color[2][9] = 1;
    state.Board.Phase[2][9] = startPhase;
    state.Board.Color[3][9] = 1;
    state.Board.Phase[3][9] = startPhase;
    // A neighbour of another colour with the same start phase, which must keep it while the group
    // beside it steps.
    state.Board.Color[4][9] = 0;
    state.Board.Phase[4][9] = startPhase;
    state.FindGroup(2, 9, Search::Fresh);
    QCOMPARE(state.GroupSize, 2);
    // Starts with a position outside the group, so the first tick shows that AnimationTick
    // replaces the list instead of adding to it.
    std::vector<CellPos> stepped{{7, 7}};
    for (int phase : phases) {
        AnimationTick(state, stepped);
        QCOMPARE(stepped, (std::vector<CellPos>{{2, 9}, {3, 9}}));
        QCOMPARE(state.Board.Phase[2][9], phase);
        QCOMPARE(state.Board.Phase[3][9], phase);
        QCOMPARE(state.Board.Phase[4][9], startPhase);
    }
    // The mask still marks both tiles; a group size of 0 is enough to stop the tick, and the list
    // from the tick before must be emptied.
    state.GroupSize = 0;
    AnimationTick(state, stepped);
    QVERIFY(stepped.empty());
}

// No application object is created, so nothing tested here may need widgets or an event loop.
QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
