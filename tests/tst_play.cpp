/*
 * Plays the game through its window's own handlers and checks the picked group, the timer, the
 * picture, the score and the messages at the end. Each test builds a fresh Fixture, stores a
 * theme, loads the window and only then sets a board. A pointer move picks the group under it and
 * a click removes that group, so the order of these calls matters. Messages are collected in the
 * fixture, where the tests count and compare them.
 */
#include "windowfixture.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

// Positions are in pixels with cells of 40, so 4 * 40 + 5 lies 5 pixels inside column 4. Boards
// are written as ten rows of fifteen cells from top to bottom, with a dot for an empty cell; row 9
// is the bottom one.
class TestPlay : public QObject
{
    Q_OBJECT

private slots:
    void hintHoldsAcrossPointerMoves();
    void movingOnKeepsTheTickComing_data();
    void movingOnKeepsTheTickComing();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void pairRemovedForNothing();
    void clickRedrawsOnlyChangedCells();
    void gameOver_data();
    void gameOver();
};

void TestPlay::hintHoldsAcrossPointerMoves()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, TwoGroupsBoard);
    f.window.mnuHintClick();
    // A reference, so the checks below see each change the window makes.
    GameState &state = f.window.state();
    QCOMPARE(state.GroupSize, 3);
    // The hinted group of three ticks every 36 ms; the single tile at the end of this test gets 72
    // ms.
    QCOMPARE(f.window.timer()->interval(), 36);
    // Off the board: the hold stays.
    f.window.Picture1MouseMove(700, 10);
    // The fifteen columns end at x = 600, so 700 is beside the board.
    QVERIFY(state.HintHold);
    // First move on the board keeps the group wherever the pointer is.
    f.window.Picture1MouseMove(4 * 40 + 5, 9 * 40 + 5);
    QVERIFY(!state.HintHold);
    QCOMPARE(state.GroupSize, 3);
    // Moving within that cell changes nothing; entering another one looks up its group.
    f.window.Picture1MouseMove(4 * 40 + 30, 9 * 40 + 30);
    QCOMPARE(state.GroupSize, 3);
    f.window.Picture1MouseMove(3 * 40 + 5, 9 * 40 + 5);
    // Column 3 holds a single tile, so the group drops from the hinted 3 to 1. This shows that the
    // hint no longer decides the group.
    QCOMPARE(state.GroupSize, 1);
    QCOMPARE(f.window.timer()->interval(), 72);
}

void TestPlay::movingOnKeepsTheTickComing_data()
{
    // Pointer positions after the first single tile, and the group size after each.
    QTest::addColumn<QList<QPoint>>("route");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("to another single tile") << QList<QPoint> {{4 * 40 + 5, 9 * 40 + 5}} << QList<int> {1};
    // The first point is the empty cell in column 5, with group size 0, the second the tile in
    // column 0, row 8. Both lists must be equally long, since the test compares them step by step.
    QTest::newRow("through an empty cell to another single tile, faster than a tick")
        << QList<QPoint> {{5 * 40 + 5, 9 * 40 + 5}, {5, 8 * 40 + 5}} << QList<int> {0, 1};
}

// Setting the interval of a running QTimer starts its count again. If each move did so, a pointer
// that changed cells faster than every 72 ms would hold back the tick for good.
void TestPlay::movingOnKeepsTheTickComing()
{
    QFETCH(QList<QPoint>, route);
    QFETCH(QList<int>, sizes);
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, TwoGroupsBoard);
    f.window.Picture1MouseMove(3 * 40 + 5, 9 * 40 + 5);
    QCOMPARE(f.window.timer()->interval(), 72);
    // Until the count has gone down; no event runs meanwhile, so no tick comes.
    const int counted = f.window.timer()->remainingTime() - 5;
    // Waits without running the event loop, because that could deliver the tick and start a new
    // count.
    while (f.window.timer()->remainingTime() > counted) {
    }
    // The same interval, and the count goes on.
    for (qsizetype i = 0; i < route.size(); ++i) {
        f.window.Picture1MouseMove(route[i].x(), route[i].y());
        QCOMPARE(f.window.state().GroupSize, sizes[i]);
    }
    // A restarted timer would show close to 72 ms again, above the count noted before the moves.
    QVERIFY2(f.window.timer()->remainingTime() <= counted,
             qPrintable(QString("%1 ms left, %2 before").arg(f.window.timer()->remainingTime()).arg(counted)));
}

void TestPlay::clicksThatDoNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("over a single tile") << "single";
    QTest::newRow("over an empty position") << "empty";
    QTest::newRow("right after a move") << "after move";
    QTest::newRow("after the game ended") << "ended";
}

void TestPlay::clicksThatDoNothing()
{
    QFETCH(QString, situation);
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, TwoGroupsBoard);
    if (situation == "single") {
        f.window.Picture1MouseMove(3 * 40 + 5, 9 * 40 + 5);
    } else if (situation == "empty") {
        f.window.Picture1MouseMove(5, 5);
    } else if (situation == "after move") {
        // The first click removes the group in the bottom left corner. The click under test
        // follows without a pointer move, so whatever now lies there must stay.
        f.window.Picture1MouseMove(5, 9 * 40 + 5);
        f.window.Picture1Click();
    } else {
        // Removing the two 0s leaves a 1 and a 2 side by side, which ends the game. The pointer is
        // then put on a remaining tile.
        setBoard(f.window, {"...............", "...............", "...............",
                            "...............", "...............", "...............",
                            "...............", "...............", "00.............",
                            "12.............", });
        f.window.Picture1MouseMove(5, 8 * 40 + 5);
        f.window.Picture1Click();
        QCOMPARE(f.prompts.messages.size(), 1);
        f.window.Picture1MouseMove(5, 9 * 40 + 5);
    }
    // Board, picture, score and message count are all copied before the click, so that any effect
    // of it shows as a difference.
    const Board board = f.window.state().Board;
    const QImage screen = f.window.surface()->backBuffer();
    const QString score = f.window.scoreText();
    const auto messages = f.prompts.messages.size();
    f.window.Picture1Click();
    QCOMPARE(BoardToText(f.window.state().Board), BoardToText(board));
    QCOMPARE(f.window.surface()->backBuffer(), screen);
    QCOMPARE(f.window.scoreText(), score);
    QCOMPARE(f.prompts.messages.size(), messages);
}

// A pair is worth 0 points and still goes away. The three 1s below remain a possible move, so no
// message may appear.
void TestPlay::pairRemovedForNothing()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, {"...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "...............", "0..............", "0..............",
                        "111............", });
    f.window.Picture1MouseMove(5, 7 * 40 + 5);
    f.window.Picture1Click();
    QCOMPARE(f.window.state().GameScore, 0);
    QCOMPARE(f.window.scoreText(), QStringLiteral("0"));
    QCOMPARE(BoardToText(f.window.state().Board).last(), QStringLiteral("111............"));
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestPlay::clickRedrawsOnlyChangedCells()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, {"...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "0..............", "0..............", "22.............",
                        "11.............", });
    // Gives the upper of the two 0s another phase than the one below it. When the pair of 2s goes,
    // both 0s fall one row: this one to row 7, where a 0 was before, and the other to row 8, where
    // a 2 was.
    f.window.state().Board.Phase[0][6] = 5;
    // The phase was set behind the window's back, so the board is drawn once to bring the picture
    // in line before the comparison.
    f.window.DrawBoard();
    f.window.Picture1MouseMove(5, 8 * 40 + 5);
    QCOMPARE(f.window.state().GroupSize, 2);
    const QImage before = f.window.surface()->backBuffer();
    f.window.Picture1Click();
    QCOMPARE(f.window.scoreText(), QStringLiteral("0"));
    const QImage after = f.window.surface()->backBuffer();
    const QImage sheet = BlockSheet();
    const QImage empty = before.copy(0, 0, 40, 40); // never drawn over: the empty fill
    // (0, 7) kept colour 0 though a phase-5 tile fell into it: its old picture stays.
    QCOMPARE(after.copy(0, 280, 40, 40), before.copy(0, 280, 40, 40));
    // Row 8 changed from colour 2 to colour 0 and must be drawn anew, with the first picture of
    // the sheet. The cells left empty, column 0 in row 6 and column 1 in row 8, must show the
    // empty fill.
    QCOMPARE(after.copy(0, 320, 40, 40), sheet.copy(0, 0, 40, 40));
    QCOMPARE(after.copy(0, 240, 40, 40), empty);
    QCOMPARE(after.copy(40, 320, 40, 40), empty);
}

void TestPlay::gameOver_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("storedScore10"); // "" for none stored
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("slot"); // where the high-score window opens, 0 for not at all
    const QStringList cleared = {"...............", "...............", "...............",
                                 "...............", "...............", "...............",
                                 "...............", "...............", "...............",
                                 "00.............", };
    // Three 0s for 1 point, leaving a 1 alone.
    const QStringList stuck = {"...............", "...............", "...............",
                               "...............", "...............", "...............",
                               "...............", "...............", "...............",
                               "0001...........", };
    // Clearing the board gives 1000 points. The best stored score is also 1000, and a tie ranks
    // below it, hence slot 2.
    QTest::newRow("cleared: 1000 goes below the stored 1000") << cleared << "" << "You Have Won !" << 2;
    QTest::newRow("no more moves, 1 point: not above 100") << stuck << "" << "No more moves !" << 0;
    // The tie rule holds at the end of the list as well: 1 does not push out a stored 1, while the
    // next row's 0 gives way to it.
    QTest::newRow("equal to the tenth score: not entered") << stuck << "1" << "No more moves !" << 0;
    QTest::newRow("one above the tenth score: slot 10") << stuck << "0" << "No more moves !" << 10;
}

void TestPlay::gameOver()
{
    QFETCH(QStringList, board);
    QFETCH(QString, storedScore10);
    QFETCH(QString, message);
    QFETCH(int, slot);
    Fixture f;
    // Stored before the window is loaded and the game played. Without it the tenth score is 100,
    // as the last check expects.
    if (!storedScore10.isEmpty())
        f.store.WriteSetting("Score10", storedScore10);
    QList<int> openedAt;
    QString scoreWhenOpened;
    // Takes the place of the high-score window and records the call. It also checks the order: the
    // message has been given and the window shows the new score before the name is asked for.
    f.showNewHighScore = [&](QWidget *owner, int k) {
        QCOMPARE(owner, &f.window);
        QCOMPARE(f.prompts.messages.size(), 1);
        scoreWhenOpened = f.window.scoreText();
        openedAt.append(k);
    };
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, board);
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    f.window.Picture1Click();
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages[0].text, message);
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Game Over"));
    QCOMPARE(openedAt, slot ? QList<int>{slot} : QList<int>{});
    if (slot) {
        QCOMPARE(scoreWhenOpened, QString::number(f.window.state().GameScore));
        // The score is already in its slot, with an empty name, because nobody typed one here.
        QCOMPARE(f.scores.ReadSlot(slot).score, QString::number(f.window.state().GameScore));
        QCOMPARE(f.scores.ReadSlot(slot).name, QString());
    } else {
        // A score that is too low must leave the tenth slot as it was.
        QCOMPARE(f.scores.ReadSlot(10).score, storedScore10.isEmpty() ? QStringLiteral("100") : storedScore10);
    }
}

// The window is a widget, so these tests need a full application object.
QTEST_MAIN(TestPlay)
#include "tst_play.moc"
