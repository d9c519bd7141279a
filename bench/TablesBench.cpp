#include <cstdio>

#include "BenchSupport.h"
#include "engine/core/Debug.h"

int main(int argc, char** argv) {
    // The parses log a line each; only the benchmark table is of interest here.
    Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    std::printf(
        "A ratio below is the split baseline's time over the parse's, i.e. the parse rate over the split rate.\n");
    return NimboBench::RunWithRatios(
        argc, argv, {{"BM_TableSplitLines", "BM_TableParseRows"}, {"BM_TableSplitLines", "BM_TableSplitCells"}});
}
