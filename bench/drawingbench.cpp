// Drawing in the real main window on the offscreen platform: the animation tick,
// New Game with its event pumps, and a click up to the changed cells painted.
// The boards are dealt through New Game, and the window is played as a player
// plays it.
#include "boardtext.h"
#include "figures.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "settingsstore.h"
#include "textdeal.h"
#include "windowplayer.h"
#include "windowsight.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#include <cstring>
#include <memory>
#include <vector>

using namespace Marbellan;
using namespace Marbellan::Testing;

namespace {

// Four bytes a pixel, for the memcpy that serves as the baseline.
constexpr int CellBytes = CellSize * CellSize * 4;
constexpr int GroupCells = BoardCols * BoardRows;

// Counts the surface's paint events and keeps the largest painted area.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const QRect rect = static_cast<QPaintEvent *>(event)->rect();
            // Widened before the multiplication, so the area is not computed in int.
            largest = std::max(largest, qint64(rect.width()) * rect.height());
        }
        // False lets the event go on to the surface, which still has to paint itself.
        return false;
    }
    void reset() { paints = 0; largest = 0; }

    int paints = 0;
    qint64 largest = 0;
};

struct Game
{
    Game()
        : store(home.path())
        , scores(store)
        , window({store, prompts, random, scores})
        , player(window)
    {
        store.WriteSetting(QStringLiteral("Theme"),
                           QStringLiteral(MARBELLAN_BUILT_THEME));
        window.Load();
        // Ticks come only from the benchmark.
        player.holdTicks();
        SurfaceOf(window)->installEventFilter(&counter);
    }

    // Processes the repaint that the drawing since the last one asked for.
    void repaint() { QCoreApplication::sendPostedEvents(); }

    // File, New Game, dealing board in phases.
    void newGame(const QStringList &board, const QStringList &phases)
    {
        random.dealNext(board, phases);
        player.trigger("mnuNewGame");
    }

    void setBoard(const QStringList &board, const QStringList &phases)
    {
        newGame(board, phases);
        repaint();
        counter.reset();
    }

    QTemporaryDir home;
    SettingsStore store;
    ScriptedPrompts prompts;
    TextDeal random;
    HighScoreTable scores;
    MainWindow window;
    WindowPlayer player;
    PaintCounter counter;
};

// Benchmark functions receive only their State, so they reach the window through this pointer.
// main owns the object and sets the pointer before running them.
Game *game = nullptr;

// One colour, every cell in its own phase of the built-in sheet's eight.
const QStringList UniformBoard = filled(u'0');

QStringList uniformPhases()
{
    QStringList phases = filled(u'0');
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row)
            phases[row][col] = QChar(u'0' + (col + row) % 8);
    }
    return phases;
}

void reportPaints(benchmark::State &bench)
{
    // The library divides the total by the iterations: 300 paints in 300 iterations show as 1.
    bench.counters["paints"] = benchmark::Counter(game->counter.paints, benchmark::Counter::kAvgIterations);
    bench.counters["largest_paint_px"] = double(game->counter.largest);
}

void MemcpyOf150Cells(benchmark::State &bench)
{
    std::vector<unsigned char> from(std::size_t(GroupCells) * CellBytes, 1);
    std::vector<unsigned char> to(from.size());
    for (auto _ : bench) {
        std::memcpy(to.data(), from.data(), from.size());
        // Makes the compiler treat the copied bytes as used, or it could drop the memcpy.
        benchmark::ClobberMemory();
    }
}

void AnimationTickOf150(benchmark::State &bench)
{
    game->setBoard(UniformBoard, uniformPhases());
    game->player.pointAt(0, 0);
    if (SeenGroupSize(game->window) != GroupCells)
        bench.SkipWithError("the group is not the whole board");
    for (auto _ : bench) {
        game->player.tick();
        game->repaint();
    }
    reportPaints(bench);
}

// New Game: the theme loaded, the deal, and every cell drawn with a pump after it.
void NewGamePumped(benchmark::State &bench)
{
    const QStringList phases = uniformPhases();
    game->setBoard(UniformBoard, phases);
    for (auto _ : bench) {
        bench.PauseTiming();
        game->random.dealNext(UniformBoard, phases);
        bench.ResumeTiming();
        game->player.trigger("mnuNewGame");
    }
    reportPaints(bench);
}

// The same 150 cells painted in one batch of a tick, and one pump.
void TickOf150Pumped(benchmark::State &bench)
{
    game->setBoard(UniformBoard, uniformPhases());
    game->player.pointAt(0, 0);
    if (SeenGroupSize(game->window) != GroupCells)
        bench.SkipWithError("the group is not the whole board");
    for (auto _ : bench) {
        game->player.tick();
        QCoreApplication::processEvents();
    }
    reportPaints(bench);
}

void ClickOnGroupOf148(benchmark::State &bench)
{
    // The pair left in the last column keeps the game going: no message box.
    QStringList board = UniformBoard;
    board[BoardRows - 2][BoardCols - 1] = u'1';
    board[BoardRows - 1][BoardCols - 1] = u'1';
    const QStringList phases = uniformPhases();
    QWidget *surface = SurfaceOf(game->window);
    const QPoint tile(20, 20);
    int paints = 0;
    bool removed = true;
    for (auto _ : bench) {
        bench.PauseTiming();
        game->setBoard(board, phases);
        game->player.pointAt(0, 0);
        QTest::mousePress(surface, Qt::LeftButton, {}, tile);
        bench.ResumeTiming();
        QTest::mouseRelease(surface, Qt::LeftButton, {}, tile);
        game->repaint();
        bench.PauseTiming();
        paints += game->counter.paints;
        removed = removed && ScoreOf(game->window).toInt() > 0;
        bench.ResumeTiming();
    }
    if (!removed)
        bench.SkipWithError("a click removed nothing");
    bench.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(MemcpyOf150Cells)->Repetitions(9);
BENCHMARK(AnimationTickOf150)->Repetitions(9);
BENCHMARK(NewGamePumped)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(TickOf150Pumped)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(ClickOnGroupOf148)->Repetitions(9);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Marbellan"));
    auto theGame = std::make_unique<Game>();
    game = theGame.get();

    constexpr double Frame = 1.0 / 60;
    return Bench::RunFigures(argc, argv, {
        {.title = "animation tick, 150 cells + its one repaint, vs memcpy",
         .measured = "AnimationTickOf150", .baseline = "MemcpyOf150Cells", .target = 2.0},
        {.title = "New Game with 150 pumps, vs 150 cells in one tick + one pump",
         .measured = "NewGamePumped", .baseline = "TickOf150Pumped"},
        {.title = "click on 148 tiles, release to cells painted, vs 60 Hz frame",
         .measured = "ClickOnGroupOf148", .baselineSeconds = Frame, .target = 0.1},
    });
}
