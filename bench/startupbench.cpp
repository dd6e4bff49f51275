// Start-up as whole processes on the offscreen platform, each run in a fresh,
// empty settings folder: wall time from the fork to the end, and peak memory.
#include "figures.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Outcome
{
    double seconds = 0;
    double peakBytes = 0;
    bool ok = false;
};

Outcome runOnce(const char *program, const char *argument, const std::filesystem::path &home)
{
    const std::string config = (home / "config").string();
    const std::string runtime = (home / "runtime").string();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, argument, static_cast<char *>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    const bool waited = child > 0 && wait4(child, &status, 0, &usage) == child;
    const auto end = std::chrono::steady_clock::now();
    Outcome outcome;
    outcome.seconds = std::chrono::duration<double>(end - start).count();
    outcome.peakBytes = double(usage.ru_maxrss) * 1024;
    outcome.ok = waited && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return outcome;
}

void measure(benchmark::State &bench, const char *program, const char *argument = nullptr)
{
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / ("marbellan-startup-" + std::to_string(getpid()));
    double peak = 0;
    for (auto _ : bench) {
        fs::remove_all(home);
        fs::create_directories(home / "config");
        fs::create_directories(home / "runtime");
        fs::permissions(home / "runtime", fs::perms::owner_all);
        const Outcome outcome = runOnce(program, argument, home);
        if (!outcome.ok) {
            bench.SkipWithError("the program failed");
            break;
        }
        bench.SetIterationTime(outcome.seconds);
        peak = std::max(peak, outcome.peakBytes);
    }
    fs::remove_all(home);
    bench.counters["peak_rss"] = peak;
}

void GameStartUp(benchmark::State &bench)
{
    measure(bench, STARTUP_PROBE);
}

void BareWindow(benchmark::State &bench)
{
    measure(bench, BARE_WINDOW);
}

void BareWindowWithMenu(benchmark::State &bench)
{
    measure(bench, BARE_WINDOW, "--menu");
}

} // namespace

BENCHMARK(BareWindowWithMenu)->UseManualTime()->Iterations(1)->Repetitions(31)->Unit(benchmark::kMillisecond);
BENCHMARK(BareWindow)->UseManualTime()->Iterations(1)->Repetitions(31)->Unit(benchmark::kMillisecond);
BENCHMARK(GameStartUp)->UseManualTime()->Iterations(1)->Repetitions(31)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The floor is a bare window with a one-entry menu bar: showing any text at all
    // loads the font database and the shaping and rasterizing code it brings in, so
    // the game cannot start below it. The targets are set against the floor; the
    // figures against the bare window are kept for information.
    return Marbellan::Bench::RunFigures(argc, argv, {
        {.title = "start-up to first board drawn, vs the floor's first paint",
         .measured = "GameStartUp", .baseline = "BareWindowWithMenu", .target = 1.15},
        {.title = "peak resident memory, vs the floor",
         .measured = "GameStartUp", .baseline = "BareWindowWithMenu", .target = 1.05, .counter = "peak_rss"},
        {.title = "  start-up, vs bare window painted",
         .measured = "GameStartUp", .baseline = "BareWindow"},
        {.title = "  peak resident memory, vs bare window",
         .measured = "GameStartUp", .baseline = "BareWindow", .counter = "peak_rss"},
        {.title = "  floor: bare window with a menu bar, vs bare window",
         .measured = "BareWindowWithMenu", .baseline = "BareWindow"},
        {.title = "  floor: its peak resident memory, vs bare window",
         .measured = "BareWindowWithMenu", .baseline = "BareWindow", .counter = "peak_rss"},
    });
}
