// Keyboard play on the real main window: the key cursor, Space and Enter, the
// focus frame and where the keyboard focus goes.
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

// Settled tiles: a group of four 0s under a single 1 in columns 7 and 8, a pair
// of 1s in column 11 so that removing the four leaves a move, single tiles in
// the corners of the bottom rows, everything above empty. The first move closes
// the empty columns: the tiles then stand in columns 0 to 4.
const QStringList KeysBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    ".......1.......",
    "0......00..1...",
    "1......002.1..2",
};

void movePointer(QWidget *surface, QPointF at)
{
    QMouseEvent event(QEvent::MouseMove, at, surface->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

void pointAtCell(QWidget *surface, int col, int row)
{
    movePointer(surface, QPointF(CellCentreX(col), CellCentreY(row)));
}

const QHash<QString, Qt::Key> BoardKeys = {
    {"home", Qt::Key_Home}, {"end", Qt::Key_End}, {"pgup", Qt::Key_PageUp}, {"pgdn", Qt::Key_PageDown},
    {"tab", Qt::Key_Tab},   {"backtab", Qt::Key_Backtab}, {"h", Qt::Key_H},  {"r", Qt::Key_R},
    {"c", Qt::Key_C},       {"s", Qt::Key_S},       {"f1", Qt::Key_F1},     {"left", Qt::Key_Left},
    {"right", Qt::Key_Right}, {"up", Qt::Key_Up},   {"down", Qt::Key_Down},
};

// Plays a script on the window, as a player at the keyboard would. Words apart by
// spaces: left, right, up, down (with *n for n times), space, enter, keypad-enter,
// letter (a plain "x"), hint, point:col,row (the pointer to that cell's centre),
// and the board's own keys: home, end, pgup, pgdn, tab, backtab, h, r, c, s, f1,
// any of them or an arrow after "shift-" for it with Shift. After each word,
// step(word) runs.
void play(MainWindow &window, const QString &script, const std::function<void(const QString &)> &step = {})
{
    QWindow *handle = window.windowHandle();
    for (const QString &entry : script.split(u' ', Qt::SkipEmptyParts)) {
        const QString word = entry.section(u'*', 0, 0);
        const int times = entry.contains(u'*') ? entry.section(u'*', 1).toInt() : 1;
        for (int i = 0; i < times; ++i) {
            if (word == "left")
                QTest::keyClick(handle, Qt::Key_Left);
            else if (word == "right")
                QTest::keyClick(handle, Qt::Key_Right);
            else if (word == "up")
                QTest::keyClick(handle, Qt::Key_Up);
            else if (word == "down")
                QTest::keyClick(handle, Qt::Key_Down);
            else if (word == "space")
                QTest::keyClick(handle, Qt::Key_Space);
            else if (word == "enter")
                QTest::keyClick(handle, Qt::Key_Return);
            else if (word == "keypad-enter")
                QTest::keyClick(handle, Qt::Key_Enter, Qt::KeypadModifier);
            else if (word == "letter")
                QTest::keyClick(handle, Qt::Key_X);
            else if (word == "hint")
                window.mnuHintClick();
            else if (const auto key = BoardKeys.find(word.startsWith("shift-") ? word.mid(6) : word);
                     key != BoardKeys.end())
                QTest::keyClick(handle, *key, word.startsWith("shift-") ? Qt::ShiftModifier : Qt::NoModifier);
            else if (word.startsWith("point:"))
                pointAtCell(window.surface(), word.mid(6).section(u',', 0, 0).toInt(),
                            word.mid(6).section(u',', 1).toInt());
            else
                QFAIL(qPrintable("unknown word " + word));
            if (step)
                step(word);
        }
    }
}

// A shown main window with the keys on its board and a board of text.
void startOn(Fixture &f, const QStringList &board)
{
    f.storeTheme(BlockSheet());
    showWithBoard(f, board);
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
    QTest::addColumn<QString>("script");
    QTest::addColumn<CellPos>("tracked");
    QTest::addColumn<int>("groupSize");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("interval");
    QTest::addColumn<bool>("hold");
    QTest::addColumn<CellPos>("cursor");

    QTest::newRow("first arrow starts in the middle") << "left" << CellPos{7, 5} << 0 << 0 << 20 << false
                                                      << CellPos{7, 5};
    QTest::newRow("first arrow starts at the pointer's cell")
        << "point:7,7 right" << CellPos{7, 7} << 1 << 0 << 72 << false << CellPos{7, 7};
    QTest::newRow("left edge") << "down*4 left*9" << CellPos{0, 8} << 1 << 0 << 72 << false << CellPos{0, 8};
    QTest::newRow("right edge") << "down*5 right*9" << CellPos{14, 9} << 1 << 0 << 72 << false
                                << CellPos{14, 9};
    QTest::newRow("top edge") << "up*7" << CellPos{7, 0} << 0 << 0 << 20 << false << CellPos{7, 0};
    QTest::newRow("bottom edge") << "down*6" << CellPos{7, 9} << 4 << 0 << 31 << false << CellPos{7, 9};
    QTest::newRow("an arrow against the edge keeps a hint's hold")
        << "down*6 hint down" << CellPos{7, 8} << 4 << 0 << 31 << true << CellPos{7, 9};
    QTest::newRow("the hint moves a shown cursor to its group's nearest cell")
        << "up*2 hint" << CellPos{7, 8} << 4 << 0 << 31 << true << CellPos{7, 8};
    QTest::newRow("a hint on the cursor's own group leaves the cursor there")
        << "down*5 right hint" << CellPos{7, 8} << 4 << 0 << 31 << true << CellPos{8, 9};
    QTest::newRow("space after the hint removes the group the cursor was moved to")
        << "up*2 hint space" << CellPos{7, 8} << 0 << 4 << 31 << false << CellPos{7, 8};
    QTest::newRow("space on a single tile does nothing")
        << "down*3 space" << CellPos{7, 7} << 1 << 0 << 72 << false << CellPos{7, 7};
    // After a removal by keys the cursor's cell is looked up at once: here it is empty.
    QTest::newRow("space on a group removes it") << "down*5 space" << CellPos{7, 9} << 0 << 4 << 31 << false
                                                 << CellPos{7, 9};
    QTest::newRow("enter on a group removes it") << "down*5 enter" << CellPos{7, 9} << 0 << 4 << 31 << false
                                                 << CellPos{7, 9};
    QTest::newRow("keypad enter on a group removes it")
        << "down*5 keypad-enter" << CellPos{7, 9} << 0 << 4 << 31 << false << CellPos{7, 9};
    QTest::newRow("after a removal the group that closed up under the cursor is marked")
        << "down*5 space left*4 space" << CellPos{3, 9} << 2 << 4 << 46 << false << CellPos{3, 9};
    QTest::newRow("and space again removes it")
        << "down*5 space left*4 space space" << CellPos{3, 9} << 0 << 4 << 46 << false << CellPos{3, 9};
    // A key step is a deliberate move: unlike a pointer's first move, it lets a
    // hinted group go and marks the cell's own.
    QTest::newRow("the first arrow after a hint looks up its cell")
        << "hint down" << CellPos{7, 5} << 0 << 0 << 31 << false << CellPos{7, 5};
    QTest::newRow("and so does the second")
        << "hint down down" << CellPos{7, 6} << 0 << 0 << 31 << false << CellPos{7, 6};
    QTest::newRow("space after hint and arrow onto an empty cell removes nothing")
        << "hint down space" << CellPos{7, 5} << 0 << 0 << 31 << false << CellPos{7, 5};
    QTest::newRow("a step off the hinted group marks the tile stepped on")
        << "down*2 hint up" << CellPos{7, 7} << 1 << 0 << 72 << false << CellPos{7, 7};
    QTest::newRow("and space there leaves the hinted group alone")
        << "down*2 hint up space" << CellPos{7, 7} << 1 << 0 << 72 << false << CellPos{7, 7};
    QTest::newRow("a step back onto the hinted group removes it with space")
        << "down*2 hint up down space" << CellPos{7, 8} << 0 << 4 << 31 << false << CellPos{7, 8};
    QTest::newRow("a pointer move takes the cursor along")
        << "down*3 point:9,9" << CellPos{9, 9} << 1 << 0 << 72 << false << CellPos{9, 9};
    QTest::newRow("after a pointer move the next arrow starts at its cell")
        << "down*3 point:9,9 left" << CellPos{9, 9} << 1 << 0 << 72 << false << CellPos{9, 9};
    QTest::newRow("and the one after moves on") << "down*3 point:9,9 left left" << CellPos{8, 9} << 4 << 0
                                                << 31 << false << CellPos{8, 9};
    QTest::newRow("space again on a cell the move emptied does nothing")
        << "down*4 space space" << CellPos{7, 8} << 0 << 4 << 31 << false << CellPos{7, 8};
    QTest::newRow("leaving a cell the move emptied looks up the next")
        << "down*4 space down left*6" << CellPos{1, 9} << 2 << 4 << 46 << false << CellPos{1, 9};
    QTest::newRow("into a cell a closed column emptied")
        << "down*4 space right" << CellPos{8, 8} << 0 << 4 << 31 << false << CellPos{8, 8};
    QTest::newRow("a plain letter does nothing") << "down*6 letter" << CellPos{7, 9} << 4 << 0 << 31 << false
                                                 << CellPos{7, 9};

    // The board's own keys move the cursor or tell; none changes the board.
    QTest::newRow("home on a row with no tile goes to its start")
        << "home" << CellPos{0, 5} << 0 << 0 << 20 << false << CellPos{0, 5};
    QTest::newRow("home goes to the row's first tile") << "down*4 home" << CellPos{0, 8} << 1 << 0 << 72 << false
                                                       << CellPos{0, 8};
    QTest::newRow("end goes to the row's last tile") << "down*4 end" << CellPos{11, 8} << 2 << 0 << 46 << false
                                                     << CellPos{11, 8};
    QTest::newRow("page down goes to the bottom row") << "pgdn" << CellPos{7, 9} << 4 << 0 << 31 << false
                                                      << CellPos{7, 9};
    QTest::newRow("page up goes to the column's top tile")
        << "down pgup" << CellPos{7, 7} << 1 << 0 << 72 << false << CellPos{7, 7};
    QTest::newRow("shift and an arrow go to the next colour")
        << "down*5 shift-right" << CellPos{9, 9} << 1 << 0 << 72 << false << CellPos{9, 9};
    QTest::newRow("across empty cells") << "down*5 shift-left" << CellPos{0, 9} << 1 << 0 << 72 << false
                                        << CellPos{0, 9};
    QTest::newRow("and up the column") << "down*5 shift-up" << CellPos{7, 7} << 1 << 0 << 72 << false
                                       << CellPos{7, 7};
    QTest::newRow("shift and another key does nothing")
        << "down*4 shift-home shift-r" << CellPos{7, 8} << 4 << 0 << 31 << false << CellPos{7, 8};
    QTest::newRow("tab goes to the largest group") << "tab" << CellPos{7, 8} << 4 << 0 << 31 << false
                                                   << CellPos{7, 8};
    QTest::newRow("tab then space removes it") << "tab space" << CellPos{7, 8} << 0 << 4 << 31 << false
                                               << CellPos{7, 8};
    QTest::newRow("a second tab goes to the next group")
        << "tab tab" << CellPos{11, 8} << 2 << 0 << 46 << false << CellPos{11, 8};
    QTest::newRow("shift tab goes to the smallest") << "shift-tab" << CellPos{11, 8} << 2 << 0 << 46 << false
                                                    << CellPos{11, 8};
    QTest::newRow("h is the hint") << "down h" << CellPos{7, 8} << 4 << 0 << 31 << true << CellPos{7, 8};
    QTest::newRow("r, c, s and f1 only tell")
        << "down*6 r c s f1" << CellPos{7, 9} << 4 << 0 << 31 << false << CellPos{7, 9};
}

void TestKeyboard::keys()
{
    QFETCH(QString, script);
    QFETCH(CellPos, tracked);
    QFETCH(int, groupSize);
    QFETCH(int, score);
    QFETCH(int, interval);
    QFETCH(bool, hold);
    QFETCH(CellPos, cursor);
    Fixture f;
    startOn(f, KeysBoard);
    play(f.window, script);
    const GameState &state = f.window.state();
    QCOMPARE((CellPos{state.TrackedCol, state.TrackedRow}), tracked);
    QCOMPARE(state.GroupSize, groupSize);
    QCOMPARE(state.GameScore, score);
    QCOMPARE(f.window.scoreText(), QString::number(score));
    QCOMPARE(f.window.timer()->interval(), interval);
    QCOMPARE(state.HintHold, hold);
    QCOMPARE(f.window.surface()->keyCursor().cell(), std::optional<CellPos>(cursor));
    QVERIFY(surfaceShowsBoard(f.window));
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(f.prompts.messages.size(), 0);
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
// cursor's cell after the click: both windows must end in the same state and
// picture. While a hint holds its group, the pointer comes from a neighbouring
// cell, since its first move would only let the hold go and a key step marks
// the cell's own group at once.
void TestKeyboard::keysMatchThePointer()
{
    QFETCH(QString, script);
    Fixture keys;
    Fixture pointer;
    startOn(keys, KeysBoard);
    startOn(pointer, KeysBoard);
    const KeyCursor &cursor = keys.window.surface()->keyCursor();
    const auto pointerArrives = [&] {
        const CellPos cell = *cursor.cell();
        if (pointer.window.state().HintHold) {
            const int neighbour = cell.col == 0 ? 1 : cell.col - 1;
            pointer.window.Picture1MouseMove(CellCentreX(neighbour), CellCentreY(cell.row));
        }
        pointer.window.Picture1MouseMove(CellCentreX(cell.col), CellCentreY(cell.row));
    };
    std::optional<CellPos> cellBefore;
    bool shownBefore = false;
    play(keys.window, script, [&](const QString &word) {
        if (word == "hint") {
            pointer.window.mnuHintClick();
        } else if (word == "space" || word == "enter") {
            const Board before = pointer.window.state().Board;
            pointer.window.Picture1Click();
            if (pointer.window.state().Board != before)
                pointerArrives();
        } else if (cursor.cell() != cellBefore || cursor.isShown() != shownBefore) {
            // The first arrow shows the cursor where it is, and that counts as a move too.
            pointerArrives();
        }
        cellBefore = cursor.cell();
        shownBefore = cursor.isShown();
        QCOMPARE(keys.window.state(), pointer.window.state());
        QCOMPARE(keys.window.timer()->interval(), pointer.window.timer()->interval());
    });
    QCOMPARE(keys.window.surface()->backBuffer(), pointer.window.surface()->backBuffer());
    QCOMPARE(keys.window.scoreText(), pointer.window.scoreText());
    QCOMPARE(keys.prompts.messages.size(), pointer.prompts.messages.size());
    if (QTest::currentDataTag() == QLatin1String("to the end of the game"))
        QCOMPARE(keys.prompts.messages.size(), 1);
    for (qsizetype i = 0; i < keys.prompts.messages.size(); ++i)
        QCOMPARE(keys.prompts.messages[i].text, pointer.prompts.messages[i].text);
}

void TestKeyboard::frameShownAfterKeyGoneAfterPointer()
{
    Fixture f;
    startOn(f, KeysBoard);
    BoardSurface *surface = f.window.surface();
    auto *frame = surface->findChild<QWidget *>("FocusFrame");
    QVERIFY(frame);
    // A pointer player never sees it.
    pointAtCell(surface, 3, 3);
    QVERIFY(!surface->focusFrameShown());
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Right);
    QVERIFY(surface->focusFrameShown());
    QCOMPARE(frame->geometry(), QRect(3 * 40, 3 * 40, 40, 40));
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Right);
    QCOMPARE(frame->geometry(), QRect(4 * 40, 3 * 40, 40, 40));
    // Even a move within the same cell, or off the board, hides it.
    movePointer(surface, QPointF(4 * 40 + 21, 3 * 40 + 20));
    QVERIFY(!surface->focusFrameShown());
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Down);
    QVERIFY(surface->focusFrameShown());
    movePointer(surface, QPointF(600, 400));
    QVERIFY(!surface->focusFrameShown());
}

void TestKeyboard::frameLeavesThePictureAlone()
{
    Fixture keys;
    Fixture pointer;
    startOn(keys, KeysBoard);
    startOn(pointer, KeysBoard);
    // An empty cell and a tile of the group, where the frame lies over the picture.
    for (const QString &script : {QStringLiteral("down"), QStringLiteral("down*5")}) {
        play(keys.window, script);
        const CellPos cell = *keys.window.surface()->keyCursor().cell();
        pointer.window.Picture1MouseMove(CellCentreX(cell.col), CellCentreY(cell.row));
        const QImage picture = keys.window.surface()->backBuffer();
        QCOMPARE(picture, pointer.window.surface()->backBuffer());
        for (int x = 40 * cell.col; x < 40 * cell.col + 40; ++x)
            QCOMPARE(keys.window.surface()->pixel(x, 40 * cell.row + 1), picture.pixel(x, 40 * cell.row + 1));
        // On the screen the frame is there, and only over its cell.
        const QImage screen = keys.window.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRect frame(40 * cell.col, 40 * cell.row, 40, 40);
        QCOMPARE(screen.pixel(frame.topLeft() + QPoint(2, 2)), qRgb(255, 255, 255));
        QImage outside = screen;
        QImage expected = picture;
        for (QImage *image : {&outside, &expected}) {
            QPainter painter(image);
            painter.fillRect(frame, Qt::black);
        }
        QCOMPARE(outside, expected);
        pointAtCell(keys.window.surface(), cell.col, cell.row);
        QCOMPARE(keys.window.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32), picture);
    }
}

void TestKeyboard::boardHasTheFocusFromTheStart()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    QWidget *focusAtFirstPump = nullptr;
    f.random.onReseed = [&] { focusAtFirstPump = f.window.focusWidget(); };
    f.window.Load();
    QCOMPARE(focusAtFirstPump, f.window.surface());
    QVERIFY(QTest::qWaitForWindowActive(&f.window));
    QTRY_COMPARE(QApplication::focusWidget(), f.window.surface());
}

void TestKeyboard::focusComesBackWhenACoveringWindowCloses()
{
    Fixture f;
    startOn(f, KeysBoard);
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
    QTRY_COMPARE(QApplication::focusWidget(), f.window.surface());
    QVERIFY(f.window.isActiveWindow());
    QTest::keyClick(f.window.windowHandle(), Qt::Key_Down);
    QCOMPARE(f.window.surface()->keyCursor().cell(), std::optional<CellPos>(KeyCursor::StartCell));
}

void TestKeyboard::accessKeysStillOpenMenus()
{
    Fixture f;
    startOn(f, KeysBoard);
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
    QTRY_COMPARE(QApplication::focusWidget(), f.window.surface());
    QTest::keyClick(f.window.windowHandle(), Qt::Key_H);
    QTest::keyClick(f.window.windowHandle(), Qt::Key_S);
    QCOMPARE(QApplication::activePopupWidget(), nullptr);
    QCOMPARE(f.window.state().GameScore, 0);
}

void TestKeyboard::f10OpensTheFileMenu()
{
    Fixture f;
    startOn(f, KeysBoard);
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
    QCOMPARE(f.window.state().GameScore, 0);
}

void TestKeyboard::lateAltKeepsTheMenuOpen()
{
    // With a screen reader listening, the toolkit hands each key to it first and
    // delivers the key only when it answers, while an access key acts at once:
    // the Alt of Alt+H can come after the Help menu opened.
    Fixture f;
    startOn(f, KeysBoard);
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
    QCOMPARE(f.window.state().GameScore, 0);
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
