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

// The Android side with the shell started and one frame run, for as long as a benchmark runs.
class StartedShell {
public:
    StartedShell() : m_Previous(Engine::Debug::SetSink([](Engine::LogType, std::string_view) {})) {
        Engine::FrameLoop::Reset();
        Nimbo::AndroidUtils::Reset();
        Platform::MainThreadDispatcher::Clear();
        m_Side.Start();
        Nimbo::AppEntry::Initialize();
        Engine::FrameLoop::RunFrame(1.0f / 60);
    }
    ~StartedShell() {
        m_Side.Stop();
        Platform::MainThreadDispatcher::Clear();
        Nimbo::AndroidUtils::Reset();
        Engine::FrameLoop::Reset();
        Engine::Debug::SetSink(m_Previous);
    }
    StartedShell(const StartedShell&) = delete;
    StartedShell& operator=(const StartedShell&) = delete;

    // Sends one batch from the Java thread and waits until it is queued on the main thread.
    void HandOverBatch() {
        for (const std::string& text : Texts()) m_Side.SendMessage(text);
        m_Side.WaitIdle();
    }

private:
    Engine::Debug::Sink m_Previous;
    Platform::AndroidSide m_Side;
};

// Messages sent from the Android side's Java thread, queued by the listener
// on the main-thread dispatcher, then parsed and executed in one frame.
void BM_MessagesFromTheJavaThread(benchmark::State& state) {
    StartedShell shell;
    for (auto _ : state) {
        shell.HandOverBatch();
        Engine::FrameLoop::RunFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MessagesFromTheJavaThread)->Unit(benchmark::kMicrosecond);

// Its first half, the hand-off: sent on the Java thread until queued for the
// main thread (the queue is emptied outside the measured time).
void BM_MessagesHandedToTheMainThread(benchmark::State& state) {
    StartedShell shell;
    for (auto _ : state) {
        shell.HandOverBatch();
        state.PauseTiming();
        Platform::MainThreadDispatcher::Clear();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MessagesHandedToTheMainThread)->Unit(benchmark::kMicrosecond);

// Its second half, the main thread's work: the frame that parses and
// executes a queued batch (queued outside the measured time).
void BM_MessagesRunOnTheMainThread(benchmark::State& state) {
    StartedShell shell;
    for (auto _ : state) {
        state.PauseTiming();
        shell.HandOverBatch();
        state.ResumeTiming();
        Engine::FrameLoop::RunFrame(1.0f / 60);
    }
    state.SetItemsProcessed(state.iterations() * kBatch);
}
BENCHMARK(BM_MessagesRunOnTheMainThread)->Unit(benchmark::kMicrosecond);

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
        "A ratio below is the parse baseline's time over the messages' time, i.e. the message rate over the parse "
        "rate: the whole way first, then the hand-off and the main thread's work on their own.\n");
    return NimboBench::RunWithRatios(argc, argv,
                                     {{"BM_ParsingTheSameTexts", "BM_MessagesFromTheJavaThread"},
                                      {"BM_ParsingTheSameTexts", "BM_MessagesHandedToTheMainThread"},
                                      {"BM_ParsingTheSameTexts", "BM_MessagesRunOnTheMainThread"}});
}
