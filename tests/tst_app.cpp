#include "aboutbox.h"
#include "aboutservices.h"
#include "boardsurface.h"
#include "boardtext.h"
#include "cellrenderer.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "mainwindow.h"
#include "memorymail.h"
#include "memoryregistry.h"
#include "moveinvariants.h"
#include "recordinglauncher.h"
#include "screencheck.h"
#include "seededrandom.h"
#include "showabout.h"
#include "themesheet.h"
#include "scriptedprompts.h"
#include "scriptedrandom.h"
#include "settingsstore.h"
#include "themefiles.h"

#include <QBackingStore>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QtTest>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Records what the window looked like at each deal.
class WatchingRandom : public ScriptedRandom
{
public:
    using ScriptedRandom::ScriptedRandom;
    void reseed() override
    {
        ScriptedRandom::reseed();
        if (onReseed)
            onReseed();
    }
    std::function<void()> onReseed;
};

struct Fixture
{
    explicit Fixture(QList<double> draws = {0.1, 0.5, 0.7, 0.2, 0.4, 0.9})
        : random(std::move(draws))
        , store(dir.path())
        , scores(store)
        , window({store, prompts, random, scores,
                  [this](QWidget *owner) {
                      if (showHighScores)
                          showHighScores(owner);
                  },
                  [this](QWidget *owner, int k) {
                      if (showNewHighScore)
                          showNewHighScore(owner, k);
                  },
                  [this](QWidget *owner) {
                      if (showAbout)
                          showAbout(owner);
                  }})
    {
    }

    QString storeTheme(const QImage &sheet)
    {
        const QString path = WriteBmp(dir.filePath("theme.bmp"), sheet);
        store.WriteSetting("Marbellan", "Settings", "Theme", path);
        return path;
    }
    QString settingsFile() const { return store.filePath("Marbellan"); }

    QTemporaryDir dir;
    ScriptedPrompts prompts;
    WatchingRandom random;
    SettingsStore store;
    HighScoreTable scores;
    std::function<void(QWidget *)> showHighScores;
    std::function<void(QWidget *, int)> showNewHighScore;
    std::function<void(QWidget *)> showAbout;
    MainWindow window;
};

bool surfaceShowsBoard(MainWindow &window)
{
    const QImage &sheet = window.themeSheet();
    const QImage buffer = window.surface()->backBuffer();
    const Board &board = window.state().Board;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            if (board.Phase[col][row] == EmptyMark)
                continue;
            const QImage cell = buffer.copy(40 * col, 40 * row, 40, 40);
            if (cell != sheet.copy(40 * board.Phase[col][row], 40 * board.Color[col][row], 40, 40))
                return false;
        }
    }
    return true;
}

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
    void firstRunWritesNoSettings();
    void eachPumpOfTheBoardPaintsItsCellOnly();
    void tickRepaintsExactlyItsGroup();
    void repaintedCellsReachTheWindow();
    void newGameResetsGroupButNotHintHold();
    void hintAppliesItsInterval();
    void phaseCountKeepsFraction();
    void emptyCellColorComesFromFirstTile();
    void badThemeGivesMessageAndPlayableBoard_data();
    void badThemeGivesMessageAndPlayableBoard();
    void sameBadThemeIsReportedOnce();
    void exitFromInsideThePump();
    void newGameFromInsideThePump();
    void hintHoldsAcrossPointerMoves();
    void clicksThatDoNothing_data();
    void clicksThatDoNothing();
    void pairRemovedForNothing();
    void clickRedrawsOnlyChangedCells();
    void gameOver_data();
    void gameOver();
    void themeCancelKeepsEverything();
    void themeChoiceStartsGameAndLasts();
    void oddThemeSettingPlaysOnBuiltIn_data();
    void oddThemeSettingPlaysOnBuiltIn();
    void smallSheetsPlay_data();
    void smallSheetsPlay();
    void closeBoxInsideThePump();
    void clickWhileDrawing();
    void ticksUnderModalWindows_data();
    void ticksUnderModalWindows();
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
        timerOffAtDeal = !f.window.timer()->isActive();
        // Runs inside the first pump of the drawing.
        QTimer::singleShot(0, [&] {
            timerOffWhileDrawing = !f.window.timer()->isActive();
            cellsDrawnBeforeCheck = f.window.surface()->backBuffer().pixel(0, 0) != qRgb(0, 0, 0);
        });
    };
    f.window.Load();
    QVERIFY(visibleAtDeal);
    QVERIFY(timerOffAtDeal);
    QVERIFY(timerOffWhileDrawing);
    QCOMPARE(cellsDrawnBeforeCheck, 1);
    QVERIFY(f.window.timer()->isActive());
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
    f.window.timer()->stop();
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

void TestApp::repaintedCellsReachTheWindow()
{
    Fixture f;
    f.storeTheme(BlockSheet(300, 120));
    f.window.Load();
    f.window.timer()->stop();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.window.DrawCell(EmptyMark, 0, 3, 4);
    f.window.DrawCell(7, 1, 14, 9); // half of it past the sheet
    f.window.DrawCell(2, 2, 0, 0);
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
    f.store.WriteSetting("Marbellan", "Settings", "Theme", path);
    f.window.Load();
    QCOMPARE(f.prompts.messages.size(), 1);
    QVERIFY(f.prompts.messages[0].text.contains(path));
    QVERIFY2(f.prompts.messages[0].text.contains(reason), qPrintable(f.prompts.messages[0].text));
    QCOMPARE(f.prompts.messages[0].title, QStringLiteral("Marbellan"));
    QVERIFY(f.window.themeSheet().width() >= 40);
    QVERIFY(surfaceShowsBoard(f.window));
    QVERIFY(f.window.timer()->isActive());
    QCOMPARE(f.store.ReadSetting("Marbellan", "Settings", "Theme", ""), path);
}

void TestApp::sameBadThemeIsReportedOnce()
{
    Fixture f;
    f.store.WriteSetting("Marbellan", "Settings", "Theme", f.dir.filePath("gone.bmp"));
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
    QVERIFY(f.window.timer()->isActive());
    QVERIFY(surfaceShowsBoard(f.window));
}

// Puts a board of text on the window, drawn, with the pointer nowhere.
static void setBoard(MainWindow &window, const QStringList &rows)
{
    window.state().Board = BoardFromText(rows);
    window.state().GroupSize = 0;
    window.state().TrackedCol = -1;
    window.state().TrackedRow = -1;
    window.DrawBoard();
}

static const QStringList TwoGroupsBoard = {
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "...............",
    "1..............",
    "00020..........",
};

void TestApp::hintHoldsAcrossPointerMoves()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, TwoGroupsBoard);
    f.window.mnuHintClick();
    GameState &state = f.window.state();
    QCOMPARE(state.GroupSize, 3);
    QCOMPARE(f.window.timer()->interval(), 36);
    // Off the board: the hold stays.
    f.window.Picture1MouseMove(700, 10);
    QVERIFY(state.HintHold);
    // First move on the board keeps the group wherever the pointer is.
    f.window.Picture1MouseMove(4 * 40 + 5, 9 * 40 + 5);
    QVERIFY(!state.HintHold);
    QCOMPARE(state.GroupSize, 3);
    // Moving within that cell changes nothing; entering another one looks up its group.
    f.window.Picture1MouseMove(4 * 40 + 30, 9 * 40 + 30);
    QCOMPARE(state.GroupSize, 3);
    f.window.Picture1MouseMove(3 * 40 + 5, 9 * 40 + 5);
    QCOMPARE(state.GroupSize, 1);
    QCOMPARE(f.window.timer()->interval(), 72);
}

void TestApp::clicksThatDoNothing_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("over a single tile") << "single";
    QTest::newRow("over an empty position") << "empty";
    QTest::newRow("right after a move") << "after move";
    QTest::newRow("after the game ended") << "ended";
}

void TestApp::clicksThatDoNothing()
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
        f.window.Picture1MouseMove(5, 9 * 40 + 5);
        f.window.Picture1Click();
    } else {
        setBoard(f.window, {"...............", "...............", "...............",
                            "...............", "...............", "...............",
                            "...............", "...............", "00.............",
                            "12.............", });
        f.window.Picture1MouseMove(5, 8 * 40 + 5);
        f.window.Picture1Click();
        QCOMPARE(f.prompts.messages.size(), 1);
        f.window.Picture1MouseMove(5, 9 * 40 + 5);
    }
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

void TestApp::pairRemovedForNothing()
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

void TestApp::clickRedrawsOnlyChangedCells()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.window.Load();
    setBoard(f.window, {"...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "0..............", "0..............", "22.............",
                        "11.............", });
    f.window.state().Board.Phase[0][6] = 5;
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
    QCOMPARE(after.copy(0, 320, 40, 40), sheet.copy(0, 0, 40, 40));
    QCOMPARE(after.copy(0, 240, 40, 40), empty);
    QCOMPARE(after.copy(40, 320, 40, 40), empty);
}

void TestApp::gameOver_data()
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
    QTest::newRow("cleared: 1000 goes below the stored 1000") << cleared << "" << "You Have Won !" << 2;
    QTest::newRow("no more moves, 1 point: not above 100") << stuck << "" << "No more moves !" << 0;
    QTest::newRow("equal to the tenth score: not entered") << stuck << "1" << "No more moves !" << 0;
    QTest::newRow("one above the tenth score: slot 10") << stuck << "0" << "No more moves !" << 10;
}

void TestApp::gameOver()
{
    QFETCH(QStringList, board);
    QFETCH(QString, storedScore10);
    QFETCH(QString, message);
    QFETCH(int, slot);
    Fixture f;
    if (!storedScore10.isEmpty())
        f.store.WriteSetting("Marbellan", "Settings", "Score10", storedScore10);
    QList<int> openedAt;
    QString scoreWhenOpened;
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
        QCOMPARE(f.scores.ReadSlot(slot).score, QString::number(f.window.state().GameScore));
        QCOMPARE(f.scores.ReadSlot(slot).name, QString());
    } else {
        QCOMPARE(f.scores.ReadSlot(10).score, storedScore10.isEmpty() ? QStringLiteral("100") : storedScore10);
    }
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
    QCOMPARE(f.store.ReadSetting("Marbellan", "Settings", "Theme", ""), chosen);
    QCOMPARE(f.window.themeSheet(), BlockSheet(80, 120));
    QCOMPARE(f.window.state().PhaseCount, 2.0f);

    // The next start of the program uses it too, and the dialog opens on it.
    MainWindow next({f.store, f.prompts, f.random, f.scores});
    next.Load();
    QCOMPARE(next.themeSheet(), BlockSheet(80, 120));
    next.mnuLoadClick();
    QCOMPARE(f.prompts.fileRequests.last().fileName, chosen);
}

void TestApp::oddThemeSettingPlaysOnBuiltIn_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QByteArray("Theme=") << "";
    QTest::newRow("spaces") << QByteArray("Theme=\"   \"") << "   ";
    QTest::newRow("a folder") << QByteArray("Theme=/") << "/";
    QTest::newRow("line break") << QByteArray("Theme=a\\nb.bmp") << "a\nb.bmp";
    QTest::newRow("not UTF-8") << QByteArray("Theme=/t\xff.bmp") << QString::fromUtf8("/t\uFFFD.bmp");
}

void TestApp::oddThemeSettingPlaysOnBuiltIn()
{
    QFETCH(QByteArray, line);
    QFETCH(QString, path);
    Fixture f;
    QVERIFY(QDir().mkpath(QFileInfo(f.settingsFile()).path()));
    const QByteArray content = "[Settings]\n" + line + "\n";
    WriteBytes(f.settingsFile(), content);
    f.window.Load();
    QCOMPARE(f.window.themePath(), path);
    QCOMPARE(f.prompts.messages.size(), 1);
    QCOMPARE(f.window.themeSheet(), BuiltInThemeSheet());
    QVERIFY(f.window.timer()->isActive());
    f.window.mnuHintClick();
    f.window.Picture1Click();
    QVERIFY(f.window.state().GameScore >= 0);
    QVERIFY(screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), f.window.state().Board).isEmpty());
    // Whatever the game wrote since, the hand-edited line is still there as it was.
    QFile file(f.settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(content));
}

void TestApp::smallSheetsPlay_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<float>("phaseCount");
    QTest::newRow("1 x 1") << QSize(1, 1) << 0.025f;
    QTest::newRow("300 wide: the last phase half there") << QSize(300, 120) << 7.5f;
    QTest::newRow("40 x 40: one row only") << QSize(40, 40) << 1.0f;
}

void TestApp::smallSheetsPlay()
{
    QFETCH(QSize, size);
    QFETCH(float, phaseCount);
    Fixture f;
    SeededRandom random(3);
    f.storeTheme(BlockSheet(size.width(), size.height()));
    f.window.Load();
    QVERIFY(f.prompts.messages.isEmpty());
    QCOMPARE(f.window.state().PhaseCount, phaseCount);
    QCOMPARE(f.window.themeSheet().size(), size);
    GameState &state = f.window.state();
    for (int step = 0; step < 300; ++step) {
        if (step % 3 == 0)
            f.window.mnuHintClick();
        else
            f.window.Picture1MouseMove(random.draw() * 640 - 20, random.draw() * 440 - 20);
        for (int tick = random.below(12); tick > 0; --tick)
            f.window.Timer1Timer();
        if (random.below(2))
            f.window.Picture1Click();
        const QString fault = shapeFault(state.Board) + groupFault(state)
                              + screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), state.Board);
        QVERIFY2(fault.isEmpty(), qPrintable(QString("step %1: %2").arg(step).arg(fault)));
        if (!f.prompts.messages.isEmpty())
            break; // the game is over
    }
    QVERIFY(state.GameScore > 0);
    QCOMPARE(f.store.ReadSetting("Marbellan", "Settings", "Theme", ""), f.dir.filePath("theme.bmp"));
}

void TestApp::closeBoxInsideThePump()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    f.random.onReseed = [&] {
        // The window system's close box: a close event for the window, not Exit.
        QCoreApplication::postEvent(f.window.windowHandle(), new QCloseEvent);
    };
    f.window.Load();
    QVERIFY(f.window.isUnloaded());
    QVERIFY(!f.window.isVisible());
    QVERIFY(!f.window.timer()->isActive());
    QCOMPARE(f.window.surface()->backBuffer().pixel(0, 40), qRgb(0, 0, 0));
    QCOMPARE(f.random.reseeds, 1);
}

void TestApp::clickWhileDrawing()
{
    Fixture f;
    f.storeTheme(BlockSheet());
    int highScoreWindows = 0;
    f.showNewHighScore = [&](QWidget *, int) { ++highScoreWindows; };
    f.random.onReseed = [&] {
        // Delivered by the first pump of the drawing, on the board just dealt.
        QTimer::singleShot(0, &f.window, &MainWindow::mnuHintClick);
        QTimer::singleShot(0, f.window.surface(), [&] {
            QWidget *surface = f.window.surface();
            QTest::mousePress(surface, Qt::LeftButton, {}, QPoint(300, 200));
            QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(300, 200));
        });
    };
    f.window.Load();
    GameState &state = f.window.state();
    int tiles = 0;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            tiles += state.Board.Phase[col][row] != EmptyMark;
    }
    const int removed = BoardCols * BoardRows - tiles;
    QVERIFY(removed >= 2);
    QCOMPARE(state.GameScore, (removed - 2) * (removed - 2) + (tiles == 0 ? ClearBonus : 0));
    QCOMPARE(f.window.scoreText(), QString::number(state.GameScore));
    QCOMPARE(shapeFault(state.Board), QString());
    QCOMPARE(screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), state.Board), QString());
    QVERIFY(f.window.timer()->isActive());
    QCOMPARE(highScoreWindows, int(f.prompts.messages.size()));
}

// Runs from inside a modal window's event loop: waits until the main window's
// own timer has stepped the watched tile's phase a few times, then closes it.
class ModalWatch : public QObject
{
public:
    ModalWatch(MainWindow &window, QPoint tile, std::function<void(QWidget *)> close)
        : m_window(window), m_tile(tile), m_close(std::move(close))
    {
        m_last = phase();
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start(1);
    }

    int steps = 0;
    bool sawModal = false;
    bool mainWindowBlocked = false;

private:
    int phase() const { return m_window.state().Board.Phase[m_tile.x()][m_tile.y()]; }
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        sawModal = true;
        mainWindowBlocked = modal != &m_window && modal->isModal();
        if (phase() != m_last) {
            m_last = phase();
            ++steps;
        }
        if (steps >= 3 || ++m_polls > 20000) {
            m_poll.stop();
            m_close(modal);
        }
    }

    MainWindow &m_window;
    QPoint m_tile;
    std::function<void(QWidget *)> m_close;
    QTimer m_poll;
    int m_last = 0;
    int m_polls = 0;
};

void TestApp::ticksUnderModalWindows_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("high scores") << "high scores";
    QTest::newRow("About box") << "about";
}

void TestApp::ticksUnderModalWindows()
{
    QFETCH(QString, window);
    Fixture f;
    f.storeTheme(BlockSheet());
    MemoryRegistry registry;
    RecordingLauncher launcher;
    MemoryMail mail;
    f.showHighScores = [&](QWidget *owner) { ShowHighScores(owner, f.scores); };
    f.showAbout = [&](QWidget *owner) { ShowAbout(owner, AboutServices {f.prompts, registry, launcher, mail, mail}); };
    f.window.Load();
    f.window.Picture1MouseMove(5, 5);
    QVERIFY(f.window.state().GroupSize >= 1);
    ModalWatch watch(f.window, {0, 0}, [](QWidget *modal) { modal->close(); });
    const QString action = window == "about" ? "mnuAbout" : "mnuHighScores";
    f.window.findChild<QAction *>(action)->trigger();
    QVERIFY(watch.sawModal);
    QVERIFY(watch.mainWindowBlocked);
    QVERIFY(watch.steps >= 3);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(screenFault(f.window.surface()->backBuffer(), f.window.themeSheet(), f.window.state().Board), QString());
    QCOMPARE(groupFault(f.window.state()), QString());
    QVERIFY(f.window.timer()->isActive());

    // After a game that enters the table the group is gone: ticks under the new
    // entry's window draw nothing, and OK still stores the name.
    f.showNewHighScore = [&](QWidget *owner, int k) { ShowNewHighScore(owner, f.scores, k); };
    setBoard(f.window, {"...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "...............", "...............", "...............",
                        "00.............", });
    f.window.Picture1MouseMove(5, 9 * 40 + 5);
    int ticks = 0;
    connect(f.window.timer(), &QTimer::timeout, &f.window, [&] { ++ticks; });
    QImage screenWhileOpen;
    Board boardWhileOpen;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        auto *entry = qobject_cast<HighScoreWindow *>(QApplication::activeModalWidget());
        if (!entry)
            return;
        if (screenWhileOpen.isNull()) {
            screenWhileOpen = f.window.surface()->backBuffer();
            boardWhileOpen = f.window.state().Board;
            ticks = 0;
        } else if (ticks >= 3) {
            poll.stop();
            entry->NewName()->setText("Eve");
            entry->cmdOK()->click();
        }
    });
    poll.start(1);
    f.window.Picture1Click();
    QVERIFY(ticks >= 3);
    QCOMPARE(f.window.surface()->backBuffer(), screenWhileOpen);
    QCOMPARE(BoardToText(f.window.state().Board), BoardToText(boardWhileOpen));
    QCOMPARE(f.scores.ReadSlot(2).name, QStringLiteral("Eve"));
    QCOMPARE(f.scores.ReadSlot(2).score, QStringLiteral("1000"));
    QVERIFY(f.window.timer()->isActive());
}

QTEST_MAIN(TestApp)
#include "tst_app.moc"
