#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace NimboBench {

// Heap allocations made by this program so far (counts every operator new).
std::size_t AllocationCount();

// A console reporter that also remembers each benchmark's time per iteration,
// so a run can print ratios against a baseline measured in the same run.
// Colours follow --benchmark_color (true, false or auto: only on a terminal).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    explicit RatioReporter(bool color);
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints "ratio name / baseline = value", one line each, for each pair
    // whose two halves ran.
    void PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const;

private:
    std::map<std::string, double> m_NanosPerIteration;
};

// Runs the registered benchmarks and prints the ratios. Use as main's body.
int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs);

}  // namespace NimboBench
