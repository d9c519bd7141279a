#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "framework/files/EngineDir.h"
#include "framework/tables/TableModule.h"
#include "shell/app/Program.h"

namespace {

// A headless start of the shell over the shipped assets, run frame after
// frame as fast as possible (as `nimbo --frames N` does) until the start-up
// table read has finished. frames_until_read counts those frames;
// frames_at_60fps is the frame of a 60 Hz run in which the same wall time
// would have ended (1: the first frame).
void BM_StartupTableReadFrames(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Engine::Application::SetStreamingAssetsPath(NIMBO_ASSETS_DIR);
    long frames = 0;
    long framesAt60 = 0;
    for (auto _ : state) {
        Engine::FrameLoop::Reset();
        VadevFramework::TableModule::Reset();
        const Clock::time_point start = Clock::now();
        Nimbo::Program::Main();
        while (!VadevFramework::TableModule::ReadFinished()) {
            Engine::FrameLoop::RunFrame(1.0f / 60);
            ++frames;
        }
        framesAt60 += static_cast<long>(std::chrono::duration<double>(Clock::now() - start).count() * 60) + 1;
    }
    state.counters["frames_until_read"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["frames_at_60fps"] =
        benchmark::Counter(static_cast<double>(framesAt60), benchmark::Counter::kAvgIterations);
    Engine::FrameLoop::Reset();
    VadevFramework::TableModule::Reset();
}
BENCHMARK(BM_StartupTableReadFrames)->Unit(benchmark::kMillisecond);

}  // namespace
