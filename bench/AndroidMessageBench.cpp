#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "platform/android/AndroidSide.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/app/AppEntry.h"
#include "shell/message/INativeMessage.h"

namespace {

constexpr int kBatch = 1000;

// The texts of one batch: a trivial message, one event on the bus without listeners.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts(kBatch, R"({"type":"BRIGHTNESS_CHANGE"})");
    return texts;
}

// Messages sent from the Android side's Java thread, queued by the listener
// on the main-thread dispatcher, then parsed and executed in one frame.
void BM_MessagesFromTheJavaThread(benchmark::State& state) {
    auto previous = Engine::Debug::SetSink([](Engine::LogType, std::string_view) {});
    Engine::FrameLoop::Reset();
    Nimbo::AndroidUtils::Reset();
    Platform::MainThreadDispatcher::Clear();
    Platform::AndroidSide side;
    side.Start();
    Nimbo::AppEntry::Initialize();
    Engine::FrameLoop::RunFrame(1.0f / 60);
    for (auto _ : state) {
        for (const std::string& text : Texts()) side.SendMessage(text);
        side.WaitIdle();
        Engine::FrameLoop::RunFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
    side.Stop();
    Nimbo::AndroidUtils::Reset();
    Engine::FrameLoop::Reset();
    Engine::Debug::SetSink(previous);
}
BENCHMARK(BM_MessagesFromTheJavaThread)->Unit(benchmark::kMicrosecond);

// The baseline: parsing the same texts alone.
void BM_ParsingTheSameTexts(benchmark::State& state) {
    for (auto _ : state)
        for (const std::string& text : Texts()) benchmark::DoNotOptimize(Nimbo::MessageJson::parse(text));
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_ParsingTheSameTexts)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::printf(
        "The ratio below is the parse baseline's time over the messages' time, i.e. the message rate over the parse "
        "rate.\n");
    return NimboBench::RunWithRatios(argc, argv, {{"BM_ParsingTheSameTexts", "BM_MessagesFromTheJavaThread"}});
}
