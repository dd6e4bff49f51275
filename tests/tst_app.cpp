/*
 * Drives a complete Marbellan window through scripted commands and checks the board, the drawn
 * picture, the animation timer, the settings and the messages shown. Each test builds its own
 * Fixture, so no board, theme or stored setting passes from one test to the next. The usual order
 * is to store a theme, load the window on a chosen board, play steps, then compare the picture
 * with the sheet it was cut from. Hooks that run at the deal queue zero-delay timers, which fire
 * while the board is still being drawn and so test what happens in the middle of that.
 */
#include "themesheet.h"
#include "windowfixture.h"

#include <QBackingStore>
#include <QMenu>
#include <QPainter>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Records every paint event of the application: who, and which region.
class PaintRecorder : public QObject
{
public:
    // Installed on the application object, the filter sees events before their receivers do, so
    // paints are listed in the order of delivery.
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.append({receiver, static_cast<QPaintEvent *>(event)->region()});
        // False passes the event on; returning true would swallow the paint and leave the widget
        // undrawn.
        return false;
    }
    QList<std::pair<QObject *, QRegion>> paints;
};

// Cells are 40 pixels square, column first: cellRect(3, 9) starts at (120, 360) and ends at pixel
// (159, 399).
QRect cellRect(int col, int row)
{
    return QRect(40 * col, 40 * row, 40, 40);
}

} // namespace

// QtTest runs the private slots one after another as tests. A slot ending in _data is not a test
// itself: it supplies the rows for the slot of the same name, which then runs once per row.
class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void windowLayout();
    void startUpShowsWindowBeforeDealingAndKeepsTimerOff();
    void pointerWhileDrawingLeavesTheTimerOff();
    void eachPumpOfTheBoardPaintsItsCellOnly();
    void tickRepaintsExactlyItsGroup();
    void repaintedCellsReachTheWindow();
    void firstRunWritesNoSettings();
    void newGameResetsGroupButNotHintHold();
    void hintAppliesItsInterval();
    void timerRunsOnlyWithAGroupInView_data();
    void timerRunsOnlyWithAGroupInView();
    void phaseCountKeepsFraction();
    void emptyCellColorComesFromFirstTile();
    void badThemeGivesMessageAndPlayableBoard_data();
    void badThemeGivesMessageAndPlayableBoard();
    void sameBadThemeIsReportedOnce();
    void exitFromInsideThePump();
    void newGameFromInsideThePump();
    void themeCancelKeepsEverything();
    void themeChoiceStartsGameAndLasts();
    void themeChoiceTheStoreRefusesStillHolds();
};


void TestApp::windowLayout()
{
    Fixture f;
    MainWindow &w = f.window;
    // Before the window is shown nothing has been dealt: the timer is off at its starting interval
    // and the score is blank, not "0".
    QVERIFY(!f.timer()->isActive());
    QCOMPARE(f.timer()->interval(), 20);
    QCOMPARE(f.score(), QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Marbellan"));
    QCOMPARE(w.centralWidget()->size().width(), 600);
    QCOMPARE(w.height() - w.menuBar()->height(), 427);
    QCOMPARE(f.surface()->geometry(), QRect(0, 0, 601, 401));
    QCOMPARE(w.statusBar()->height(), 25);
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(ScoreCaptionOf(w), QStringLiteral("Score"));

    QStringList menus;
    for (QAction *menu : w.menuBar()->actions()) {
        QStringList entries;
        for (QAction *entry : menu->menu()->actions()) {
            // The text keeps its ampersands, so the comparison below covers the mnemonics as well
            // as the wording and the order; a separator appears as "-".
            entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
            QVERIFY(entry->shortcut().isEmpty());
        }
        menus << menu->text() + ": " + entries.join(" | ");
    }
    QCOMPARE(menus, (QStringList{"&File: &New Game | &Load Theme... | &Hint | - | E&xit",
                                 "&Scores: &High Scores...", "&Help: &About Marbellan..."}));
}

void TestApp::startUpShowsWindowBeforeDealingAndKeepsTimerOff()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    bool visibleAtDeal = false;
    bool timerOffAtDeal = false;
    bool timerOffWhileDrawing = false;
    // Stays at -1 if the queued check never runs; otherwise it holds 0 or 1, so the later
    // comparison with 1 proves both that the check ran and that the first cell was painted by
    // then.
    int cellsDrawnBeforeCheck = -1;
    // The hook runs at the deal itself, before any cell is drawn, and is the only place from which
    // the order of showing and dealing can be seen.
    f.random.onReseed = [&] {
        visibleAtDeal = f.window.isVisible();
        timerOffAtDeal = !f.timer()->isActive();
        // Runs inside the first pump of the drawing.
        QTimer::singleShot(0, [&] {
            timerOffWhileDrawing = !f.timer()->isActive();
            cellsDrawnBeforeCheck = f.picture().pixel(0, 0) != qRgb(0, 0, 0);
        });
    };
    QVERIFY(f.startOn(RingsBoard));
    QVERIFY(visibleAtDeal);
    QVERIFY(timerOffAtDeal);
    QVERIFY(timerOffWhileDrawing);
    QCOMPARE(cellsDrawnBeforeCheck, 1);
    // No group yet, so nothing to animate.
    QVERIFY(!f.timer()->isActive());
    QCOMPARE(f.timer()->interval(), 20);
    QCOMPARE(f.score(), QStringLiteral("0"));
    QCOMPARE(f.seenBoard(), RingsBoard);
    QCOMPARE(PictureFault(f.picture(), BlockSheet(), RingsBoard), QString());
    QVERIFY(f.prompts.messages.isEmpty());
    // The animation is on once the board is drawn: a group under the pointer runs it.
    f.play("point:0,0");
    QVERIFY(f.timer()->isActive());
}

// A group marked while the board is being drawn waits for the drawing to end.
void TestApp::pointerWhileDrawingLeavesTheTimerOff()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    int marked = -1;
    bool timerOffWhileDrawing = false;
    f.random.onReseed = [&] {
        QTimer::singleShot(0, [&] {
            f.play("point:0,0");
            marked = f.groupSize();
            timerOffWhileDrawing = !f.timer()->isActive();
        });
    };
    QVERIFY(f.startOn(RingsBoard));
    // A value of -1 would mean that the queued step never ran. More than 20 shows that the pointer
    // really marked a large group during the drawing, so the timer being off is not just for lack
    // of a group.
    QVERIFY(marked > 20);
    QVERIFY(timerOffWhileDrawing);
    QVERIFY(f.timer()->isActive());
}

// Expects one paint event per cell, down each column in turn: (0, 0), (0, 1) and so on to the last
// row, then column 1. A repaint of the whole surface, two cells merged into one event or another
// order would each break the comparison.
void TestApp::eachPumpOfTheBoardPaintsItsCellOnly()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    // Paints left over from showing the window are delivered before the recorder exists, or they
    // would be counted with those of the new game.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    f.play("new-game");
    QList<std::pair<QObject *, QRegion>> expected;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            expected.append({f.surface(), QRegion(cellRect(col, row))});
    }
    QCOMPARE(recorder.paints, expected);
}

void TestApp::tickRepaintsExactlyItsGroup()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    QVERIFY(f.startOn(RingsBoard));
    // Ticks come only from the test; a hover would start the timer again.
    f.player.holdTicks();
    // "at" takes pixels where "point" takes a cell: (100, 100) lies in column 2, row 2, since 100
    // / 40 is 2.
    f.play("at:100,100");
    QVERIFY(f.groupSize() > 20);
    // Marking the group may have queued repaints of its own; they have to be gone before recording
    // starts.
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    f.play("tick");
    // A requested repaint arrives as an event, so without this call the recorder could still be
    // empty.
    QCoreApplication::processEvents();
    QRegion group;
    const QStringList marks = f.seenGroup();
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (marks[row][col] == u'x')
                group += cellRect(col, row);
        }
    }
    QCOMPARE(recorder.paints.size(), 1);
    QCOMPARE(recorder.paints.front().first, f.surface());
    // The exclusive or keeps the pixels found in just one of the two regions. An empty result
    // means that no cell of the group was missed and none outside it was repainted.
    QCOMPARE(recorder.paints.front().second ^ group, QRegion());
}

void TestApp::repaintedCellsReachTheWindow()
{
    Fixture f;
    // Seven and a half phases: a tile stepped seven times has counted past the
    // sheet's whole columns and shows the first again.
    const QImage sheet = BlockSheet(300, 120);
    f.storeTheme(sheet);
    QVERIFY(f.startOn(TwoGroupsBoard));
    f.player.holdTicks();
    // The single 2 steps through every phase; the group of three 0s goes, the 1
    // falls, and the 2 and the last 0 close up into columns 1 and 2.
    f.play("point:3,9 tick*7 point:0,9 click");
    QCOMPARE(f.seenBoard().last(), QStringLiteral("120............"));
    const QImage picture = f.picture();
    // Colour picks the row of the sheet and phase the column: colour 2 starts at y = 2 * 40 = 80,
    // and the first phase at x = 0.
    QCOMPARE(picture.copy(cellRect(1, 9)), sheet.copy(0, 80, 40, 40).convertToFormat(QImage::Format_RGB32));
    const QWidget *surface = f.surface();
    const QPoint origin = surface->mapTo(&f.window, QPoint(0, 0));
    const auto shown = [&] {
        // Reads what the window itself holds instead of the board's own picture. This relies on a
        // raster backing store, whose paint device is a QImage; with another kind the cast gives
        // null.
        const auto *store = dynamic_cast<const QImage *>(f.window.backingStore()->paintDevice());
        // The surface is one pixel wider than the window; that column is never seen.
        return store->copy(QRect(origin, surface->size()).intersected(store->rect()))
            .convertToFormat(QImage::Format_RGB32);
    };
    // Painting into the window lags behind the picture, so the comparison is retried until it
    // holds or times out. The picture is cropped to the part that the window can show.
    QTRY_COMPARE(shown(), picture.copy(0, 0, shown().width(), shown().height()));
}

void TestApp::firstRunWritesNoSettings()
{
    Fixture f;
    f.window.Load();
    // The default theme lies beside the executable; this test's folder has none,
    // so the built-in sheet stands in, and still nothing is written.
    QCOMPARE(f.offeredTheme(), QCoreApplication::applicationDirPath() + "/planets.bmp");
    QVERIFY(!QFileInfo::exists(f.settingsFile()));
    // Looks at the whole folder, so a stray file under any other name would fail the test too.
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

// A new game clears the marked group and the score, yet a hold set by the hint outlasts it. The
// hold cannot be read directly, so two pointer moves reveal it: x = 5 is in column 0 and x = 45 in
// column 1.
void TestApp::newGameResetsGroupButNotHintHold()
{
    // The fixture's own draws: a board of tiles, (0, 0) and (1, 0) of other colours.
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    f.play("hint");
    QVERIFY(f.groupSize() > 0);
    f.play("new-game");
    QCOMPARE(f.groupSize(), 0);
    QCOMPARE(f.score(), QStringLiteral("0"));
    QCOMPARE(ScoreCaptionOf(f.window), QStringLiteral("Score"));
    // The hold survives: the first move marks nothing, a move into another cell does.
    f.play("at:5,5");
    QCOMPARE(f.groupSize(), 0);
    f.play("at:45,5");
    QVERIFY(f.groupSize() > 0);
}

// Every draw is 0.0, so all tiles get the same colour and the hint marks the whole board: 15
// columns times 10 rows make 150 tiles. Larger groups tick faster: 10 here, against 36 for three
// tiles and 72 for one.
void TestApp::hintAppliesItsInterval()
{
    Fixture f({0.0});
    f.storeTheme(BlockSheet());
    f.window.Load();
    f.play("hint");
    QCOMPARE(f.groupSize(), 150);
    QCOMPARE(f.timer()->interval(), 10);
}

// The interval is checked in the stopped cases as well, because it keeps the value of the last
// group marked: a new game after the single tile still shows 72, and a hint given while hidden
// already sets 36 though the timer waits for the window.
void TestApp::timerRunsOnlyWithAGroupInView_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("interval");
    QTest::newRow("no group") << QStringList{} << false << 20;
    QTest::newRow("hover on a group") << QStringList{"group"} << true << 36;
    QTest::newRow("hover on a single tile") << QStringList{"single"} << true << 72;
    QTest::newRow("on to an empty cell") << QStringList{"group", "empty"} << false << 36;
    QTest::newRow("after a move") << QStringList{"group", "click"} << false << 36;
    QTest::newRow("after the hint") << QStringList{"hint"} << true << 36;
    QTest::newRow("new game") << QStringList{"single", "new game"} << false << 72;
    QTest::newRow("hidden") << QStringList{"group", "hide"} << false << 36;
    QTest::newRow("shown again") << QStringList{"single", "hide", "show"} << true << 72;
    QTest::newRow("minimised") << QStringList{"group", "minimise"} << false << 36;
    QTest::newRow("restored") << QStringList{"single", "minimise", "restore"} << true << 72;
    QTest::newRow("hint while hidden") << QStringList{"hide", "hint"} << false << 36;
    QTest::newRow("hint while hidden, shown") << QStringList{"hide", "hint", "show"} << true << 36;
    QTest::newRow("move while hidden, shown") << QStringList{"group", "hide", "click", "show"} << false << 36;
}

void TestApp::timerRunsOnlyWithAGroupInView()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, running);
    QFETCH(int, interval);
    Fixture f;
    f.storeTheme(BlockSheet());
    QVERIFY(f.startOn(TwoGroupsBoard));
    QTimer *timer = f.timer();
    QVERIFY(!timer->isActive());
    for (const QString &step : steps) {
        // On TwoGroupsBoard, pixel (5, 365) is cell (0, 9), in the group of three 0s; (125, 365)
        // is cell (3, 9), the single 2.
        if (step == "group")
            f.play("at:5,365");
        else if (step == "single")
            f.play("at:125,365");
        else if (step == "empty")
            f.play("at:5,5");
        else if (step == "click")
            f.play("click");
        else if (step == "hint")
            f.play("hint");
        else if (step == "new game")
            f.play("new-game");
        else if (step == "hide")
            f.window.hide();
        else if (step == "minimise")
            f.window.showMinimized();
        else if (step == "show" || step == "restore") {
            step == "show" ? f.window.show() : f.window.showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        }
        // Lets the events caused by hiding, minimising or showing take effect before the next
        // step.
        QCoreApplication::processEvents();
    }
    QCOMPARE(timer->interval(), interval);
    if (!running) {
        // A group just gone leaves the timer to stop at its next tick.
        QTRY_VERIFY(!timer->isActive());
        // Checked again after the stop, since stopping must not reset the interval either.
        QCOMPARE(timer->interval(), interval);
        // Still on for the next group the player finds in view.
        f.window.showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        // Joins the rows into one string, so that an index is row * 15 + column. Index 138, for
        // example, gives 138 % 15 = column 3 and 138 / 15 = row 9.
        const QString tiles = f.seenBoard().join(QString());
        const qsizetype tile = tiles.indexOf(QRegularExpression("[012]"));
        // Leaves the board first, so that pointing at the tile counts as a move into another cell
        // even if the pointer was already there.
        f.play("at:-20,-20");
        f.player.pointAt(int(tile % BoardCols), int(tile / BoardCols));
        QVERIFY(timer->isActive());
        return;
    }
    QVERIFY(timer->isActive());
    // Running, it ticks: the group's tiles step on.
    const auto tilesShown = [&] {
        const QImage picture = f.picture();
        // Takes a cell from each group. Whichever one is marked, its tile changes and with it the
        // pair, so one check serves all the running cases.
        return std::pair(picture.copy(cellRect(3, 9)), picture.copy(cellRect(0, 9)));
    };
    const auto before = tilesShown();
    QTRY_VERIFY(tilesShown() != before);
}

// The sheet is 100 / 40 = 2.5 phases wide. A draw of 0.9 gives 0.9 * 2.5 = 2.25, so phase 2, which
// wraps past two whole columns to x = 0. With a count of 2 it would be 1.8, so phase 1 at x = 40.
void TestApp::phaseCountKeepsFraction()
{
    // Colour 2 everywhere, and a phase draw of 0.9: phase 2 of 2.5, shown round
    // the sheet's two whole columns as the first; a count cut to 2 deals phase 1.
    Fixture f({0.9});
    const QImage sheet = BlockSheet(100, 120).convertToFormat(QImage::Format_RGB32);
    f.storeTheme(sheet);
    f.window.Load();
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(f.picture().copy(cellRect(0, 0)), sheet.copy(0, 80, 40, 40));
}

void TestApp::emptyCellColorComesFromFirstTile()
{
    // Colour 1 in phase 7 at (0, 0), colour 2 in phase 7 everywhere else.
    Fixture f({0.5, 0.9});
    f.storeTheme(BlockSheet());
    f.window.Load();
    // The hint's group is all but the first tile: it goes, the first tile falls
    // to the bottom, and every cell emptied shows the first tile's top-left pixel.
    f.play("hint click");
    // The expected board is empty but for the first tile, which has dropped from row 0 to row 9 of
    // column 0; rows are indexed first.
    QStringList left = filled(u'.');
    left[9][0] = u'1';
    QCOMPARE(f.seenBoard(), left);
    QImage cleared(QSize(600, 400), QImage::Format_RGB32);
    cleared.fill(BlockColor(7, 1));
    QImage picture = f.picture().copy(0, 0, 600, 400);
    QCOMPARE(picture.copy(cellRect(0, 9)), BlockSheet().copy(7 * 40, 40, 40, 40).convertToFormat(QImage::Format_RGB32));
    // Paints over the one remaining tile, already checked above, so that a single comparison
    // covers all the emptied cells. The painter is a temporary that ends with this statement,
    // before the picture is compared.
    QPainter(&picture).fillRect(cellRect(0, 9), BlockColor(7, 1));
    QCOMPARE(picture, cleared);
}

void TestApp::badThemeGivesMessageAndPlayableBoard_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    // A null array stands for no file at all; the test writes a file only for rows that are not
    // null.
    QTest::newRow("missing") << QByteArray() << "does not exist";
    QTest::newRow("not a picture") << QByteArray("hello, world") << "not a BMP";
    QTest::newRow("truncated") << BmpHeaderOnly(320, 120) << "incomplete";
    // Both header-only rows give the same reason, whether the pixels are absent or the declared
    // size is beyond what can be read.
    QTest::newRow("larger than the reader allows") << BmpHeaderOnly(100000, 100000) << "incomplete";
}

void TestApp::badThemeGivesMessageAndPlayableBoard()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    Fixture f;
    const QString path = f.dir.filePath("bad.bmp");
    if (!bytes.isNull())
        WriteBytes(path, bytes);
    f.store.WriteSetting("Theme", path);
    QVERIFY(f.startOn(TwoGroupsBoard));
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY(f.prompts.messages[0].text.contains(path));
    QVERIFY2(f.prompts.messages[0].text.contains(reason), qPrintable(f.prompts.messages[0].text));
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Marbellan"));
    // The built-in sheet takes the place of the unusable theme, and the board is drawn in full
    // with it.
    QCOMPARE(PictureFault(f.picture(), BuiltInThemeSheet(), TwoGroupsBoard), QString());
    f.play("point:0,9");
    QVERIFY(f.timer()->isActive());
    // The fallback is not written back: the setting still names the player's own file.
    QCOMPARE(f.store.ReadSetting("Theme", ""), path);
}

// Loading and the new game both run with the missing theme, yet only the first may report it.
void TestApp::sameBadThemeIsReportedOnce()
{
    Fixture f;
    f.store.WriteSetting("Theme", f.dir.filePath("gone.bmp"));
    f.window.Load();
    f.play("new-game");
    QCOMPARE(f.prompts.messages.size(), 1);
}

// Exit arrives from an event handled inside Load, while cells are still being drawn. Load has to
// return normally, with the window unloaded and the remaining cells left black; pixel (0, 40)
// belongs to the second cell, as columns are drawn downwards.
void TestApp::exitFromInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.random.onReseed = [&] { QTimer::singleShot(0, &f.window, [&] { f.play("exit"); }); };
    f.window.Load();
    QVERIFY(f.window.isUnloaded());
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.timer()->isActive());
    // Drawing stopped at the first cell.
    QCOMPARE(f.picture().pixel(0, 40), qRgb(0, 0, 0));
    // And the animation stays off: a tile under the pointer starts nothing.
    f.play("point:0,0");
    QVERIFY(f.groupSize() > 0);
    QVERIFY(!f.timer()->isActive());
}

void TestApp::newGameFromInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    int deals = 0;
    f.random.onReseed = [&] {
        // Only the first deal queues a new game; without the count each deal would start another
        // without end.
        if (++deals == 1)
            QTimer::singleShot(0, &f.window, [&] { f.play("new-game"); });
    };
    f.random.dealNext(TwoGroupsBoard);
    f.random.dealNext(RingsBoard);
    f.window.Load();
    // The second game starts inside the drawing of the first. Once Load returns, every cell must
    // come from the second board, with nothing painted over it by the interrupted drawing.
    QCOMPARE(deals, 2);
    QCOMPARE(f.seenBoard(), RingsBoard);
    QCOMPARE(PictureFault(f.picture(), BlockSheet(), RingsBoard), QString());
    f.play("point:0,0");
    QVERIFY(f.timer()->isActive());
}

void TestApp::themeCancelKeepsEverything()
{
    Fixture f;
    f.window.Load();
    f.prompts.messages.clear();
    const QStringList board = f.seenBoard();
    const QImage picture = f.picture();
    // No answer is queued for the file dialog, which stands for the player cancelling it.
    f.play("load");
    QCOMPARE(f.prompts.fileRequests.size(), 1);
    const auto request = f.prompts.fileRequests[0];
    QCOMPARE(request.fileName, QCoreApplication::applicationDirPath() + "/planets.bmp");
    QCOMPARE(request.title, QStringLiteral("Select Theme"));
    QCOMPARE(request.filter, QStringLiteral("(*.BMP)|*.bmp"));
    QCOMPARE(f.seenBoard(), board);
    QCOMPARE(f.picture(), picture);
    QVERIFY(!QFileInfo::exists(f.settingsFile()));
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestApp::themeChoiceStartsGameAndLasts()
{
    Fixture f;
    f.window.Load();
    const QImage sheet = BlockSheet(80, 120);
    const QString chosen = WriteBmp(f.dir.filePath("chosen theme.bmp"), sheet);
    f.prompts.fileAnswers = {chosen};
    // Counted from here because loading the window has already dealt once; the chosen theme must
    // cause exactly one more deal.
    const int dealsBefore = f.random.reseeds;
    f.random.dealNext(TwoGroupsBoard);
    f.play("load");
    QCOMPARE(f.random.reseeds, dealsBefore + 1);
    // The path contains a space, so this also shows that it is stored and read back whole.
    QCOMPARE(f.store.ReadSetting("Theme", ""), chosen);
    QCOMPARE(PictureFault(f.picture(), sheet, TwoGroupsBoard), QString());
    // Two phases, whole: the group's tiles step to the second and back to the first.
    f.player.holdTicks();
    f.play("point:0,9 tick");
    QCOMPARE(f.picture().copy(cellRect(0, 9)), sheet.copy(40, 0, 40, 40).convertToFormat(QImage::Format_RGB32));
    f.play("tick");
    QCOMPARE(f.picture().copy(cellRect(0, 9)), sheet.copy(0, 0, 40, 40).convertToFormat(QImage::Format_RGB32));

    // The next start of the program uses it too, and the dialog opens on it.
    MainWindow next({f.store, f.prompts, f.random, f.scores});
    f.random.dealNext(TwoGroupsBoard);
    next.Load();
    QCOMPARE(PictureFault(BoardPicture(next), sheet, TwoGroupsBoard), QString());
    WindowPlayer(next).play("load");
    QCOMPARE(f.prompts.fileRequests.last().fileName, chosen);
}

void TestApp::themeChoiceTheStoreRefusesStillHolds()
{
    Fixture f;
    // Routes the store's failures into the recorded prompts, where they can be counted with the
    // other messages.
    f.store.setFailureReporter([&f](const QString &message) { f.prompts.messageBox(&f.window, message); });
    f.window.Load();
    f.prompts.messages.clear();
    // A folder where the settings file belongs: every write is refused.
    QVERIFY(QDir().mkpath(f.settingsFile()));
    // Two different themes make two refused writes. The widths give two and three phases, so a
    // picture still drawn from the earlier sheet would be noticed.
    for (int width : {80, 120}) {
        const QImage sheet = BlockSheet(width, 120);
        const QString chosen = WriteBmp(f.dir.filePath(QString("theme %1.bmp").arg(width)), sheet);
        f.prompts.fileAnswers = {chosen};
        f.random.dealNext(TwoGroupsBoard);
        f.play("load");
        QCOMPARE(PictureFault(f.picture(), sheet, TwoGroupsBoard), QString());
        // A further game shows that the choice is kept for the running program and not merely for
        // the game it started.
        f.newGame(TwoGroupsBoard);
        QCOMPARE(PictureFault(f.picture(), sheet, TwoGroupsBoard), QString());
    }
    // One message for both refused writes: the failure is reported the first time only.
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages[0].text.contains("is not a file"), qPrintable(f.prompts.messages[0].text));
}

// Supplies main with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is declared in a source file, not in a header.
QTEST_MAIN(TestApp)
#include "tst_app.moc"
