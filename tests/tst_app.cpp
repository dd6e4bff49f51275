#include "boardsurface.h"
#include "cellrenderer.h"
#include "windowfixture.h"

#include <QBackingStore>
#include <QMenu>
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
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            paints.append({receiver, static_cast<QPaintEvent *>(event)->region()});
        return false;
    }
    QList<std::pair<QObject *, QRegion>> paints;
};

QRect cellRect(int col, int row)
{
    return QRect(40 * col, 40 * row, 40, 40);
}

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void windowLayout();
    void startUpShowsWindowBeforeDealingAndKeepsTimerOff();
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
    QVERIFY(!w.timer()->isActive());
    QCOMPARE(w.timer()->interval(), 20);
    QCOMPARE(w.scoreText(), QString());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.windowTitle(), QStringLiteral("Marbellan"));
    QCOMPARE(w.centralWidget()->size().width(), 600);
    QCOMPARE(w.height() - w.menuBar()->height(), 427);
    QCOMPARE(w.surface()->geometry(), QRect(0, 0, 601, 401));
    QCOMPARE(w.statusBar()->height(), 25);
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w.scoreCaption(), QStringLiteral("Score"));

    QStringList menus;
    for (QAction *menu : w.menuBar()->actions()) {
        QStringList entries;
        for (QAction *entry : menu->menu()->actions()) {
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
    int cellsDrawnBeforeCheck = -1;
    f.random.onReseed = [&] {
        visibleAtDeal = f.window.isVisible();
        timerOffAtDeal = !f.window.animationEnabled() && !f.window.timer()->isActive();
        // Runs inside the first pump of the drawing.
        QTimer::singleShot(0, [&] {
            timerOffWhileDrawing = !f.window.animationEnabled() && !f.window.timer()->isActive();
            cellsDrawnBeforeCheck = f.window.surface()->backBuffer().pixel(0, 0) != qRgb(0, 0, 0);
        });
    };
    f.window.Load();
    QVERIFY(visibleAtDeal);
    QVERIFY(timerOffAtDeal);
    QVERIFY(timerOffWhileDrawing);
    QCOMPARE(cellsDrawnBeforeCheck, 1);
    QVERIFY(f.window.animationEnabled());
    // No group yet, so nothing to animate.
    QVERIFY(!f.window.timer()->isActive());
    QCOMPARE(f.window.timer()->interval(), 20);
    QCOMPARE(f.window.scoreText(), QStringLiteral("0"));
    QVERIFY(surfaceShowsBoard(f.window));
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestApp::eachPumpOfTheBoardPaintsItsCellOnly()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    f.window.DrawBoard();
    QList<std::pair<QObject *, QRegion>> expected;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            expected.append({f.window.surface(), QRegion(cellRect(col, row))});
    }
    QCOMPARE(recorder.paints, expected);
}

void TestApp::tickRepaintsExactlyItsGroup()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    // Ticks come only from the test; a hover would start the timer again.
    f.window.timer()->blockSignals(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.state().Board = BoardFromText({
        "000000000000000",
        "011111111111110",
        "012222222222210",
        "012000000000210",
        "012011111110210",
        "012012222210210",
        "012012000210210",
        "012012012210210",
        "012012012222210",
        "012012011111110",
    });
    f.window.Picture1MouseMove(100, 100);
    QVERIFY(f.window.state().GroupSize > 20);
    QCoreApplication::processEvents();
    PaintRecorder recorder;
    f.window.Timer1Timer();
    QCoreApplication::processEvents();
    QRegion group;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (f.window.state().GroupMask[col][row])
                group += cellRect(col, row);
        }
    }
    QCOMPARE(recorder.paints.size(), 1);
    QCOMPARE(recorder.paints.front().first, f.window.surface());
    QCOMPARE(recorder.paints.front().second ^ group, QRegion());
}

// One cell painted on the board as a move or a tick paints it.
static void showCell(MainWindow &window, const CellLook &look)
{
    window.surface()->showCells({&look, 1}, CellChange::Tile);
}

void TestApp::repaintedCellsReachTheWindow()
{
    Fixture f;
    f.storeTheme(BlockSheet(300, 120));
    f.window.Load();
    // Ticks come only from the test; a hover would start the timer again.
    f.window.timer()->blockSignals(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    showCell(f.window, {{3, 4}, 0, EmptyMark});
    showCell(f.window, {{14, 9}, 1, 7}); // half of it past the sheet
    showCell(f.window, {{0, 0}, 2, 2});
    const BoardSurface *surface = f.window.surface();
    const QPoint origin = surface->mapTo(&f.window, QPoint(0, 0));
    const auto shown = [&] {
        const auto *store = dynamic_cast<const QImage *>(f.window.backingStore()->paintDevice());
        // The surface is one pixel wider than the window; that column is never seen.
        return store->copy(QRect(origin, surface->size()).intersected(store->rect()))
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage expected = surface->backBuffer();
    QTRY_COMPARE(shown(), expected.copy(0, 0, shown().width(), shown().height()));
}

void TestApp::firstRunWritesNoSettings()
{
    Fixture f;
    f.window.Load();
    // The default theme lies beside the executable; this test's folder has none,
    // so the built-in sheet stands in, and still nothing is written.
    QCOMPARE(f.window.themePath(), QCoreApplication::applicationDirPath() + "/planets.bmp");
    QVERIFY(!QFileInfo::exists(f.settingsFile()));
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

void TestApp::newGameResetsGroupButNotHintHold()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    f.window.mnuHintClick();
    QVERIFY(f.window.state().GroupSize > 0);
    QVERIFY(f.window.state().HintHold);
    f.window.mnuNewGameClick();
    QCOMPARE(f.window.state().GroupSize, 0);
    QCOMPARE(f.window.state().TrackedCol, -1);
    QCOMPARE(f.window.state().TrackedRow, -1);
    QVERIFY(f.window.state().HintHold);
    QCOMPARE(f.window.scoreText(), QStringLiteral("0"));
    QCOMPARE(f.window.scoreCaption(), QStringLiteral("Score"));
    // The hold survives: the first move marks nothing, a move into another cell does.
    f.window.Picture1MouseMove(5, 5);
    QCOMPARE(f.window.state().GroupSize, 0);
    f.window.Picture1MouseMove(45, 5);
    QVERIFY(f.window.state().GroupSize > 0);
}

void TestApp::hintAppliesItsInterval()
{
    Fixture f({0.0});
    f.storeTheme(BlockSheet());
    f.window.Load();
    f.window.mnuHintClick();
    QCOMPARE(f.window.state().GroupSize, 150);
    QCOMPARE(f.window.timer()->interval(), 10);
}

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
    f.window.Load();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    setBoard(f.window, TwoGroupsBoard);
    QVERIFY(!f.window.timer()->isActive());
    for (const QString &step : steps) {
        if (step == "group")
            f.window.Picture1MouseMove(5, 9 * 40 + 5);
        else if (step == "single")
            f.window.Picture1MouseMove(3 * 40 + 5, 9 * 40 + 5);
        else if (step == "empty")
            f.window.Picture1MouseMove(5, 5);
        else if (step == "click")
            f.window.Picture1Click();
        else if (step == "hint")
            f.window.mnuHintClick();
        else if (step == "new game")
            f.window.mnuNewGameClick();
        else if (step == "hide")
            f.window.hide();
        else if (step == "minimise")
            f.window.showMinimized();
        else if (step == "show" || step == "restore") {
            step == "show" ? f.window.show() : f.window.showNormal();
            QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        }
        QCoreApplication::processEvents();
    }
    QCOMPARE(f.window.timer()->interval(), interval);
    QVERIFY(f.window.animationEnabled());
    if (!running) {
        // A group just gone leaves the timer to stop at its next tick.
        QTRY_VERIFY(!f.window.timer()->isActive());
        QCOMPARE(f.window.timer()->interval(), interval);
        return;
    }
    QVERIFY(f.window.timer()->isActive());
    // Running, it ticks: the group's tiles step on.
    const int before = f.window.state().Board.Phase[3][9] + f.window.state().Board.Phase[0][9];
    QTRY_VERIFY(f.window.state().Board.Phase[3][9] + f.window.state().Board.Phase[0][9] != before);
}

void TestApp::phaseCountKeepsFraction()
{
    Fixture f;
    f.storeTheme(BlockSheet(100, 120));
    f.window.Load();
    QCOMPARE(f.window.state().PhaseCount, 2.5f);
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestApp::emptyCellColorComesFromFirstTile()
{
    Fixture f({0.5, 0.9}); // colour 1, phase 7 everywhere
    f.storeTheme(BlockSheet());
    f.window.Load();
    QCOMPARE(f.window.state().EmptyCellColor, ColorValueFromRgb(BlockColor(7, 1)));
}

void TestApp::badThemeGivesMessageAndPlayableBoard_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << "does not exist";
    QTest::newRow("not a picture") << QByteArray("hello, world") << "not a BMP";
    QTest::newRow("truncated") << BmpHeaderOnly(320, 120) << "incomplete";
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
    f.window.Load();
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY(f.prompts.messages[0].text.contains(path));
    QVERIFY2(f.prompts.messages[0].text.contains(reason), qPrintable(f.prompts.messages[0].text));
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Marbellan"));
    QVERIFY(f.window.themeSheet().width() >= 40);
    QVERIFY(surfaceShowsBoard(f.window));
    QVERIFY(f.window.animationEnabled());
    QCOMPARE(f.store.ReadSetting("Theme", ""), path);
}

void TestApp::sameBadThemeIsReportedOnce()
{
    Fixture f;
    f.store.WriteSetting("Theme", f.dir.filePath("gone.bmp"));
    f.window.Load();
    f.window.mnuNewGameClick();
    QCOMPARE(f.prompts.messages.size(), 1);
}

void TestApp::exitFromInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.random.onReseed = [&] { QTimer::singleShot(0, &f.window, &MainWindow::mnuExitClick); };
    f.window.Load();
    QVERIFY(f.window.isUnloaded());
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.window.animationEnabled());
    QVERIFY(!f.window.timer()->isActive());
    // Drawing stopped at the first cell.
    QCOMPARE(f.window.surface()->backBuffer().pixel(0, 40), qRgb(0, 0, 0));
}

void TestApp::newGameFromInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    int deals = 0;
    f.random.onReseed = [&] {
        if (++deals == 1)
            QTimer::singleShot(0, &f.window, &MainWindow::mnuNewGameClick);
    };
    f.window.Load();
    QCOMPARE(deals, 2);
    QVERIFY(f.window.animationEnabled());
    QVERIFY(surfaceShowsBoard(f.window));
}

void TestApp::themeCancelKeepsEverything()
{
    Fixture f;
    f.window.Load();
    f.prompts.messages.clear();
    const Board board = f.window.state().Board;
    f.window.mnuLoadClick();
    QCOMPARE(f.prompts.fileRequests.size(), 1);
    const auto request = f.prompts.fileRequests[0];
    QCOMPARE(request.fileName, QCoreApplication::applicationDirPath() + "/planets.bmp");
    QCOMPARE(request.title, QStringLiteral("Select Theme"));
    QCOMPARE(request.filter, QStringLiteral("(*.BMP)|*.bmp"));
    QCOMPARE(BoardToText(f.window.state().Board), BoardToText(board));
    QVERIFY(!QFileInfo::exists(f.settingsFile()));
    QVERIFY(f.prompts.messages.isEmpty());
}

void TestApp::themeChoiceStartsGameAndLasts()
{
    Fixture f;
    f.window.Load();
    const QString chosen = WriteBmp(f.dir.filePath("chosen theme.bmp"), BlockSheet(80, 120));
    f.prompts.fileAnswers = {chosen};
    const int dealsBefore = f.random.reseeds;
    f.window.mnuLoadClick();
    QCOMPARE(f.random.reseeds, dealsBefore + 1);
    QCOMPARE(f.store.ReadSetting("Theme", ""), chosen);
    QCOMPARE(f.window.themeSheet(), BlockSheet(80, 120));
    QCOMPARE(f.window.state().PhaseCount, 2.0f);

    // The next start of the program uses it too, and the dialog opens on it.
    MainWindow next({f.store, f.prompts, f.random, f.scores});
    next.Load();
    QCOMPARE(next.themeSheet(), BlockSheet(80, 120));
    next.mnuLoadClick();
    QCOMPARE(f.prompts.fileRequests.last().fileName, chosen);
}

void TestApp::themeChoiceTheStoreRefusesStillHolds()
{
    Fixture f;
    f.store.setFailureReporter([&f](const QString &message) { f.prompts.messageBox(&f.window, message); });
    f.window.Load();
    f.prompts.messages.clear();
    // A folder where the settings file belongs: every write is refused.
    QVERIFY(QDir().mkpath(f.settingsFile()));
    for (int width : {80, 120}) {
        const QString chosen = WriteBmp(f.dir.filePath(QString("theme %1.bmp").arg(width)),
                                        BlockSheet(width, 120));
        f.prompts.fileAnswers = {chosen};
        f.window.mnuLoadClick();
        QCOMPARE(f.window.themeSheet(), BlockSheet(width, 120));
        f.window.mnuNewGameClick();
        QCOMPARE(f.window.themeSheet(), BlockSheet(width, 120));
    }
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY2(f.prompts.messages[0].text.contains("is not a file"), qPrintable(f.prompts.messages[0].text));
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
