/*
 * Plays the game through its window with scripted pointer moves and clicks, and checks what a
 * player can see: the marked group, the board, the pixels, the score and the message at the end,
 * and with them the tick timer. The tests build a fresh Fixture, store a theme sheet before the
 * board is loaded, and deal known boards, so that cell positions are fixed. Ticks change the
 * picture by themselves, so the test that compares whole pictures holds them. A cell is 40 pixels
 * square: the pixel (165, 365) lies in column 4, row 9.
 */
#include "windowfixture.h"

#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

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
    QVERIFY(f.startOn(TwoGroupsBoard));
    const QStringList threeZeros = {"...............", "...............", "...............", "...............",
                                    "...............", "...............", "...............", "...............",
                                    "...............", "xxx............"};
    f.play("hint");
    QCOMPARE(f.seenGroup(), threeZeros);
    QCOMPARE(f.timer()->interval(), 36);
    // Off the board: the hold stays, and so does the group.
    f.play("at:700,10");
    // x = 700 is past the board's right edge, which is at 15 * 40 = 600.
    QCOMPARE(f.seenGroup(), threeZeros);
    // The first move on the board keeps the group wherever the pointer is, here
    // over a single 0.
    f.play("at:165,365");
    QCOMPARE(f.seenGroup(), threeZeros);
    // Moving within that cell changes nothing; entering another one looks up its group.
    f.play("at:190,390");
    QCOMPARE(f.seenGroup(), threeZeros);
    // 125 / 40 rounds down to column 3, a new cell, so the hint's hold ends here. The single tile
    // is marked as a group of 1, and the interval goes from 36 to 72 ms.
    f.play("at:125,365");
    QCOMPARE(f.groupSize(), 1);
    QCOMPARE(f.seenGroup().last(), QStringLiteral("...x..........."));
    QCOMPARE(f.timer()->interval(), 72);
}

void TestPlay::movingOnKeepsTheTickComing_data()
{
    // Pointer positions after the first single tile, and the group size after each.
    QTest::addColumn<QList<QPoint>>("route");
    QTest::addColumn<QList<int>>("sizes");
    QTest::newRow("to another single tile") << QList<QPoint> {{4 * 40 + 5, 9 * 40 + 5}} << QList<int> {1};
    QTest::newRow("through an empty cell to another single tile, faster than a tick")
        << QList<QPoint> {{5 * 40 + 5, 9 * 40 + 5}, {5, 8 * 40 + 5}} << QList<int> {0, 1};
}

// If a move restarted the timer, a pointer changing tiles faster than the interval would never let
// a tick come. The test shows that the count runs on through such changes.
void TestPlay::movingOnKeepsTheTickComing()
{
    QFETCH(QList<QPoint>, route);
    QFETCH(QList<int>, sizes);
    Fixture f;
    f.storeTheme(BlockSheet());
    QVERIFY(f.startOn(TwoGroupsBoard));
    QTimer *timer = f.timer();
    f.player.moveTo({3 * 40 + 5, 9 * 40 + 5});
    QCOMPARE(timer->interval(), 72);
    // Until the count has gone down; no event runs meanwhile, so no tick comes.
    const int counted = timer->remainingTime() - 5;
    // Spins instead of waiting, as a wait would run the event loop and let the tick fire. With 72
    // ms left at first, the loop ends at 67 or less; a restart by a later move would bring the
    // count back above that.
    while (timer->remainingTime() > counted) {
    }
    // The same interval, and the count goes on.
    for (qsizetype i = 0; i < route.size(); ++i) {
        f.player.moveTo(route[i]);
        QCOMPARE(f.groupSize(), sizes[i]);
    }
    QVERIFY2(timer->remainingTime() <= counted,
             qPrintable(QString("%1 ms left, %2 before").arg(timer->remainingTime()).arg(counted)));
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
    QVERIFY(f.startOn(situation == "ended" ? PairOverSinglesBoard : TwoGroupsBoard));
    // Ticks would change the pictures between the two looks.
    f.player.holdTicks();
    if (situation == "single") {
        f.play("point:3,9");
    } else if (situation == "empty") {
        f.play("point:0,0");
    } else if (situation == "after move") {
        // The first click removes the group under the pointer, which then rests at (0, 9). With
        // the pointer not moved since, the second click must find nothing to take.
        f.play("point:0,9 click");
    } else {
        f.play("point:0,8 click");
        QCOMPARE(f.prompts.messages.size(), 1);
        f.play("point:0,9");
    }
    const QStringList board = f.seenBoard();
    const QImage screen = f.picture();
    const QString score = f.score();
    const auto messages = f.prompts.messages.size();
    f.play("click");
    QCOMPARE(f.seenBoard(), board);
    QCOMPARE(f.picture(), screen);
    QCOMPARE(f.score(), score);
    QCOMPARE(f.prompts.messages.size(), messages);
}

// Two tiles score (2 - 2) squared = 0 and are still taken. The three 1s below them still form a
// group, so the game goes on and shows no message.
void TestPlay::pairRemovedForNothing()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    QVERIFY(f.startOn({"...............", "...............", "...............",
                       "...............", "...............", "...............",
                       "...............", "0..............", "0..............",
                       "111............", }));
    f.play("point:0,7 click");
    QCOMPARE(f.score(), QStringLiteral("0"));
    QCOMPARE(f.seenBoard().last(), QStringLiteral("111............"));
    QCOMPARE(f.seenBoard()[8], QStringLiteral("..............."));
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestPlay::clickRedrawsOnlyChangedCells()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    const QStringList board = {"...............", "...............", "...............",
                               "...............", "...............", "...............",
                               "0..............", "0..............", "22.............",
                               "11.............", };
    QStringList phases = filled(u'.');
    // Rows come first in these lists: row 6, column 0. The phase marks this tile, so that its
    // picture can be told from that of the tile of the same colour under it.
    phases[6][0] = u'5';
    f.random.dealNext(board, phases);
    f.window.Load();
    f.play("point:0,8");
    QCOMPARE(f.groupSize(), 2);
    const QImage before = f.picture();
    const QImage sheet = BlockSheet();
    QCOMPARE(before.copy(0, 240, 40, 40), sheet.copy(5 * 40, 0, 40, 40));
    f.play("click");
    QCOMPARE(f.score(), QStringLiteral("0"));
    const QImage after = f.picture();
    const QImage empty = before.copy(0, 0, 40, 40); // never drawn over: the empty fill
    // (0, 7) kept colour 0 though a phase-5 tile fell into it: its old picture stays.
    QCOMPARE(after.copy(0, 280, 40, 40), before.copy(0, 280, 40, 40));
    // The phase-0 tile of (0, 7) fell to (0, 8), where a 2 had been. The colour there changed, so
    // the cell is drawn anew, with the phase the tile brought along.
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
    QTest::addColumn<QString>("score");
    QTest::addColumn<bool>("exitDuringBox");
    // Clearing the board adds 1000 to the pair's 0. The first entry of the table is 1000 too, and
    // an equal score goes below it, into slot 2.
    QTest::newRow("cleared: 1000 goes below the stored 1000")
        << LastPairBoard << "" << "You Have Won !" << 2 << "1000" << false;
    QTest::newRow("no more moves, 1 point: not above 100")
        << LastThreeBoard << "" << "No more moves !" << 0 << "1" << false;
    QTest::newRow("equal to the tenth score: not entered")
        << LastThreeBoard << "1" << "No more moves !" << 0 << "1" << false;
    QTest::newRow("one above the tenth score: slot 10")
        << LastThreeBoard << "0" << "No more moves !" << 10 << "1" << false;
    QTest::newRow("Exit during the box: the score is not entered")
        << LastPairBoard << "" << "You Have Won !" << 0 << "1000" << true;
}

void TestPlay::gameOver()
{
    QFETCH(QStringList, board);
    QFETCH(QString, storedScore10);
    QFETCH(QString, message);
    QFETCH(int, slot);
    QFETCH(QString, score);
    QFETCH(bool, exitDuringBox);
    Fixture f;
    // Runs while the Game Over box is still open, so Exit comes before the score could be entered.
    if (exitDuringBox)
        f.prompts.whileMessageShown = [&] { f.player.trigger("mnuExit"); };
    if (!storedScore10.isEmpty())
        f.store.WriteSetting("Score10", storedScore10);
    QList<int> openedAt;
    QString scoreWhenOpened;
    // A QCOMPARE that fails in here leaves just the lambda; openedAt then stays without the slot,
    // and the comparison further down fails as well. One message by now means the box came before
    // this window.
    f.showNewHighScore = [&](QWidget *owner, int k) {
        QCOMPARE(owner, &f.window);
        QCOMPARE(f.prompts.messages.size(), 1);
        scoreWhenOpened = f.score();
        openedAt.append(k);
    };
    f.storeTheme(BlockSheet());
    QVERIFY(f.startOn(board));
    f.play("point:0,9 click");
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages[0].text, message);
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Game Over"));
    QCOMPARE(openedAt, slot ? QList<int>{slot} : QList<int>{});
    QCOMPARE(f.score(), score);
    if (slot) {
        QCOMPARE(scoreWhenOpened, score);
        QCOMPARE(f.scores.ReadSlot(slot).score, score);
        QCOMPARE(f.scores.ReadSlot(slot).name, QString());
    } else {
        // With no entry made, slot 10 keeps the stored text or its default 100, and slot 2 its
        // 900. An insertion higher up would have moved them down.
        QCOMPARE(f.scores.ReadSlot(10).score, storedScore10.isEmpty() ? QStringLiteral("100") : storedScore10);
        QCOMPARE(f.scores.ReadSlot(2).score, QStringLiteral("900"));
    }
}

QTEST_MAIN(TestPlay)
#include "tst_play.moc"
