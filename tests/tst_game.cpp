#include "boardtext.h"
#include "gamestate.h"
#include "scriptedrandom.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

class TestGame : public QObject
{
    Q_OBJECT

private slots:
    void resetBoardEmptiesEverything();
    void tickIntervalFollowsGroupSize_data();
    void tickIntervalFollowsGroupSize();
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

void TestGame::tickIntervalFollowsGroupSize_data()
{
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("interval");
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

QTEST_APPLESS_MAIN(TestGame)
#include "tst_game.moc"
