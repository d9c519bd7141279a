/*
 * Checks that work handed over from another thread waits in one queue and runs on the main thread
 * during a frame. The tests call Instance first, enqueue, and then drive the queue by hand with
 * RunFrame. Producer threads are joined before the frame, so the vectors need no lock. The queue
 * is static, which is why the fixture clears it before a test.
 */
#include "platform/threading/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Platform {
namespace {

// What the text receiver below was called with, on which thread (main thread only).
std::vector<std::string> s_Received;
std::vector<std::thread::id> s_ReceivedOn;

// The receiver is passed as a plain function pointer and can capture nothing, so it records into
// the file-level vectors.
void ReceiveText(const std::string& text) {
    s_Received.push_back(text);
    s_ReceivedOn.push_back(std::this_thread::get_id());
}

class MainThreadDispatcherTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        MainThreadDispatcher::Clear();
    }
};

TEST_F(MainThreadDispatcherTest, WorkFromOtherThreadsRunsOnTheMainThreadInArrivalOrder) {
    MainThreadDispatcher::Instance();
    const auto mainThread = std::this_thread::get_id();
    std::vector<int> order;
    std::vector<std::thread::id> ranOn;
    std::thread producer([&] {
        // The work copies i because the loop is over by the time a frame runs it.
        for (int i = 0; i < 100; ++i)
            MainThreadDispatcher::Enqueue([&, i] {
                order.push_back(i);
                ranOn.push_back(std::this_thread::get_id());
            });
    });
    producer.join();
    EXPECT_TRUE(order.empty()) << "nothing runs before a frame";
    Engine::FrameLoop::RunFrame(0.02f);
    ASSERT_EQ(order.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(order[i], i);
    for (auto id : ranOn) EXPECT_EQ(id, mainThread);
}

TEST_F(MainThreadDispatcherTest, WorkQueuedByWorkRunsNextFrameAndFailuresAreContained) {
    NimboTest::LogCapture log;
    MainThreadDispatcher::Instance();
    std::vector<std::string> ran;
    MainThreadDispatcher::Enqueue([&] {
        ran.push_back("first");
        // A frame runs what was queued before it began, so work that queues more work cannot keep
        // a frame from ending.
        MainThreadDispatcher::Enqueue([&] { ran.push_back("queued by first"); });
    });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("work failed"); });
    MainThreadDispatcher::Enqueue([&] { ran.push_back("after failure"); });
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "after failure"}));
    EXPECT_TRUE(log.Contains("work failed"));
    Engine::FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(ran.back(), "queued by first");
}

TEST_F(MainThreadDispatcherTest, TextsAndWorkShareOneArrivalOrderOnTheMainThread) {
    MainThreadDispatcher::Instance();
    // The vectors outlive a test, so they start empty here.
    s_Received.clear();
    s_ReceivedOn.clear();
    std::thread producer([] {
        for (int i = 0; i < 50; ++i) {
            MainThreadDispatcher::EnqueueText(&ReceiveText, "text " + std::to_string(i) + " long enough for the heap");
            MainThreadDispatcher::Enqueue([i] { s_Received.push_back("work " + std::to_string(i)); });
        }
        // A null receiver drops its text without a trace in the order, while the empty text after
        // it is still delivered.
        MainThreadDispatcher::EnqueueText(nullptr, "dropped: no receiver");
        MainThreadDispatcher::EnqueueText(&ReceiveText, "");
    });
    producer.join();
    EXPECT_TRUE(s_Received.empty()) << "nothing runs before a frame";
    Engine::FrameLoop::RunFrame(0.02f);
    std::vector<std::string> expected;
    for (int i = 0; i < 50; ++i) {
        expected.push_back("text " + std::to_string(i) + " long enough for the heap");
        expected.push_back("work " + std::to_string(i));
    }
    expected.emplace_back();
    EXPECT_EQ(s_Received, expected);
    // 50 texts and the empty one make 51; the work items do not record their thread.
    ASSERT_EQ(s_ReceivedOn.size(), 51u);
    for (auto id : s_ReceivedOn) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
}  // namespace Platform
