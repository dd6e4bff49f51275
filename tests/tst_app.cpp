#include "boardsurface.h"
#include "boardtext.h"
#include "cellrenderer.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "scriptedrandom.h"
#include "settingsstore.h"
#include "themefiles.h"

#include <QMenu>
#include <QMenuBar>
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
        , window({store, prompts, random, scores, {}, [this](QWidget *owner, int k) {
                      if (showNewHighScore)
                          showNewHighScore(owner, k);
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
    std::function<void(QWidget *, int)> showNewHighScore;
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

QTEST_MAIN(TestApp)
#include "tst_app.moc"
