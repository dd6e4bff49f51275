#pragma once

#include <string>
#include <vector>

namespace Marbellan::Bench {

// One line of the verdict: a measured benchmark against its baseline, or against
// a fixed time when baseline is empty. With no target the ratio is only reported.
struct Figure
{
    std::string title{};
    std::string measured{};  // benchmark name
    std::string baseline{};  // benchmark name, or empty
    double baselineSeconds = 0;
    double target = 0;       // the ratio must not exceed it; 0: report only
    std::string counter{};   // compare this counter instead of the time
};

// Runs the registered benchmarks (median of their repetitions), then prints one
// line per figure, starting with "| ". Returns 1 when any target is missed.
int RunFigures(int argc, char **argv, const std::vector<Figure> &figures);

} // namespace Marbellan::Bench
