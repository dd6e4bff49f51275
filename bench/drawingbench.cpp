// Drawing in the real main window on the offscreen platform: the animation tick,
// the first board with its event pumps, and a click up to the changed cells painted.
#include "boardsurface.h"
#include "clockrandom.h"
#include "figures.h"
#include "gamestate.h"
#include "highscoretable.h"
#include "mainwindow.h"
#include "scriptedprompts.h"
#include "settingsstore.h"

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

namespace {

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
            largest = std::max(largest, qint64(rect.width()) * rect.height());
        }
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
    {
        store.WriteSetting(QStringLiteral("Theme"),
                           QStringLiteral(MARBELLAN_BUILT_THEME));
        window.Load();
        window.timer()->stop();
        window.surface()->installEventFilter(&counter);
    }

    // One cell as DrawBoard draws it, without its pump.
    void drawCell(int col, int row)
    {
        const CellLook look = window.session().look({col, row});
        window.surface()->showCells({&look, 1}, CellChange::Tile);
    }

    // Processes the repaint that the drawing since the last one asked for.
    void repaint() { QCoreApplication::sendPostedEvents(); }

    void setBoard(const Board &board)
    {
        window.state().Board = board;
        for (int col = 0; col < BoardCols; ++col) {
            for (int row = 0; row < BoardRows; ++row)
                drawCell(col, row);
        }
        repaint();
        counter.reset();
    }

    QTemporaryDir home;
    SettingsStore store;
    ScriptedPrompts prompts;
    ClockRandom random;
    HighScoreTable scores;
    MainWindow window;
    PaintCounter counter;
};

Game *game = nullptr;

Board uniformBoard()
{
    Board board;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            board.Color[col][row] = 0;
            board.Phase[col][row] = (col + row) % 8;
        }
    }
    return board;
}

void reportPaints(benchmark::State &bench)
{
    bench.counters["paints"] = benchmark::Counter(game->counter.paints, benchmark::Counter::kAvgIterations);
    bench.counters["largest_paint_px"] = double(game->counter.largest);
}

void MemcpyOf150Cells(benchmark::State &bench)
{
    std::vector<unsigned char> from(std::size_t(GroupCells) * CellBytes, 1);
    std::vector<unsigned char> to(from.size());
    for (auto _ : bench) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
}

void AnimationTickOf150(benchmark::State &bench)
{
    game->setBoard(uniformBoard());
    game->window.Picture1MouseMove(20, 20);
    if (game->window.state().GroupSize != GroupCells)
        bench.SkipWithError("the group is not the whole board");
    for (auto _ : bench) {
        game->window.Timer1Timer();
        game->repaint();
    }
    reportPaints(bench);
}

void DrawBoardPumped(benchmark::State &bench)
{
    game->setBoard(uniformBoard());
    for (auto _ : bench)
        game->window.DrawBoard();
    reportPaints(bench);
}

void DrawBoardUnpumped(benchmark::State &bench)
{
    game->setBoard(uniformBoard());
    for (auto _ : bench) {
        for (int col = 0; col < BoardCols; ++col) {
            for (int row = 0; row < BoardRows; ++row)
                game->drawCell(col, row);
        }
        // The same board on the screen at the end: one pump.
        QCoreApplication::processEvents();
    }
    reportPaints(bench);
}

void ClickOnGroupOf148(benchmark::State &bench)
{
    // The pair left in the last column keeps the game going: no message box.
    Board board = uniformBoard();
    board.Color[BoardCols - 1][BoardRows - 2] = 1;
    board.Color[BoardCols - 1][BoardRows - 1] = 1;
    BoardSurface *surface = game->window.surface();
    const QPoint tile(20, 20);
    int paints = 0;
    bool removed = true;
    for (auto _ : bench) {
        bench.PauseTiming();
        game->setBoard(board);
        game->window.state().GameScore = 0;
        game->window.Picture1MouseMove(tile.x(), tile.y());
        QTest::mousePress(surface, Qt::LeftButton, {}, tile);
        bench.ResumeTiming();
        QTest::mouseRelease(surface, Qt::LeftButton, {}, tile);
        game->repaint();
        bench.PauseTiming();
        paints += game->counter.paints;
        removed = removed && game->window.state().GameScore > 0;
        bench.ResumeTiming();
    }
    if (!removed)
        bench.SkipWithError("a click removed nothing");
    bench.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
}

} // namespace

BENCHMARK(MemcpyOf150Cells)->Repetitions(9);
BENCHMARK(AnimationTickOf150)->Repetitions(9);
BENCHMARK(DrawBoardPumped)->Repetitions(9)->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBoardUnpumped)->Repetitions(9)->Unit(benchmark::kMillisecond);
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
        {.title = "DrawBoard with 150 pumps, vs 150 cells + one pump",
         .measured = "DrawBoardPumped", .baseline = "DrawBoardUnpumped"},
        {.title = "click on 148 tiles, release to cells painted, vs 60 Hz frame",
         .measured = "ClickOnGroupOf148", .baselineSeconds = Frame, .target = 0.1},
    });
}
