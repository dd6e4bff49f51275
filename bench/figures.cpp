/*
 * Runs the registered benchmarks through a reporter that also stores the median of each, then
 * turns the figures into printed lines and an exit code. Benchmarks and figures meet only by name:
 * the reporter files its medians under the function name, and the figure loop looks them up there
 * once the run is over. Times are held in seconds throughout, so a fixed baseline and a measured
 * one are interchangeable.
 */
#include "figures.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace Marbellan::Bench {

namespace {

struct Median
{
    double seconds = 0;
    std::map<std::string, double> counters;
};

// Shows the usual console report and keeps each benchmark's median.
class MedianReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // Aggregate runs arrive only for repeated benchmarks, so one run without repetitions
            // leaves no median here.
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            // The function name lacks suffixes such as "/repeats:9", so a figure can name the bare
            // function.
            Median &median = medians[run.run_name.function_name];
            // The adjusted time is in the benchmark's own unit; dividing by units per second
            // undoes that: 200 ms / 1000 = 0.2 s.
            median.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto &[name, counter] : run.counters)
                median.counters[name] = counter.value;
        }
    }

    std::map<std::string, Median> medians;
};

// Every counter is printed as a byte count; times pick their unit by size, so 0.0005 s gives
// "500.00 us".
std::string describe(double value, bool isTime)
{
    char text[32];
    if (!isTime)
        std::snprintf(text, sizeof text, "%.1f MiB", value / (1024.0 * 1024.0));
    else if (value >= 1e-3)
        std::snprintf(text, sizeof text, "%.2f ms", value * 1e3);
    else if (value >= 1e-6)
        std::snprintf(text, sizeof text, "%.2f us", value * 1e6);
    else
        std::snprintf(text, sizeof text, "%.1f ns", value * 1e9);
    return text;
}

// Called for the measured side and the baseline alike, so both use the same quantity. A counter
// the benchmark never set counts as 0.
double valueOf(const Median &median, const Figure &figure)
{
    if (figure.counter.empty())
        return median.seconds;
    const auto found = median.counters.find(figure.counter);
    return found == median.counters.end() ? 0 : found->second;
}

} // namespace

int RunFigures(int argc, char **argv, const std::vector<Figure> &figures)
{
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows from argv, so whatever remains is unknown. The
    // code 2 stays distinct from 1, a missed target.
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool allHold = true;
    std::printf("\n");
    for (const Figure &figure : figures) {
        const auto measured = reporter.medians.find(figure.measured);
        if (measured == reporter.medians.end())
            continue; // filtered out
        const bool isTime = figure.counter.empty();
        const double value = valueOf(measured->second, figure);
        if (figure.baseline.empty() && figure.baselineSeconds == 0) {
            std::printf("| %-58s %12s\n", figure.title.c_str(), describe(value, isTime).c_str());
            continue;
        }
        double base = figure.baselineSeconds;
        if (!figure.baseline.empty()) {
            const auto baseline = reporter.medians.find(figure.baseline);
            if (baseline == reporter.medians.end())
                continue;
            base = valueOf(baseline->second, figure);
        }
        // A base of 0 gives ratio 0 instead of a division by zero, and the check below then counts
        // the target as missed. Example: 0.15 s against 1.0 s is 0.15, which holds for a target of
        // 0.2.
        const double ratio = base > 0 ? value / base : 0;
        std::string verdict;
        if (figure.target > 0) {
            const bool holds = base > 0 && ratio <= figure.target;
            allHold = allHold && holds;
            char text[48];
            std::snprintf(text, sizeof text, "target <= %.2f  %s", figure.target, holds ? "holds" : "MISSED");
            verdict = text;
        }
        std::printf("| %-58s %12s vs %12s  ratio %6.2f  %s\n", figure.title.c_str(),
                    describe(value, isTime).c_str(), describe(base, isTime).c_str(), ratio, verdict.c_str());
    }
    std::fflush(stdout);
    return allHold ? 0 : 1;
}

} // namespace Marbellan::Bench
