#include "BenchSupport.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string_view>

#include <unistd.h>

namespace {
std::atomic<std::size_t> s_Allocations{0};
}

void* operator new(std::size_t size) {
    s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace NimboBench {
namespace {

// The --benchmark_color setting among the arguments (the library keeps its
// own flags to itself); "auto" or none colours only a terminal.
bool ColorFromArguments(int argc, char** argv) {
    constexpr std::string_view kFlag = "--benchmark_color=";
    std::string_view value = "auto";
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with(kFlag)) value = argument.substr(kFlag.size());
    }
    if (value == "false" || value == "no" || value == "0" || value == "off") return false;
    if (value == "true" || value == "yes" || value == "1" || value == "on") return true;
    return isatty(STDOUT_FILENO) != 0;
}

}  // namespace

RatioReporter::RatioReporter(bool color) : ConsoleReporter(color ? OO_ColorTabular : OO_Tabular) {}

std::size_t AllocationCount() { return s_Allocations.load(std::memory_order_relaxed); }

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs)
        if (run.iterations > 0) m_NanosPerIteration[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::PrintRatios(const std::vector<std::pair<std::string, std::string>>& pairs) const {
    for (const auto& [measured, baseline] : pairs) {
        auto m = m_NanosPerIteration.find(measured);
        auto b = m_NanosPerIteration.find(baseline);
        if (m == m_NanosPerIteration.end() || b == m_NanosPerIteration.end() || b->second <= 0) continue;
        char value[32];
        std::snprintf(value, sizeof value, "%.2f", m->second / b->second);
        GetOutputStream() << "ratio " << measured << " / " << baseline << " = " << value << '\n';
    }
}

int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
    bool color = ColorFromArguments(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter(color);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios(pairs);
    reporter.GetOutputStream().flush();
    benchmark::Shutdown();
    return 0;
}

}  // namespace NimboBench
