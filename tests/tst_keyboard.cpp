// Keyboard play on the real main window: the key cursor, Space and Enter, the
// focus frame and where the keyboard focus goes.
#include "keysight.h"
#include "screencheck.h"
#include "windowfixture.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(Marbellan::CellPos)

namespace Marbellan {
char *toString(const CellPos &cell)
{
    return QTest::toString(QString("(%1, %2)").arg(cell.col).arg(cell.row));
}
} // namespace Marbellan

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Where no group is marked, or no cell has the key cursor.
constexpr CellPos Nowhere{-1, -1};

// A shown main window, its first deal giving board, the keys on its board.
[[nodiscard]] bool startOn(Fixture &f, const QStringList &board)
{
    f.storeTheme(BlockSheet());
    return f.startOn(board);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void keys_data();
    void keys();
    void keysMatchThePointer_data();
    void keysMatchThePointer();
    void frameShownAfterKeyGoneAfterPointer();
    void frameLeavesThePictureAlone();
    void boardHasTheFocusFromTheStart();
    void focusComesBackWhenACoveringWindowCloses();
    void accessKeysStillOpenMenus();
    void f10OpensTheFileMenu();
    void lateAltKeepsTheMenuOpen();
};

void TestKeyboard::keys_data()
{
    QTest::addColumn<QStringList>("board");
    QTest::addColumn<QString>("script");
    // A cell of the marked group, and the group's size (Nowhere with 0).
    QTest::addColumn<CellPos>("marked");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("interval");
    // Whether a hint holds its group, against the pointer's next move.
    QTest::addColumn<bool>("hold");
    QTest::addColumn<CellPos>("cursor");
    const auto row = [](const char *name, const QString &script, CellPos marked, int groupSize, int score,
                        int interval, bool hold, CellPos cursor, const QStringList &board = KeysBoard) {
        QTest::newRow(name) << board << script << marked << groupSize << score << interval << hold << cursor;
    };

    row("first arrow starts in the middle", "left", Nowhere, 0, 0, 20, false, {7, 5});
    row("first arrow starts at the pointer's cell", "point:7,7 right", {7, 7}, 1, 0, 72, false, {7, 7});
    row("left edge", "down*4 left*9", {0, 8}, 1, 0, 72, false, {0, 8});
    row("right edge", "down*5 right*9", {14, 9}, 1, 0, 72, false, {14, 9});
    row("top edge", "up*7", Nowhere, 0, 0, 20, false, {7, 0});
    row("bottom edge", "down*6", {7, 9}, 4, 0, 31, false, {7, 9});
    row("an arrow against the edge keeps a hint's hold", "down*6 hint down", {7, 8}, 4, 0, 31, true, {7, 9});
    row("the hint moves a shown cursor to its group's nearest cell", "up*2 hint", {7, 8}, 4, 0, 31, true, {7, 8});
    row("of equally near tiles the first in column order", "down hint", {6, 8}, 3, 0, 36, true, {6, 8},
        EquallyNearBoard);
    row("a hint on the cursor's own group leaves the cursor there", "down*5 right hint", {7, 8}, 4, 0, 31, true,
        {8, 9});
    row("space after the hint removes the group the cursor was moved to", "up*2 hint space", Nowhere, 0, 4, 31,
        false, {7, 8});
    row("space on a single tile does nothing", "down*3 space", {7, 7}, 1, 0, 72, false, {7, 7});
    // After a removal by keys the cursor's cell is looked up at once: here it is empty.
    row("space on a group removes it", "down*5 space", Nowhere, 0, 4, 31, false, {7, 9});
    row("enter on a group removes it", "down*5 enter", Nowhere, 0, 4, 31, false, {7, 9});
    row("keypad enter on a group removes it", "down*5 keypad-enter", Nowhere, 0, 4, 31, false, {7, 9});
    row("after a removal the group that closed up under the cursor is marked", "down*5 space left*4 space",
        {3, 9}, 2, 4, 46, false, {3, 9});
    row("and space again removes it", "down*5 space left*4 space space", Nowhere, 0, 4, 46, false, {3, 9});
    row("a held space removes once, not the group that closed up under it", "down*5 space left*4 held-space",
        {3, 9}, 2, 4, 46, false, {3, 9});
    // A key step is a deliberate move: unlike a pointer's first move, it lets a
    // hinted group go and marks the cell's own.
    row("the first arrow after a hint looks up its cell", "hint down", Nowhere, 0, 0, 31, false, {7, 5});
    row("and so does the second", "hint down down", Nowhere, 0, 0, 31, false, {7, 6});
    row("space after hint and arrow onto an empty cell removes nothing", "hint down space", Nowhere, 0, 0, 31,
        false, {7, 5});
    row("a step off the hinted group marks the tile stepped on", "down*2 hint up", {7, 7}, 1, 0, 72, false,
        {7, 7});
    row("and space there leaves the hinted group alone", "down*2 hint up space", {7, 7}, 1, 0, 72, false,
        {7, 7});
    row("a step back onto the hinted group removes it with space", "down*2 hint up down space", Nowhere, 0, 4,
        31, false, {7, 8});
    row("a pointer move takes the cursor along", "down*3 point:9,9", {9, 9}, 1, 0, 72, false, {9, 9});
    row("after a pointer move the next arrow starts at its cell", "down*3 point:9,9 left", {9, 9}, 1, 0, 72,
        false, {9, 9});
    row("and the one after moves on", "down*3 point:9,9 left left", {8, 9}, 4, 0, 31, false, {8, 9});
    row("space again on a cell the move emptied does nothing", "down*4 space space", Nowhere, 0, 4, 31, false,
        {7, 8});
    row("leaving a cell the move emptied looks up the next", "down*4 space down left*6", {1, 9}, 2, 4, 46, false,
        {1, 9});
    row("into a cell a closed column emptied", "down*4 space right", Nowhere, 0, 4, 31, false, {8, 8});
    row("a plain letter does nothing", "down*6 x", {7, 9}, 4, 0, 31, false, {7, 9});

    // The board's own keys move the cursor or tell; none changes the board.
    row("home on a row with no tile goes to its start", "home", Nowhere, 0, 0, 20, false, {0, 5});
    row("home goes to the row's first tile", "down*4 home", {0, 8}, 1, 0, 72, false, {0, 8});
    row("end goes to the row's last tile", "down*4 end", {11, 8}, 2, 0, 46, false, {11, 8});
    row("page down goes to the bottom row", "pgdn", {7, 9}, 4, 0, 31, false, {7, 9});
    row("page up goes to the column's top tile", "down pgup", {7, 7}, 1, 0, 72, false, {7, 7});
    row("shift and an arrow go to the next colour", "down*5 shift-right", {9, 9}, 1, 0, 72, false, {9, 9});
    row("across empty cells", "down*5 shift-left", {0, 9}, 1, 0, 72, false, {0, 9});
    row("and up the column", "down*5 shift-up", {7, 7}, 1, 0, 72, false, {7, 7});
    row("shift and another key does nothing", "down*4 shift-home shift-x", {7, 8}, 4, 0, 31, false, {7, 8});
    row("tab goes to the largest group", "tab", {7, 8}, 4, 0, 31, false, {7, 8});
    row("tab then space removes it", "tab space", Nowhere, 0, 4, 31, false, {7, 8});
    row("a second tab goes to the next group", "tab tab", {11, 8}, 2, 0, 46, false, {11, 8});
    row("shift tab goes to the smallest", "shift-tab", {11, 8}, 2, 0, 46, false, {11, 8});
    row("h is the hint", "down h", {7, 8}, 4, 0, 31, true, {7, 8});
    row("r, c, s and f1 only tell", "down*6 r c s f1", {7, 9}, 4, 0, 31, false, {7, 9});
}

void TestKeyboard::keys()
{
    QFETCH(QStringList, board);
    QFETCH(QString, script);
    QFETCH(CellPos, marked);
    QFETCH(int, groupSize);
    QFETCH(int, score);
    QFETCH(int, interval);
    QFETCH(bool, hold);
    QFETCH(CellPos, cursor);
    Fixture f;
    QVERIFY(startOn(f, board));
    f.play(script);
    QCOMPARE(f.groupSize(), groupSize);
    if (groupSize > 0)
        QCOMPARE(f.seenGroup()[marked.row][marked.col], u'x');
    QCOMPARE(SeenGroupFault(SeenState(f.window)), QString());
    QCOMPARE(f.score(), QString::number(score));
    QCOMPARE(f.timer()->interval(), interval);
    // Where a screen reader is, and the frame a sighted player sees there once a key moved it.
    QCOMPARE(SeenFocusCell(f.window).value_or(Nowhere), cursor);
    const bool keyLast = !script.section(u' ', -1).startsWith(QLatin1String("point:"));
    QCOMPARE(FrameCell(f.window).value_or(Nowhere), keyLast ? cursor : Nowhere);
    QCOMPARE(screenFault(PictureUnderFrame(f.window), BlockSheet(), BoardFromText(f.seenBoard())), QString());
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(f.prompts.messages.size(), 0);
    // A hint's hold shows to the pointer: its first move on the board changes no
    // marks, where it would otherwise clear the group (on the empty corner) or
    // mark the tile's in the other corner.
    const QStringList marks = f.seenGroup();
    f.play(groupSize > 0 ? "point:0,0" : "point:0,9");
    QCOMPARE(f.seenGroup() == marks, hold);
}

void TestKeyboard::keysMatchThePointer_data()
{
    QTest::addColumn<QString>("script");
    QTest::newRow("along the bottom and a removal") << "down*5 left right*3 space up left*2 enter";
    QTest::newRow("hint, arrows and clicks") << "hint up space hint down*3 right space";
    QTest::newRow("a step off a hinted group and back") << "down*2 hint up space down space";
    QTest::newRow("to the end of the game") << "down*6 space left*6 space right space left space";
}

// Every key that moved the cursor is a pointer arriving at its cell's centre,
// every Space or Enter a click, and a removal by keys a pointer arriving at the
// cursor's cell after the click: both windows must show the same board, marks,
// score, interval and picture. While a hint holds its group, the pointer comes
// from a neighbouring cell, since its first move would only let the hold go and
// a key step marks the cell's own group at once; a hint holds until the
// pointer's next move on the board, a click too.
void TestKeyboard::keysMatchThePointer()
{
    QFETCH(QString, script);
    Fixture keys;
    Fixture pointer;
    // The keys' window last, so that it is the active one and its board has the
    // keys and a screen reader's focus.
    QVERIFY(startOn(pointer, KeysBoard));
    QVERIFY(startOn(keys, KeysBoard));
    // The ticks would change the pictures between two looks.
    keys.timer()->blockSignals(true);
    pointer.timer()->blockSignals(true);
    bool holding = false;
    const auto pointerArrives = [&] {
        const std::optional<CellPos> seen = SeenFocusCell(keys.window);
        QVERIFY(seen);
        const CellPos cell = *seen;
        if (holding)
            pointer.player.pointAt(cell.col == 0 ? 1 : cell.col - 1, cell.row);
        pointer.player.pointAt(cell.col, cell.row);
        holding = false;
    };
    std::optional<CellPos> cellBefore = SeenFocusCell(keys.window);
    std::optional<CellPos> frameBefore;
    keys.player.play(script, [&](const QString &word) {
        if (word == "hint") {
            pointer.play("hint");
            holding = true;
        } else if (word == "space" || word == "enter") {
            const QStringList before = pointer.seenBoard();
            pointer.play("click");
            if (pointer.seenBoard() != before)
                pointerArrives();
        } else if (SeenFocusCell(keys.window) != cellBefore || FrameCell(keys.window) != frameBefore) {
            // The first arrow shows the cursor where it is, and that counts as a move too.
            pointerArrives();
        }
        cellBefore = SeenFocusCell(keys.window);
        frameBefore = FrameCell(keys.window);
        QCOMPARE(keys.seenBoard(), pointer.seenBoard());
        QCOMPARE(keys.seenGroup(), pointer.seenGroup());
        QCOMPARE(keys.score(), pointer.score());
        QCOMPARE(keys.timer()->interval(), pointer.timer()->interval());
    });
    QCOMPARE(PictureUnderFrame(keys.window), PictureUnderFrame(pointer.window));
    QCOMPARE(keys.score(), pointer.score());
    QCOMPARE(keys.prompts.messages.size(), pointer.prompts.messages.size());
    if (QTest::currentDataTag() == QLatin1String("to the end of the game"))
        QCOMPARE(keys.prompts.messages.size(), 1);
    for (qsizetype i = 0; i < keys.prompts.messages.size(); ++i)
        QCOMPARE(keys.prompts.messages[i].text, pointer.prompts.messages[i].text);
}

void TestKeyboard::frameShownAfterKeyGoneAfterPointer()
{
    Fixture f;
    QVERIFY(startOn(f, KeysBoard));
    QWidget *frame = FocusFrameOf(f.window);
    QVERIFY(frame);
    // A pointer player never sees it.
    f.play("point:3,3");
    QVERIFY(!frame->isVisible());
    f.play("right");
    QVERIFY(frame->isVisible());
    QCOMPARE(frame->geometry(), QRect(3 * 40, 3 * 40, 40, 40));
    f.play("right");
    QCOMPARE(frame->geometry(), QRect(4 * 40, 3 * 40, 40, 40));
    // Even a move within the same cell, or off the board, hides it.
    f.play("at:181,140");
    QVERIFY(!frame->isVisible());
    f.play("down");
    QVERIFY(frame->isVisible());
    f.play("at:600,400");
    QVERIFY(!frame->isVisible());
}

void TestKeyboard::frameLeavesThePictureAlone()
{
    Fixture keys;
    Fixture pointer;
    // The keys' window last, so that it is the active one and its board has the
    // keys and a screen reader's focus.
    QVERIFY(startOn(pointer, KeysBoard));
    QVERIFY(startOn(keys, KeysBoard));
    keys.timer()->blockSignals(true);
    pointer.timer()->blockSignals(true);
    const auto *surface = qobject_cast<const BoardSurface *>(keys.surface());
    QVERIFY(surface);
    // An empty cell and a tile of the group, where the frame lies over the picture.
    for (const QString &script : {QStringLiteral("down"), QStringLiteral("down*5")}) {
        keys.play(script);
        const std::optional<CellPos> seen = SeenFocusCell(keys.window);
        QVERIFY(seen);
        const CellPos cell = *seen;
        pointer.player.pointAt(cell.col, cell.row);
        const QImage picture = PictureUnderFrame(keys.window);
        QCOMPARE(picture, PictureUnderFrame(pointer.window));
        // What the window samples of the board leaves the frame out too.
        for (int x = 40 * cell.col; x < 40 * cell.col + 40; ++x)
            QCOMPARE(surface->pixel(x, 40 * cell.row + 1), picture.pixel(x, 40 * cell.row + 1));
        // On the screen the frame is there, and only over its cell.
        const QImage screen = keys.picture();
        const QRect frame(40 * cell.col, 40 * cell.row, 40, 40);
        QCOMPARE(screen.pixel(frame.topLeft() + QPoint(2, 2)), qRgb(255, 255, 255));
        QImage outside = screen;
        QImage expected = picture;
        for (QImage *image : {&outside, &expected}) {
            QPainter painter(image);
            painter.fillRect(frame, Qt::black);
        }
        QCOMPARE(outside, expected);
        keys.player.pointAt(cell.col, cell.row);
        QCOMPARE(keys.picture(), picture);
    }
}

void TestKeyboard::boardHasTheFocusFromTheStart()
{
    Fixture f;
    QWidget *focusAtFirstPump = nullptr;
    f.random.onReseed = [&] { focusAtFirstPump = f.window.focusWidget(); };
    // Active, and the board with the keys.
    QVERIFY(startOn(f, KeysBoard));
    QCOMPARE(focusAtFirstPump, f.surface());
    QCOMPARE(QApplication::focusWidget(), f.surface());
}

void TestKeyboard::focusComesBackWhenACoveringWindowCloses()
{
    Fixture f;
    QVERIFY(startOn(f, KeysBoard));
    {
        QDialog covering(&f.window);
        covering.setModal(true);
        auto *edit = new QLineEdit(&covering);
        covering.show();
        QVERIFY(QTest::qWaitForWindowActive(&covering));
        QTRY_COMPARE(QApplication::focusWidget(), edit);
        covering.close();
    }
    // Nothing else hands the activation back here: there is no window manager.
    QTRY_COMPARE(QApplication::focusWidget(), f.surface());
    QVERIFY(f.window.isActiveWindow());
    f.play("down");
    QCOMPARE(SeenFocusCell(f.window).value_or(Nowhere), (CellPos{7, 5}));
    QCOMPARE(FrameCell(f.window).value_or(Nowhere), (CellPos{7, 5}));
}

void TestKeyboard::accessKeysStillOpenMenus()
{
    Fixture f;
    QVERIFY(startOn(f, KeysBoard));
    QTest::keyClick(f.window.windowHandle(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QString("mnuFile"));
    // No entry has a shortcut key.
    for (QAction *action : f.window.findChildren<QAction *>())
        QVERIFY2(action->shortcut().isEmpty(), qPrintable(action->objectName()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    // Back on the board, a plain letter opens nothing.
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::focusWidget(), f.surface());
    f.play("h s");
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(f.score(), QString("0"));
}

void TestKeyboard::f10OpensTheFileMenu()
{
    Fixture f;
    QVERIFY(startOn(f, KeysBoard));
    QTest::keyClick(f.window.windowHandle(), Qt::Key_F10);
    QTRY_VERIFY(QApplication::activePopupWidget());
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), QString("mnuFile"));
    // On its first entry, as its access key opens it: Enter chooses New Game.
    QCOMPARE(menu->activeAction()->objectName(), QString("mnuNewGame"));
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction()->objectName(), QString("mnuLoad"));
    QTest::keyClick(menu, Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(f.score(), QString("0"));
}

void TestKeyboard::lateAltKeepsTheMenuOpen()
{
    // With a screen reader listening, the toolkit hands each key to it first and
    // delivers the key only when it answers, while an access key acts at once:
    // the Alt of Alt+H can come after the Help menu opened.
    Fixture f;
    QVERIFY(startOn(f, KeysBoard));
    QWindow *window = f.window.windowHandle();
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyPress(window, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QWidget *help = QApplication::activePopupWidget();
    QCOMPARE(help->objectName(), QString("mnuHelp"));
    QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier));
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::activePopupWidget(), help);
    QTest::keyRelease(window, Qt::Key_H, Qt::AltModifier);
    QTest::keyRelease(window, Qt::Key_Alt);
    QCOMPARE(QApplication::activePopupWidget(), help);
    // An Alt pressed in the open menu still closes it.
    QTest::keyClick(help, Qt::Key_Alt);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(f.score(), QString("0"));
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
