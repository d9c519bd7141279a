#include <benchmark/benchmark.h>

#include <vector>

#include "BenchSupport.h"
#include "framework/events/EventSystemManager.h"

namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;

constexpr int kKey = 424242;

struct Listener {
    int hits = 0;
    void OnEvent(int, const Engine::ObjectArray&) { benchmark::DoNotOptimize(++hits); }
};

void BM_BusSendThreeListeners(benchmark::State& state) {
    auto& bus = EventSystemManager::Instance();
    Listener listeners[3];
    for (auto& l : listeners) bus.Register(kKey, OnEvent::Bind<&Listener::OnEvent>(&l));
    std::size_t before = NimboBench::AllocationCount();
    for (auto _ : state) bus.Send(kKey);
    state.counters["allocs_per_send"] =
        static_cast<double>(NimboBench::AllocationCount() - before) / static_cast<double>(state.iterations());
    for (auto& l : listeners) bus.UnRegister(kKey, OnEvent::Bind<&Listener::OnEvent>(&l));
}
BENCHMARK(BM_BusSendThreeListeners);

// The baseline: the same three callbacks called from a plain loop.
void BM_PlainLoopThreeCallbacks(benchmark::State& state) {
    Listener listeners[3];
    std::vector<OnEvent> callbacks;
    for (auto& l : listeners) callbacks.push_back(OnEvent::Bind<&Listener::OnEvent>(&l));
    const Engine::ObjectArray empty;
    for (auto _ : state) {
        for (const auto& callback : callbacks) callback(kKey, empty);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PlainLoopThreeCallbacks);

// Registering and unregistering n listeners of one id, in the order screens
// do (the first registered goes first): the cost per listener stays flat as n
// grows (listener_time is per listener).
void BM_BusRegisterUnRegister(benchmark::State& state) {
    auto& bus = EventSystemManager::Instance();
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        for (auto& l : listeners) bus.Register(kKey, OnEvent::Bind<&Listener::OnEvent>(&l));
        for (auto& l : listeners) bus.UnRegister(kKey, OnEvent::Bind<&Listener::OnEvent>(&l));
    }
    state.counters["listener_time"] =
        benchmark::Counter(static_cast<double>(state.range(0)),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BusRegisterUnRegister)->Arg(1)->Arg(1000);

}  // namespace
