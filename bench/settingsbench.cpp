// The high-score table's changes on settings files kept by hand, one of 10 MB
// whose bulk lies in a section of its own and one of a million keys among the
// game's own (and as many escaped), beside the same changes on a file that holds
// only the game's keys, and the memory a change takes beside the size of the file.
#include "figures.h"
#include "highscoretable.h"
#include "highscorewindow.h"
#include "settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <malloc.h>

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

// 200,000 keys added by hand in a section of their own: about 10 MB.
QByteArray bigFile()
{
    QByteArray lines = "[Notes]\n";
    for (int i = 0; i < 200000; ++i)
        lines += "note" + QByteArray::number(i) + "=a line kept by hand, number " + QByteArray::number(i) + " of many\n";
    return lines + '\n' + gameKeys();
}

// A million keys added by hand after the game's own, in their section: 15 MB.
QByteArray keyHeavyFile()
{
    QByteArray lines = gameKeys();
    lines.reserve(16 * 1000 * 1000);
    for (int i = 0; i < 1000000; ++i)
        lines += 'k' + QByteArray::number(i) + '=' + QByteArray::number(i) + '\n';
    return lines;
}

// The same with every key escaped, as a hand-kept file may spell them: 15 MB.
QByteArray escapedKeyFile()
{
    QByteArray lines = gameKeys();
    lines.reserve(16 * 1000 * 1000);
    for (int i = 0; lines.size() < 15 * 1000 * 1000; ++i)
        lines += "%6B" + QByteArray::number(i) + '=' + QByteArray::number(i) + '\n';
    return lines;
}

// The game's keys with one name kept by hand that is size bytes long.
QByteArray longNameFile(qsizetype size)
{
    return gameKeys() + "Name3=" + QByteArray(size, 'w') + '\n';
}

// A single section header of 15 MB before the game's keys.
QByteArray longHeaderFile()
{
    return '[' + QByteArray(15 * 1000 * 1000, 'h') + "]\nnote=kept by hand\n\n" + gameKeys();
}

struct Store
{
    QTemporaryDir root;
    SettingsStore store {root.path()};
    HighScoreTable table {store};

    explicit Store(const QByteArray &content)
    {
        const QString path = store.filePath();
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

// From nothing to the window shown with its rows read from the file.
void WindowOpen(benchmark::State &bench, const QByteArray &content)
{
    Store s(content);
    for (auto _ : bench) {
        HighScoreWindow window(s.table, nullptr);
        window.show();
        QCoreApplication::processEvents();
    }
}

// From the click on Reset Scores to the rows showing the file as written.
void ResetClick(benchmark::State &bench, const QByteArray &content)
{
    Store s(content);
    HighScoreWindow window(s.table, nullptr);
    for (auto _ : bench)
        window.cmdReset()->click();
}

qint64 statusField(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// How far the resident memory rises above where it was during a name entry, a
// reset and a load of the window's table: the counter PeakBytes.
void PeakMemory(benchmark::State &bench, const QByteArray &content)
{
    Store s(content);
    qint64 growth = 0;
    for (auto _ : bench) {
        malloc_trim(0);
        const qint64 before = statusField("VmRSS:");
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        reset.close();
        const int k = s.table.AddHighScore(650);
        s.table.NameNewEntry(k, QStringLiteral("Ann"));
        s.table.ResetTable();
        benchmark::DoNotOptimize(s.table.ReadTable());
        growth = std::max(growth, statusField("VmHWM:") - before);
    }
    bench.counters["PeakBytes"] = double(growth);
}

// How far the resident memory rises while the window opens with its rows read.
void WindowPeakMemory(benchmark::State &bench, const QByteArray &content)
{
    Store s(content);
    qint64 growth = 0;
    for (auto _ : bench) {
        malloc_trim(0);
        const qint64 before = statusField("VmRSS:");
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        reset.close();
        HighScoreWindow window(s.table, nullptr);
        window.show();
        QCoreApplication::processEvents();
        growth = std::max(growth, statusField("VmHWM:") - before);
    }
    bench.counters["PeakBytes"] = double(growth);
}

// The size of the file, as the counter PeakBytes, for the figure to compare with.
void FileSize(benchmark::State &bench, const QByteArray &content)
{
    for (auto _ : bench)
        benchmark::DoNotOptimize(content.size());
    bench.counters["PeakBytes"] = double(content.size());
}

const QByteArray &big()
{
    static const QByteArray content = bigFile();
    return content;
}

const QByteArray &keyHeavy()
{
    static const QByteArray content = keyHeavyFile();
    return content;
}

const QByteArray &escapedKeys()
{
    static const QByteArray content = escapedKeyFile();
    return content;
}

void InsertionSmallFile(benchmark::State &bench) { Insertion(bench, gameKeys()); }
void InsertionBigFile(benchmark::State &bench) { Insertion(bench, big()); }
void ResetSmallFile(benchmark::State &bench) { Reset(bench, gameKeys()); }
void ResetBigFile(benchmark::State &bench) { Reset(bench, big()); }
void ResetClickBigFile(benchmark::State &bench) { ResetClick(bench, big()); }
void PeakMemoryEmptyStore(benchmark::State &bench) { PeakMemory(bench, QByteArray()); }
void PeakMemoryBigFile(benchmark::State &bench) { PeakMemory(bench, big()); }
void BigFileSize(benchmark::State &bench) { FileSize(bench, big()); }
void InsertionKeyHeavyFile(benchmark::State &bench) { Insertion(bench, keyHeavy()); }
void ResetKeyHeavyFile(benchmark::State &bench) { Reset(bench, keyHeavy()); }
void WindowOpenKeyHeavyFile(benchmark::State &bench) { WindowOpen(bench, keyHeavy()); }
void ResetClickKeyHeavyFile(benchmark::State &bench) { ResetClick(bench, keyHeavy()); }
void PeakMemoryKeyHeavyFile(benchmark::State &bench) { PeakMemory(bench, keyHeavy()); }
void KeyHeavyFileSize(benchmark::State &bench) { FileSize(bench, keyHeavy()); }
void InsertionEscapedKeyFile(benchmark::State &bench) { Insertion(bench, escapedKeys()); }

const QByteArray &longName(qsizetype size)
{
    static QHash<qsizetype, QByteArray> contents;
    if (!contents.contains(size))
        contents.insert(size, longNameFile(size));
    return contents[size];
}

const QByteArray &longHeader()
{
    static const QByteArray content = longHeaderFile();
    return content;
}

void WindowOpenSmallFile(benchmark::State &bench) { WindowOpen(bench, gameKeys()); }
void WindowOpenMegabyteName(benchmark::State &bench) { WindowOpen(bench, longName(1000 * 1000)); }
void WindowOpenLongName(benchmark::State &bench) { WindowOpen(bench, longName(15 * 1000 * 1000)); }
void PeakMemoryLongName(benchmark::State &bench) { PeakMemory(bench, longName(15 * 1000 * 1000)); }
void WindowPeakMemoryLongName(benchmark::State &bench) { WindowPeakMemory(bench, longName(15 * 1000 * 1000)); }
void LongNameFileSize(benchmark::State &bench) { FileSize(bench, longName(15 * 1000 * 1000)); }
void PeakMemoryLongHeader(benchmark::State &bench) { PeakMemory(bench, longHeader()); }
void LongHeaderFileSize(benchmark::State &bench) { FileSize(bench, longHeader()); }

} // namespace

BENCHMARK(InsertionSmallFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(InsertionBigFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetSmallFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetBigFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetClickBigFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryEmptyStore)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryBigFile)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BigFileSize)->Iterations(1)->Repetitions(3);
BENCHMARK(InsertionKeyHeavyFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetKeyHeavyFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenKeyHeavyFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(ResetClickKeyHeavyFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryKeyHeavyFile)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(KeyHeavyFileSize)->Iterations(1)->Repetitions(3);
BENCHMARK(InsertionEscapedKeyFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenSmallFile)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenMegabyteName)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowOpenLongName)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryLongName)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowPeakMemoryLongName)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LongNameFileSize)->Iterations(1)->Repetitions(3);
BENCHMARK(PeakMemoryLongHeader)->Iterations(1)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(LongHeaderFileSize)->Iterations(1)->Repetitions(3);

int main(int argc, char **argv)
{
    // Large buffers come from the system and go back to it when freed, so the
    // resident memory shows what a change holds at once, not what the heap kept.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return Bench::RunFigures(argc, argv, {
        {.title = "High-score insertion, 10 MB settings file, against a second",
         .measured = "InsertionBigFile", .baselineSeconds = 1.0, .target = 0.2},
        {.title = "  the same against a file of the game's own keys", .measured = "InsertionBigFile",
         .baseline = "InsertionSmallFile"},
        {.title = "High-score insertion, the game's own keys, against 10 ms",
         .measured = "InsertionSmallFile", .baselineSeconds = 0.01, .target = 0.5},
        {.title = "Reset Scores, 10 MB settings file, against a second",
         .measured = "ResetBigFile", .baselineSeconds = 1.0, .target = 0.2},
        {.title = "  the same against a file of the game's own keys", .measured = "ResetBigFile",
         .baseline = "ResetSmallFile"},
        {.title = "Reset Scores, the game's own keys, against 10 ms",
         .measured = "ResetSmallFile", .baselineSeconds = 0.01, .target = 0.5},
        {.title = "Reset Scores clicked in the window, 10 MB file, against 0.5 s",
         .measured = "ResetClickBigFile", .baselineSeconds = 0.5, .target = 0.5},
        {.title = "Peak memory of a change, 10 MB file, against the file",
         .measured = "PeakMemoryBigFile", .baseline = "BigFileSize", .target = 3.0, .counter = "PeakBytes"},
        {.title = "  the same on an empty store", .measured = "PeakMemoryEmptyStore", .counter = "PeakBytes"},
        {.title = "High-score insertion, a million keys, against a second",
         .measured = "InsertionKeyHeavyFile", .baselineSeconds = 1.0, .target = 0.2},
        {.title = "  the same against a file of the game's own keys", .measured = "InsertionKeyHeavyFile",
         .baseline = "InsertionSmallFile"},
        {.title = "Reset Scores, a million keys, against a second",
         .measured = "ResetKeyHeavyFile", .baselineSeconds = 1.0, .target = 0.2},
        {.title = "  the same against a file of the game's own keys", .measured = "ResetKeyHeavyFile",
         .baseline = "ResetSmallFile"},
        {.title = "High-score window opened, a million keys, against a second",
         .measured = "WindowOpenKeyHeavyFile", .baselineSeconds = 1.0, .target = 0.3},
        {.title = "Reset Scores clicked, a million keys, against a second",
         .measured = "ResetClickKeyHeavyFile", .baselineSeconds = 1.0, .target = 0.5},
        {.title = "Peak memory of a change, a million keys, against the file",
         .measured = "PeakMemoryKeyHeavyFile", .baseline = "KeyHeavyFileSize", .target = 3.0, .counter = "PeakBytes"},
        {.title = "High-score insertion, 15 MB of escaped keys, against a second",
         .measured = "InsertionEscapedKeyFile", .baselineSeconds = 1.0, .target = 0.2},
        {.title = "High-score window opened, a name of 1 MB, against a second",
         .measured = "WindowOpenMegabyteName", .baselineSeconds = 1.0, .target = 0.3},
        {.title = "High-score window opened, a name of 15 MB, against a second",
         .measured = "WindowOpenLongName", .baselineSeconds = 1.0, .target = 0.3},
        {.title = "  the same against a file of the game's own keys", .measured = "WindowOpenLongName",
         .baseline = "WindowOpenSmallFile"},
        {.title = "Peak memory of a change, a name of 15 MB, against the file",
         .measured = "PeakMemoryLongName", .baseline = "LongNameFileSize", .target = 3.0, .counter = "PeakBytes"},
        // The file's bytes and the name's UTF-16 text, held at once while it is read: 3 times at least.
        {.title = "Peak memory of the window opened, a name of 15 MB, against the file",
         .measured = "WindowPeakMemoryLongName", .baseline = "LongNameFileSize", .counter = "PeakBytes"},
        {.title = "Peak memory of a change, a section header of 15 MB, against the file",
         .measured = "PeakMemoryLongHeader", .baseline = "LongHeaderFileSize", .target = 3.0, .counter = "PeakBytes"},
    });
}
