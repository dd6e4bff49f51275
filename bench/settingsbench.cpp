// The high-score table's changes on a settings file kept by hand to 10 MB, beside
// the same changes on a file that holds only the game's own keys.
#include "figures.h"
#include "highscoretable.h"
#include "settingsstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Marbellan;

namespace {

// The game's own keys, after a few games.
QByteArray gameKeys()
{
    QByteArray lines = "[Settings]\nTheme=/usr/lib/marbellan/planets.bmp\n";
    for (int k = 1; k <= HighScoreTable::SlotCount; ++k)
        lines += "Name" + QByteArray::number(k) + "=Player " + QByteArray::number(k) + "\nScore"
                 + QByteArray::number(k) + '=' + QByteArray::number(2000 - 100 * k) + '\n';
    return lines;
}

// 151,000 keys added by hand in a section of their own: about 10 MB.
QByteArray bigFile()
{
    QByteArray lines = "[Notes]\n";
    for (int i = 0; i < 151000; ++i)
        lines += "note" + QByteArray::number(i) + "=a line kept by hand, number " + QByteArray::number(i) + " of many\n";
    return lines + '\n' + gameKeys();
}

struct Store
{
    QTemporaryDir root;
    SettingsStore store {root.path()};
    HighScoreTable table {store};

    explicit Store(const QByteArray &content)
    {
        const QString path = store.filePath(QStringLiteral("Marbellan"));
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }
};

// A score that takes slot 5 of the table as gameKeys() left it, each time anew;
// the reset before it also reads the table, as the end of a game does first.
void Insertion(benchmark::State &bench, const QByteArray &content)
{
    Store s(content);
    for (auto _ : bench) {
        bench.PauseTiming();
        s.table.ResetTable();
        bench.ResumeTiming();
        benchmark::DoNotOptimize(s.table.AddHighScore(650));
    }
}

void Reset(benchmark::State &bench, const QByteArray &content)
{
    Store s(content);
    // The window has read the table before its button can be pressed.
    benchmark::DoNotOptimize(s.table.ReadSlot(1));
    for (auto _ : bench)
        benchmark::DoNotOptimize(s.table.ResetTable());
}

void InsertionSmallFile(benchmark::State &bench) { Insertion(bench, gameKeys()); }
void InsertionBigFile(benchmark::State &bench) { Insertion(bench, bigFile()); }
void ResetSmallFile(benchmark::State &bench) { Reset(bench, gameKeys()); }
void ResetBigFile(benchmark::State &bench) { Reset(bench, bigFile()); }

} // namespace

BENCHMARK(InsertionSmallFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertionBigFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetSmallFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetBigFile)->Repetitions(5)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // "Well under a second": at most half of one on the big file.
    return Bench::RunFigures(argc, argv, {
        {.title = "High-score insertion, 10 MB settings file, against a second",
         .measured = "InsertionBigFile", .baselineSeconds = 1.0, .target = 0.5},
        {.title = "  the same against a file of the game's own keys", .measured = "InsertionBigFile",
         .baseline = "InsertionSmallFile"},
        {.title = "Reset Scores, 10 MB settings file, against a second",
         .measured = "ResetBigFile", .baselineSeconds = 1.0, .target = 0.5},
        {.title = "  the same against a file of the game's own keys", .measured = "ResetBigFile",
         .baseline = "ResetSmallFile"},
    });
}
