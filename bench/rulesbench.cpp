// The rules on the boards that cost them most.
#include "figures.h"
#include "gamestate.h"

#include <benchmark/benchmark.h>

using namespace Marbellan;

namespace {

// One colour everywhere: a single group of 150, the deepest search there is, and
// the hint searches it from every one of its tiles.
GameState uniformBoard()
{
    GameState state;
    for (int col = 0; col < BoardCols; ++col) {
        for (int row = 0; row < BoardRows; ++row) {
            state.Board.Color[col][row] = 0;
            state.Board.Phase[col][row] = 0;
        }
    }
    return state;
}

// A group of 148 that leaves one pair in the last column: every column but one
// empties and the rest move, one by one, across the whole board.
GameState sweepingMove()
{
    GameState state = uniformBoard();
    state.Board.Color[BoardCols - 1][BoardRows - 2] = 1;
    state.Board.Color[BoardCols - 1][BoardRows - 1] = 1;
    state.FindGroup(0, 0, Search::Fresh);
    return state;
}

void FindGroupOf150(benchmark::State &bench)
{
    GameState state = uniformBoard();
    for (auto _ : bench) {
        state.FindGroup(BoardCols / 2, BoardRows / 2, Search::Fresh);
        benchmark::DoNotOptimize(state.GroupSize);
    }
}

void StateCopy(benchmark::State &bench)
{
    const GameState start = sweepingMove();
    for (auto _ : bench) {
        GameState state = start;
        benchmark::DoNotOptimize(state);
    }
}

void ResolveSweepingMove(benchmark::State &bench)
{
    const GameState start = sweepingMove();
    for (auto _ : bench) {
        GameState state = start;
        MoveResult result = state.ResolveMove();
        benchmark::DoNotOptimize(result);
    }
}

void ShowHintOnUniformBoard(benchmark::State &bench)
{
    GameState state = uniformBoard();
    for (auto _ : bench) {
        state.HintHold = false;
        state.ShowHint();
        benchmark::DoNotOptimize(state.GroupSize);
    }
}

} // namespace

BENCHMARK(FindGroupOf150)->Repetitions(9);
BENCHMARK(StateCopy)->Repetitions(9);
BENCHMARK(ResolveSweepingMove)->Repetitions(9);
BENCHMARK(ShowHintOnUniformBoard)->Repetitions(9);

int main(int argc, char **argv)
{
    return Bench::RunFigures(argc, argv, {
        {.title = "FindGroup, a group of 150 from the middle", .measured = "FindGroupOf150"},
        {.title = "ResolveMove, 148 removed, 14 columns closed (with a copy)", .measured = "ResolveSweepingMove"},
        {.title = "  of which the copy of the game state", .measured = "StateCopy"},
        {.title = "ShowHint, one colour everywhere (150 searches of 150)", .measured = "ShowHintOnUniformBoard"},
    });
}
