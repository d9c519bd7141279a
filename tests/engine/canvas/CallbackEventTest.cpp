/*
 * Covers a list of listeners that Invoke calls in the order they were added. Listeners come as
 * lambdas, std::function objects, EventAction values or delegates, and removal goes by identity,
 * not by equal code. A listener may change the list while an Invoke runs; the change shows from
 * the next Invoke on.
 */
#include "engine/canvas/CallbackEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine {
namespace {

struct Recorder {
    std::vector<std::string> calls;
    void OnValue(int value) { calls.push_back("method " + std::to_string(value)); }
};

TEST(CallbackEvent, CallsListenersInTheOrderAdded) {
    CallbackEvent<int> event;
    Recorder recorder;
    // The lambdas and the bound method write to the same vector, so it shows the order across both
    // kinds.
    event.AddListener([&](int v) { recorder.calls.push_back("first " + std::to_string(v)); });
    event.AddListener(Delegate<void(int)>::Bind<&Recorder::OnValue>(&recorder));
    event.AddListener([&](int v) { recorder.calls.push_back("last " + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"first 7", "method 7", "last 7"}));
}

TEST(CallbackEvent, RemovesAListenerByItsIdentity) {
    CallbackEvent<int> event;
    Recorder recorder;
    int lambdaCalls = 0;
    // The named action is what RemoveListener needs later; a lambda written in place could not be
    // removed on its own.
    EventAction<int> counted = [&](int) { ++lambdaCalls; };
    event.AddListener(counted);
    event.AddListener(Delegate<void(int)>::Bind<&Recorder::OnValue>(&recorder));

    // A second lambda with the same code is another listener; a delegate made anew is the same one.
    event.RemoveListener([&](int) { ++lambdaCalls; });
    event.RemoveListener(Delegate<void(int)>::Bind<&Recorder::OnValue>(&recorder));
    event.Invoke(1);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_TRUE(recorder.calls.empty());

    event.RemoveListener(counted);
    EXPECT_EQ(event.ListenerCount(), 0);
}

TEST(CallbackEvent, AnInvokeWalksTheListAsItStoodWhenItBegan) {
    CallbackEvent<> event;
    std::vector<std::string> calls;
    EventAction<> second = [&] { calls.push_back("second"); };
    // In the first Invoke this listener removes second and adds another, yet second still runs and
    // the new one waits. In the second Invoke it runs again: the removal finds nothing, and one
    // more listener joins that is not called in that round.
    event.AddListener([&] {
        calls.push_back("first");
        event.RemoveListener(second);
        event.AddListener([&] { calls.push_back("added"); });
    });
    event.AddListener(second);

    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(CallbackEvent, EmptyActionsAreIgnoredAndRemoveAllEmptiesTheList) {
    CallbackEvent<bool> event;
    event.AddListener(EventAction<bool>());
    // Calling an empty std::function throws bad_function_call; the count of 0 shows that it is
    // already dropped when added.
    event.AddListener(std::function<void(bool)>());
    EXPECT_EQ(event.ListenerCount(), 0);
    event.AddListener([](bool) {});
    event.AddListener([](bool) {});
    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0);
    event.Invoke(true);
}

}  // namespace
}  // namespace Engine
