/*
 * Plays the game through a test fixture under hostile conditions: odd or broken theme settings,
 * sheets too small to hold whole tiles, and events that arrive while a board is being drawn or a
 * modal window is open. A typical test prepares the stored settings or hooks first, then starts or
 * loads the window, since loading is what reads them. It then sends scripted commands and compares
 * the visible board, picture, score and messages with what they should be. The fault helpers
 * return an empty string when nothing is wrong, so a failed comparison prints the reason.
 */
#include "aboutbox.h"
#include "aboutservices.h"
#include "highscorewindow.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "moveinvariants.h"
#include "recordinglauncher.h"
#include "screencheck.h"
#include "seededrandom.h"
#include "showabout.h"
#include "themesheet.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

// Qt Test runs the private slots as test functions and feeds each one the rows of the slot with
// the same name plus _data. Each test function builds its own Fixture, so none depends on what an
// earlier one left behind.
class TestHostile : public QObject
{
    Q_OBJECT

private slots:
    void oddThemeSettingPlaysOnBuiltIn_data();
    void oddThemeSettingPlaysOnBuiltIn();
    void brokenThemeChosenTwiceIsReportedTwice();
    void smallSheetsPlay_data();
    void smallSheetsPlay();
    void sheetWithoutAColourPlaysOnBuiltIn();
    void closeBoxInsideThePump();
    void clickWhileDrawing();
    void ticksUnderModalWindows_data();
    void ticksUnderModalWindows();
};

// Each row pairs the raw line in the settings file with the path the game should read from it. The
// quotes keep the three spaces from being trimmed, the backslash and n in the file become a real
// line break, and the byte 0xFF, which is invalid in UTF-8, becomes U+FFFD.
void TestHostile::oddThemeSettingPlaysOnBuiltIn_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QByteArray("Theme=") << "";
    QTest::newRow("spaces") << QByteArray("Theme=\"   \"") << "   ";
    QTest::newRow("a folder") << QByteArray("Theme=/") << "/";
    QTest::newRow("line break") << QByteArray("Theme=a\\nb.bmp") << "a\nb.bmp";
    QTest::newRow("not UTF-8") << QByteArray("Theme=/t\xff.bmp") << QString::fromUtf8("/t\uFFFD.bmp");
}

void TestHostile::oddThemeSettingPlaysOnBuiltIn()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, path);
    Fixture f;
    // The settings have to exist before the game starts, and writing them needs their folder.
    QVERIFY(QDir().mkpath(QFileInfo(f.settingsFile()).path()));
    const QByteArray content = "[Settings]\n" + line + "\n";
    WriteBytes(f.settingsFile(), content);
    QVERIFY(f.startOn(TwoGroupsBoard));
    QCOMPARE(f.offeredTheme(), path);
    // One message is expected for every row, so even the empty path counts as a failed choice and
    // is not passed over in silence.
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(PictureFault(f.picture(), BuiltInThemeSheet(), TwoGroupsBoard), QString());
    f.play("point:3,9");
    QVERIFY(f.timer()->isActive());
    f.play("hint click");
    QCOMPARE(f.score(), QStringLiteral("1"));
    // The click has changed the board, so the picture is now checked against the board as seen and
    // no longer against TwoGroupsBoard.
    QCOMPARE(screenFault(f.picture(), BuiltInThemeSheet(), BoardFromText(f.seenBoard())), QString());
    // Whatever the game wrote since, the hand-edited line is still there as it was.
    QFile file(f.settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(content));
}

void TestHostile::brokenThemeChosenTwiceIsReportedTwice()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    QVERIFY(f.prompts.messages.isEmpty());
    const QString broken = WriteBytes(f.dir.filePath("broken.bmp"), "not a picture");
    // One answer for each of the two loads; choosing the same failing path again must not be
    // swallowed as already reported.
    f.prompts.fileAnswers = {broken, broken};
    f.play("load load");
    QCOMPARE(f.prompts.messages.size(), 2);
    for (const auto &message : f.prompts.messages)
        QVERIFY2(message.text.contains(broken), qPrintable(message.text));
    // New Game reloads the failing stored choice by itself: that stays quiet.
    f.play("new-game");
    f.newGame(TwoGroupsBoard);
    QCOMPARE(f.prompts.messages.size(), 2);
    QCOMPARE(PictureFault(f.picture(), BuiltInThemeSheet(), TwoGroupsBoard), QString());
}

void TestHostile::smallSheetsPlay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("shownPhase");
    // Dealt with a phase draw of 0.99, every tile shows the column its phase has
    // among the sheet's whole ones.
    QTest::newRow("1 x 120: narrower than a cell") << QSize(1, 120) << 0;
    // Seven whole columns take 280 pixels and 20 are left over. The draw gives 0.99 * 7.5 = 7.4,
    // so phase 7, which has no whole column and falls back to column 0.
    QTest::newRow("300 wide: the last phase half there, 7 of 7.5 shown as the first") << QSize(300, 120) << 0;
    // Two whole rows take 80 pixels, so the third colour has just the pixel row at y = 80.
    QTest::newRow("40 x 81: the third row one pixel high") << QSize(40, 81) << 0;
    // Exactly seven columns: 0.99 * 7 = 6.93 gives phase 6, the last one.
    QTest::newRow("280 wide: 6 of 7") << QSize(280, 120) << 6;
}

// Each tile shows the part of its colour's block in column shownPhase that the
// sheet holds, from the cell's top-left corner.
static QString sheetFault(const QImage &picture, const QImage &sheet, const QStringList &rows, int shownPhase)
{
    const QImage tiles = sheet.convertToFormat(QImage::Format_RGB32);
    const Board board = BoardFromText(rows);
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (board.isEmptyAt(col, row))
                continue;
            // Clipping to the sheet leaves the part that exists. On the 40 x 81 sheet, colour 2 in
            // column 0 starts at (0, 80) and shrinks to 40 x 1, so one line of the cell is
            // compared and the rest of the cell is not checked.
            const QRect part = QRect(40 * shownPhase, 40 * board.Color[col][row], 40, 40).intersected(tiles.rect());
            if (picture.copy(QRect(QPoint(40 * col, 40 * row), part.size())) != tiles.copy(part))
                return QStringLiteral("cell (%1, %2) does not show its part of the sheet").arg(col).arg(row);
        }
    }
    return {};
}

void TestHostile::smallSheetsPlay()
{
    QFETCH(QSize, size);
    QFETCH(int, shownPhase);
    // Every second value is the phase draw of 0.99 that the data rows count on; the values between
    // them vary the colours.
    Fixture f({0.1, 0.99, 0.7, 0.99, 0.4, 0.99, 0.9, 0.99});
    SeededRandom random(3);
    const QImage sheet = BlockSheet(size.width(), size.height());
    f.storeTheme(sheet);
    f.window.Load();
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(sheetFault(f.picture(), sheet, f.seenBoard(), shownPhase), QString());
    f.player.holdTicks();
    // Mixes hints with pointer positions from -20 up to 620 across and 420 down, so that some fall
    // outside the board. Shape, group and picture are checked after every step, because a fault
    // could be drawn over by a later one.
    for (int step = 0; step < 300; ++step) {
        if (step % 3 == 0)
            f.play("hint");
        else
            f.player.moveTo({random.draw() * 640 - 20, random.draw() * 440 - 20});
        for (int tick = random.below(12); tick > 0; --tick)
            f.play("tick");
        if (random.below(2))
            f.play("click");
        const GameState seen = SeenState(f.window);
        // The three results are joined, so the text is empty only if all three checks pass.
        const QString fault = shapeFault(seen.Board) + SeenGroupFault(seen)
                              + screenFault(f.picture(), sheet, seen.Board);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(fault)));
        if (!f.prompts.messages.isEmpty())
            break; // the game is over
    }
    QVERIFY(f.score().toInt() > 0);
    // A small sheet that can be played must remain the stored choice.
    QCOMPARE(f.store.ReadSetting("Theme", ""), f.dir.filePath("theme.bmp"));
}

// A colour with no pixels would be drawn as empty cells, and the board would
// look cleared before the game began.
void TestHostile::sheetWithoutAColourPlaysOnBuiltIn()
{
    Fixture f;
    // 80 pixels hold two rows of 40, and the third colour would start at y = 80, just past the
    // end.
    const QString path = f.storeTheme(BlockSheet(320, 80));
    // Phase 7 of the built-in sheet's 8.
    QStringList phases = filled(u'7');
    f.random.dealNext(TwoGroupsBoard, phases, 8);
    f.window.Load();
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.prompts.messages.front().text,
             QString("The theme \"%1\" could not be loaded: it is only 80 pixels high, so it has no tiles of the "
                     "third colour.\n\nThe built-in theme is used instead.")
                 .arg(path));
    QCOMPARE(PictureFault(f.picture(), BuiltInThemeSheet(), TwoGroupsBoard, phases), QString());
    // The choice stays, in case a whole sheet takes its place.
    QCOMPARE(f.store.ReadSetting("Theme", ""), path);
}

void TestHostile::closeBoxInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    // The hook runs during Load, before the board is drawn. Posting, unlike sending, leaves the
    // close event queued until the drawing pumps events, which puts the close in the middle of the
    // drawing. The queue takes ownership of the event.
    f.random.onReseed = [&] {
        // The window system's close box: a close event for the window, not Exit.
        QCoreApplication::postEvent(f.window.windowHandle(), new QCloseEvent);
    };
    f.window.Load();
    QVERIFY(f.window.isUnloaded());
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.timer()->isActive());
    // The cell below the top-left one is still black, so the drawing stopped early and did not
    // carry on in a closed window.
    QCOMPARE(f.picture().pixel(0, 40), qRgb(0, 0, 0));
    QCOMPARE(f.random.reseeds, 1);
}

void TestHostile::clickWhileDrawing()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    int highScoreWindows = 0;
    f.showNewHighScore = [&](QWidget *, int) { ++highScoreWindows; };
    f.random.onReseed = [&] {
        // Delivered by the first pump of the drawing, on the board just dealt.
        QTimer::singleShot(0, &f.window, [&] { f.play("hint"); });
        QTimer::singleShot(0, &f.window, [&] { f.play("at:300,200 click"); });
    };
    f.window.Load();
    const GameState seen = SeenState(f.window);
    const int tiles = seen.Board.tileCount();
    const int removed = BoardCols * BoardRows - tiles;
    QVERIFY(removed >= 2);
    // Holds only if exactly one group was removed: 5 tiles score (5 - 2) * (5 - 2) = 9, while two
    // groups would add up to a different sum. An emptied board adds ClearBonus.
    QCOMPARE(f.score(), QString::number((removed - 2) * (removed - 2) + (tiles == 0 ? ClearBonus : 0)));
    QCOMPARE(shapeFault(seen.Board), QString());
    QCOMPARE(screenFault(f.picture(), BlockSheet(), seen.Board), QString());
    // Either the game goes on and both counts are 0, or it ended and each end message has its one
    // high score window.
    QCOMPARE(highScoreWindows, int(f.prompts.messages.size()));
    // The animation is on: a tile left under the pointer runs the timer.
    const qsizetype tile = f.seenBoard().join(QString()).indexOf(QRegularExpression("[012]"));
    QVERIFY(tile >= 0);
    f.play("at:-20,-20");
    // The rows are joined into one string, so the remainder gives the column and the quotient the
    // row: index BoardCols + 2 is column 2, row 1.
    f.player.pointAt(int(tile % BoardCols), int(tile / BoardCols));
    QVERIFY(f.timer()->isActive());
}

// Runs from inside a modal window's event loop: waits until the main window's
// own timer has stepped the watched tile's picture a few times, then closes it.
class ModalWatch : public QObject
{
public:
    // Create it after the board is loaded, as the first picture is taken here, and before the
    // command that opens the modal window, as that command blocks. It keeps a reference to the
    // window, which must outlive it.
    ModalWatch(MainWindow &window, QPoint tile, std::function<void(QWidget *)> close)
        : m_window(window), m_tile(tile), m_close(std::move(close))
    {
        m_last = picture();
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(1);
    }

    int steps = 0;
    bool sawModal = false;
    bool mainWindowBlocked = false;

private:
    QImage picture() const
    {
        return SurfaceOf(m_window)->grab(QRect(m_tile * CellSize, QSize(CellSize, CellSize))).toImage();
    }
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Polls before the modal window appears count neither as steps nor towards the limit.
        if (!modal)
            return;
        sawModal = true;
        mainWindowBlocked = modal != &m_window && modal->isModal();
        if (const QImage now = picture(); now != m_last) {
            m_last = now;
            ++steps;
        }
        // The limit of 20000 polls closes the window even if the picture never changes, so a
        // stopped animation fails the check on steps and doesn't hang the test. The poll timer
        // stops first, so the close is requested once.
        if (steps >= 3 || ++m_polls > 20000) {
            m_poll.stop();
            m_close(modal);
        }
    }

    MainWindow &m_window;
    QPoint m_tile;
    std::function<void(QWidget *)> m_close;
    QTimer m_poll;
    QImage m_last;
    int m_polls = 0;
};

void TestHostile::ticksUnderModalWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("high scores") << "high scores";
    QTest::newRow("About box") << "about";
}

void TestHostile::ticksUnderModalWindows()
{
    QFETCH(QString, window);
    Fixture f;
    f.storeTheme(BlockSheet());
    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;
    // The real windows replace the fixture's hooks, so that a real modal event loop runs.
    f.showHighScores = [&](QWidget *owner) { ShowHighScores(owner, f.scores); };
    f.showAbout = [&](QWidget *owner) { ShowAbout(owner, AboutServices {f.prompts, registry, launcher, mail, mail}); };
    f.window.Load();
    // Pixel (5, 5) lies in cell (0, 0), the tile that the watch grabs below.
    f.play("at:5,5");
    QVERIFY(f.groupSize() >= 1);
    ModalWatch watch(f.window, {0, 0}, [](QWidget *modal) { modal->close(); });
    f.play(window == "about" ? "about" : "high-scores");
    QVERIFY(watch.sawModal);
    QVERIFY(watch.mainWindowBlocked);
    QVERIFY(watch.steps >= 3);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const GameState seen = SeenState(f.window);
    QCOMPARE(screenFault(f.picture(), BlockSheet(), seen.Board), QString());
    QCOMPARE(SeenGroupFault(seen), QString());
    QVERIFY(f.timer()->isActive());

    // After a game that enters the table the group is gone: under the new entry's
    // window the timer comes at most once more, draws nothing and rests, and OK
    // still stores the name.
    f.showNewHighScore = [&](QWidget *owner, int k) { ShowNewHighScore(owner, f.scores, k, f.prompts); };
    f.newGame(LastPairBoard);
    // 365 / 40 is 9, so this points at column 0, row 9.
    f.play("at:5,365");
    int ticks = 0;
    connect(f.timer(), &QTimer::timeout, &f.window, [&] { ++ticks; });
    QImage screenWhileOpen;
    QStringList boardWhileOpen;
    bool timerRestsAtClose = false;
    QElapsedTimer open;
    QTimer poll;
    // Must be running before the click, which doesn't return until the entry window closes. The
    // first poll that finds the window records screen and board and restarts the tick count; the
    // null image marks that this is still to be done. Once 216 ms have passed, a later poll notes
    // whether the timer rests, then fills in the name and presses OK.
    connect(&poll, &QTimer::timeout, [&] {
        auto *entry = qobject_cast<HighScoreWindow *>(QApplication::activeModalWidget());
        if (!entry)
            return;
        if (screenWhileOpen.isNull()) {
            screenWhileOpen = f.picture();
            boardWhileOpen = f.seenBoard();
            ticks = 0;
            open.start();
        } else if (open.elapsed() >= 3 * 72) {
            timerRestsAtClose = !f.timer()->isActive();
            poll.stop();
            entry->NewName()->setText("Eve");
            entry->cmdOK()->click();
        }
    });
    poll.start(1);
    f.play("click");
    // Without this check, an entry window that never opened would show up only as a confusing
    // picture mismatch.
    QVERIFY(!screenWhileOpen.isNull());
    QVERIFY(ticks <= 1);
    QVERIFY(timerRestsAtClose);
    QCOMPARE(f.picture(), screenWhileOpen);
    QCOMPARE(f.seenBoard(), boardWhileOpen);
    QCOMPARE(f.seenBoard(), filled(u'.'));
    QCOMPARE(f.scores.ReadSlot(2).name, QStringLiteral("Eve"));
    QCOMPARE(f.scores.ReadSlot(2).score, QStringLiteral("1000"));
}

// The test class is declared in a .cpp, so its moc output has to be included below, after the
// class.
QTEST_MAIN(TestHostile)
#include "tst_hostile.moc"
