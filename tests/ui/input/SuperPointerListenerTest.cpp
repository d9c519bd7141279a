/*
 * Tests the pointer-exit notice: subscription order, duplicates, removal, an empty notice, and
 * subscribing from several threads during raises. A callback is a method bound to an object, and
 * that pair is its identity, so a freshly bound copy is enough to remove it.
 */
#include "ui/input/SuperPointerListener.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace VadevFramework {
namespace {

using Engine::GameObject;

struct Counter {
    int calls = 0;
    void Exit(GameObject*) { ++calls; }
};

using Exit = SuperPointerListener::ExitNotice::Callback;

TEST(SuperPointerListener, SubscribersAreCalledInOrderOnceEachAndRemovedByIdentity) {
    std::vector<int> order;
    struct Tagged {
        std::vector<int>* order;
        int tag;
        void Exit(GameObject*) { order->push_back(tag); }
    };
    Tagged a{&order, 1};
    Tagged b{&order, 2};
    SuperPointerListener::ExitNotice notice;
    notice.Add(Exit::Bind<&Tagged::Exit>(&a));
    notice.Add(Exit::Bind<&Tagged::Exit>(&b));
    // Adding the same pair again has no effect. The first raise gives 1, 2; after the one removal
    // the second gives just 2.
    notice.Add(Exit::Bind<&Tagged::Exit>(&a));
    notice.Invoke(nullptr);
    notice.Remove(Exit::Bind<&Tagged::Exit>(&a));
    notice.Invoke(nullptr);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 2}));
}

TEST(SuperPointerListener, WithoutSubscribersAnInvokeDoesNothing) {
    // The event is static and shared by the whole process, so subscribers left by other code are
    // dropped first.
    SuperPointerListener::OnPointerExitEvent.Clear();
    EXPECT_FALSE(SuperPointerListener::OnPointerExitEvent.HasSubscribers());
    SuperPointerListener::InvokePointerExit(nullptr);
}

TEST(SuperPointerListener, SubscribingFromOtherThreadsWhileTheMainThreadRaisesLosesNothing) {
    SuperPointerListener::ExitNotice notice;
    Counter steady;
    notice.Add(Exit::Bind<&Counter::Exit>(&steady));
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    // Sized once up front, because the notice keeps pointers to the elements and growth would move
    // them. Thread t owns the slots from t * 500 to t * 500 + 499.
    std::vector<Counter> churn(kThreads * kRounds);
    std::atomic<bool> done{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int r = 0; r < kRounds; ++r) {
                Counter* c = &churn[static_cast<size_t>(t * kRounds + r)];
                notice.Add(Exit::Bind<&Counter::Exit>(c));
                if (r % 2 == 0) notice.Remove(Exit::Bind<&Counter::Exit>(c));
            }
        });
    int raised = 0;
    // A helper thread does the joining so that this thread can go on raising. Callbacks run inside
    // Invoke, which is called here alone, so the plain int counters need no atomics.
    std::thread joiner([&] {
        for (auto& thread : threads) thread.join();
        done = true;
    });
    while (!done) {
        notice.Invoke(nullptr);
        ++raised;
    }
    joiner.join();
    // This raise comes after all the threads have ended, so it reaches every counter still
    // subscribed.
    notice.Invoke(nullptr);
    ++raised;
    EXPECT_EQ(steady.calls, raised);
    int kept = 0;
    for (const Counter& c : churn) kept += c.calls > 0 || false;
    // Every odd round stayed subscribed: each of them saw at least the last raise.
    int stayed = 0;
    for (size_t i = 0; i < churn.size(); ++i)
        if (i % kRounds % 2 == 1) stayed += churn[i].calls >= 1;
    EXPECT_EQ(stayed, kThreads * kRounds / 2);
    // An even round can also be counted if a raise fell between its Add and its Remove.
    EXPECT_GE(kept, stayed);
}

}  // namespace
}  // namespace VadevFramework
