/*
 * Measures the cost of posting many timers and of firing them together, and checks the order in
 * which they fire. Each iteration resets the frame loop, posts one callback per prepared delay,
 * then runs a single frame long enough for all of them. The callbacks append their own delays to a
 * shared list, from which order and completeness are read afterwards.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "framework/tasks/Timer.h"

namespace {

using Clock = std::chrono::steady_clock;
using VadevFramework::Timer;

// Posts N timers with random delays, then fires them all in one frame.
// Prints nanoseconds per post and per firing, and how many fired out of due order.
void BM_Timers(benchmark::State& state) {
    const auto count = static_cast<size_t>(state.range(0));
    // A fixed seed gives the same delays on each run, so results can be compared.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> delays(0, 20);
    std::vector<float> delay(count);
    for (float& d : delay) d = delays(random);
    std::vector<float> fired;
    fired.reserve(count);
    double postNanos = 0, fireNanos = 0, outOfOrder = 0;
    for (auto _ : state) {
        Engine::FrameLoop::Reset();
        Timer& timer = Timer::Instance();
        fired.clear();
        auto start = Clock::now();
        for (size_t i = 0; i < count; ++i)
            timer.Post2Scale([&fired, d = delay[i]](int) { fired.push_back(d); }, delay[i]);
        auto posted = Clock::now();
        // The step of 30 exceeds the longest delay of 20, so every timer is due in this frame.
        Engine::FrameLoop::RunFrame(30);
        auto done = Clock::now();
        postNanos += std::chrono::duration<double, std::nano>(posted - start).count();
        fireNanos += std::chrono::duration<double, std::nano>(done - posted).count();
        // Compares neighbours only: firings of 3, 1, 2 count as one, and equal delays count as
        // none.
        for (size_t i = 1; i < fired.size(); ++i) outOfOrder += fired[i] < fired[i - 1] ? 1 : 0;
        if (fired.size() != count) state.SkipWithError("not every timer fired");
    }
    const double n = static_cast<double>(count) * static_cast<double>(state.iterations());
    state.counters["ns_per_post"] = postNanos / n;
    state.counters["ns_per_fire"] = fireNanos / n;
    state.counters["out_of_order"] = outOfOrder;
    Engine::FrameLoop::Reset();
}
BENCHMARK(BM_Timers)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
