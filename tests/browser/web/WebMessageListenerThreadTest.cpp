/*
 * Floods one web message listener from several threads at once and checks what the model's
 * handlers receive. Worker threads only call Invoke; the main thread runs frames, and the handlers
 * fill plain vectors without a lock, which is sound only because delivery happens inside those
 * frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "browser/web/WebBrowserModel.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace NimboTest {
namespace {

using Nimbo::WebBrowserModel;
using Platform::JavaValue;

class WebMessageListenerThreadTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
    }
    void TearDown() override {
        Platform::MainThreadDispatcher::Clear();
        EngineTest::TearDown();
    }
};

// Web view threads report at once; every report reaches the model on the
// main thread, each thread's in the order it made them, and the stored
// title is the last one taken.
TEST_F(WebMessageListenerThreadTest, ReportsFromManyThreadsArriveWholeAndInOrder) {
    constexpr int kThreads = 6;
    constexpr int kReports = 400;
    WebBrowserModel model;
    // Indexed by thread: the title "3:17" appends 17 to seen[3].
    std::vector<std::vector<int>> seen(kThreads);
    std::vector<int> flags;
    std::string lastTitle;
    model.OnReceivedTitle() = [&](const std::string& title) {
        const std::size_t colon = title.find(':');
        seen.at(static_cast<std::size_t>(std::stoi(title.substr(0, colon))))
            .push_back(std::stoi(title.substr(colon + 1)));
        lastTitle = title;
    };
    model.OnCanGoBack() = [&](bool flag) { flags.push_back(flag ? 1 : 0); };
    auto listener = std::make_shared<WebBrowserModel::WebMessageListener>(&model);

    // Holds the threads back until all are started, so that their reports overlap.
    std::atomic<bool> go = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            while (!go.load()) std::this_thread::yield();
            for (int i = 0; i < kReports; ++i) {
                listener->Invoke("onReceivedTitle", {JavaValue(std::to_string(t) + ":" + std::to_string(i))});
                listener->Invoke("onCanGoBack", {JavaValue(i % 2 == 0)});
            }
        });
    go = true;
    int frames = 0;
    // The cap turns a lost report into a failed size check instead of an endless loop; the full
    // count is 6 * 400 = 2400 titles and as many flags.
    while (frames < 10000) {
        RunFrames(1);
        ++frames;
        std::size_t total = 0;
        for (const auto& list : seen) total += list.size();
        if (total == kThreads * kReports && flags.size() == kThreads * kReports) break;
    }
    for (std::thread& thread : threads) thread.join();
    // One more frame after the join lets a surplus report arrive and spoil the exact counts below.
    RunFrames(1);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kReports)) << "thread " << t;
        // With sizes already equal, this rules out reordering, gaps and duplicates within a
        // thread; order between threads is left open.
        for (int i = 0; i < kReports; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
    EXPECT_EQ(flags.size(), static_cast<std::size_t>(kThreads * kReports));
    EXPECT_EQ(model.CurrentName(), lastTitle);
}

}  // namespace
}  // namespace NimboTest
