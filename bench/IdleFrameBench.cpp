#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "engine/core/FrameLoop.h"
#include "shell/app/Program.h"

namespace {

// A frame of the started shell with nothing but the engine-event pump.
void BM_IdleFrame(benchmark::State& state) {
    Engine::FrameLoop::Reset();
    Nimbo::Program::Main();
    for (int i = 0; i < 10; ++i) Engine::FrameLoop::RunFrame(1.0f / 60);
    std::size_t before = NimboBench::AllocationCount();
    for (auto _ : state) Engine::FrameLoop::RunFrame(1.0f / 60);
    state.counters["allocs_per_frame"] =
        static_cast<double>(NimboBench::AllocationCount() - before) / static_cast<double>(state.iterations());
    Engine::FrameLoop::Reset();
}
BENCHMARK(BM_IdleFrame);

}  // namespace
