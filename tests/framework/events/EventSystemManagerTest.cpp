/*
 * Checks the event bus: which registrations it accepts, whom a send calls and in what order, and
 * what happens when listeners change the bus while a send is running. Recorders write their names
 * into one shared list, so a test compares whole call sequences rather than counts. ThreeListeners
 * supplies a fresh bus for most cases, and an action hooked to a recorder makes the change in the
 * middle of the send.
 */
#include "framework/events/EventSystemManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/events/ids/AndroidEventID.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::ObjectArray;
using Calls = std::vector<std::string>;

// The tests also use kId + 1 as an id that nobody has registered.
constexpr int kId = 424242;

// A listener that logs its name and the array it was handed, then runs its
// action, if any (a copy, so the action may replace itself).
struct Recorder {
    std::string name;
    Calls* calls;
    std::function<void()> action;
    // Addresses only, to tell whether the same array was handed over. An array passed as a
    // temporary is gone after its send, so its pointer must not be followed.
    std::vector<const ObjectArray*> params;

    void Handle(int, const ObjectArray& param) {
        calls->push_back(name);
        params.push_back(&param);
        if (auto run = action) run();
    }
    OnEvent Listener() { return OnEvent::Bind<&Recorder::Handle>(this); }
};

// A bus of its own with recorders A, B, C registered on kId, in that order,
// and D ready to be added.
struct ThreeListeners {
    ThreeListeners() {
        for (Recorder* r : {&a, &b, &c}) bus.Register(kId, r->Listener());
    }
    void Remove(Recorder& r) { bus.UnRegister(kId, r.Listener()); }
    Calls SendAndTakeCalls() {
        // Starts from an empty list, so the result holds the calls of this one send, nested sends
        // included.
        calls.clear();
        bus.Send(kId);
        return calls;
    }

    EventSystemManager bus;
    Calls calls;
    // The recorders point at the calls member and the bus holds the recorders' addresses, so a
    // ThreeListeners must not be copied or moved.
    Recorder a{"A", &calls, {}, {}}, b{"B", &calls, {}, {}}, c{"C", &calls, {}, {}}, d{"D", &calls, {}, {}};
};

TEST(EventSystemManager, DuplicateIsRefusedWithTheKeyTextAndCalledOnce) {
    ThreeListeners t;
    NimboTest::LogCapture log;

    EXPECT_TRUE(t.bus.Register(AndroidEventID::HomeBtnDown, t.a.Listener()));
    EXPECT_FALSE(t.bus.Register(AndroidEventID::HomeBtnDown, t.a.Listener()));
    // This id has no enum name, so the warning falls back to the number 424242.
    EXPECT_FALSE(t.bus.Register(kId, t.a.Listener()));
    EXPECT_TRUE(t.bus.Register(AndroidEventID::HomeBtnDown, t.b.Listener()))
        << "the same method of another object is another listener";

    EXPECT_FALSE(t.bus.Register(kId, OnEvent())) << "an empty listener would crash the send";

    EXPECT_EQ(log.Texts(Engine::LogType::Warning),
              (Calls{"Already Register Same Event:HomeBtnDown", "Already Register Same Event:424242"}));
    // The one error comes from the empty listener; duplicates only give warnings.
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 1u);
    t.bus.Send(AndroidEventID::HomeBtnDown);
    EXPECT_EQ(t.calls, (Calls{"A", "B"}));
}

TEST(EventSystemManager, EnumAndIntKeysMeet) {
    ThreeListeners t;
    t.bus.Register(AndroidEventID::HomeBtnDown, t.a.Listener());
    t.bus.Register(2000002, t.b.Listener());

    EXPECT_TRUE(t.bus.Send(2000001));
    EXPECT_TRUE(t.bus.Send(AndroidEventID::GetAppListSuccess));
    // Removes by number what was registered by enum. The send after it therefore adds no second
    // "A".
    t.bus.UnRegister(2000001, t.a.Listener());
    t.bus.Send(AndroidEventID::HomeBtnDown);
    EXPECT_EQ(t.calls, (Calls{"A", "B"}));
}

// Each case says what A, B and C do during their call in the first send;
// the second send shows what stayed registered.
TEST(EventSystemManager, WalkFollowsTheLiveList) {
    struct Case {
        std::string what;
        std::function<void(ThreeListeners&)> arrange;
        Calls firstSend;
        Calls secondSend;
    };
    // In each case the walk must honour changes made behind and ahead of it: a listener removed
    // before its turn is skipped, one appended is still reached, and the others are neither
    // skipped nor called twice.
    const std::vector<Case> cases = {
        {"nothing", [](ThreeListeners&) {}, {"A", "B", "C"}, {"A", "B", "C"}},
        {"B removes itself",
         [](ThreeListeners& t) { t.b.action = [&t] { t.Remove(t.b); }; },
         {"A", "B", "C"},
         {"A", "C"}},
        {"A removes C", [](ThreeListeners& t) { t.a.action = [&t] { t.Remove(t.c); }; }, {"A", "B"}, {"A", "B"}},
        {"A removes itself and B",
         [](ThreeListeners& t) {
             // Two entries go while the walk stands on the first; C must still be called although
             // everything before it has been removed.
             t.a.action = [&t] {
                 t.Remove(t.a);
                 t.Remove(t.b);
             };
         },
         {"A", "C"},
         {"C"}},
        {"C adds D",
         [](ThreeListeners& t) {
             // D joins at the end before the walk has finished, so the same send reaches it.
             // Clearing the action keeps the second send from registering D again.
             t.c.action = [&t] {
                 t.bus.Register(kId, t.d.Listener());
                 t.c.action = nullptr;
             };
         },
         {"A", "B", "C", "D"},
         {"A", "B", "C", "D"}},
        {"A removes B and adds it again at the end",
         [](ThreeListeners& t) {
             t.a.action = [&t] {
                 t.Remove(t.b);
                 // Accepted although the send is still running: the entry just removed must not
                 // count as a duplicate. B's old place is skipped and its new one comes after C.
                 EXPECT_TRUE(t.bus.Register(kId, t.b.Listener()));
                 t.a.action = nullptr;
             };
         },
         {"A", "C", "B"},
         {"A", "C", "B"}},
        {"A sends again and B removes itself in the inner send",
         [](ThreeListeners& t) {
             t.a.action = [&t] {
                 // Cleared before the inner send, which would otherwise call A and start another
                 // send without end.
                 t.a.action = nullptr;
                 t.bus.Send(kId);
             };
             // The inner send calls A, B and C, and B goes. The outer walk, still standing on A,
             // then finds only C, which gives A, A, B, C, C.
             t.b.action = [&t] { t.Remove(t.b); };
         },
         {"A", "A", "B", "C", "C"},
         {"A", "C"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        ThreeListeners t;
        test.arrange(t);
        EXPECT_EQ(t.SendAndTakeCalls(), test.firstSend);
        EXPECT_EQ(t.SendAndTakeCalls(), test.secondSend);
    }
}

TEST(EventSystemManager, SendResultTellsWhetherTheIdHasAnEntry) {
    ThreeListeners t;
    EXPECT_FALSE(t.bus.Send(kId + 1));
    EXPECT_FALSE(t.bus.Send(kId + 1, ObjectArray{1}));

    for (Recorder* r : {&t.a, &t.b, &t.c}) t.Remove(*r);
    // D was never registered, so removing it has no effect.
    t.Remove(t.d);
    t.bus.UnRegister(kId + 1, t.a.Listener());
    // The id keeps its entry after its last listener has gone, so the result is true although
    // nobody is called.
    EXPECT_TRUE(t.bus.Send(kId));
    EXPECT_TRUE(t.calls.empty());
    EXPECT_FALSE(t.bus.Send(kId + 1)) << "unregistering made no entry";
}

TEST(EventSystemManager, SendHandsOverTheSharedEmptyArrayOrTheGivenOne) {
    ThreeListeners t;
    t.bus.Send(kId);
    t.bus.Send(kId);
    ObjectArray param{true, 2};
    t.bus.Send(kId, param);

    const ObjectArray* empty = t.a.params[0];
    EXPECT_TRUE(empty->empty());
    for (Recorder* r : {&t.a, &t.b, &t.c}) {
        // Comparing addresses shows that the given array reaches each listener itself and not as a
        // copy.
        EXPECT_EQ(r->params, (std::vector<const ObjectArray*>{empty, empty, &param}));
    }
    ThreeListeners other;
    other.bus.Send(kId);
    EXPECT_EQ(other.a.params[0], empty) << "one array for every bus";
}

TEST(EventSystemManager, OnCacheResetForgetsEveryRegistration) {
    ThreeListeners t;
    t.bus.Register(AndroidEventID::HomeBtnDown, t.a.Listener());
    t.bus.OnCacheReset();

    EXPECT_FALSE(t.bus.Send(kId));
    EXPECT_FALSE(t.bus.Send(AndroidEventID::HomeBtnDown));
    // Accepted because the reset also forgot C's first registration; otherwise this would be
    // refused as a duplicate.
    EXPECT_TRUE(t.bus.Register(kId, t.c.Listener()));
    EXPECT_TRUE(t.bus.Send(kId));
    EXPECT_EQ(t.calls, (Calls{"C"}));
}

TEST(EventSystemManager, OnCacheResetDuringASendStopsItSafely) {
    ThreeListeners t;
    // A empties the bus and then makes a new entry under the same id while the send on that id is
    // still walking. The send must follow neither B and C nor the new D.
    t.a.action = [&t] {
        t.bus.OnCacheReset();
        t.bus.Register(kId, t.d.Listener());
    };
    EXPECT_TRUE(t.bus.Send(kId));
    EXPECT_EQ(t.calls, (Calls{"A"})) << "cleared listeners are not called; the new entry is not this send's";

    t.a.action = nullptr;
    EXPECT_EQ(t.SendAndTakeCalls(), (Calls{"D"}));
}

TEST(EventSystemManager, ThrowingListenerEndsTheSendAndLeavesTheBusConsistent) {
    ThreeListeners t;
    // The exception leaves the send with two removals pending, one of them behind the walk. The
    // next send must still call C alone.
    t.b.action = [&t] {
        t.Remove(t.b);
        t.Remove(t.a);
        throw std::runtime_error("listener failed");
    };
    EXPECT_THROW(t.bus.Send(kId), std::runtime_error);
    EXPECT_EQ(t.calls, (Calls{"A", "B"}));

    EXPECT_EQ(t.SendAndTakeCalls(), (Calls{"C"}));
    EXPECT_TRUE(t.bus.Register(kId, t.a.Listener())) << "a removed listener is gone, not still counted";
    t.Remove(t.c);
    EXPECT_EQ(t.SendAndTakeCalls(), (Calls{"A"}));
}

// Removals in every position among many listeners, with the list shed of
// removed ones between them: the rest keep their order, each removal takes
// exactly its listener, and duplicates are still refused.
TEST(EventSystemManager, ManyRemovalsKeepOrderAndIdentity) {
    EventSystemManager bus;
    Calls calls;
    // A deque leaves existing elements in place when it grows. The bus keeps their addresses,
    // which a growing vector would invalidate.
    std::deque<Recorder> recorders;
    for (int i = 0; i < 10; ++i) {
        recorders.push_back({std::to_string(i), &calls, {}, {}});
        bus.Register(kId, recorders.back().Listener());
    }
    auto sendAndTake = [&] {
        calls.clear();
        bus.Send(kId);
        return calls;
    };
    // Takes out the front, the middle and neighbouring entries in mixed order; 3, 5, 6 and 9
    // remain.
    for (int i : {1, 4, 0, 7, 8, 2}) bus.UnRegister(kId, recorders[static_cast<size_t>(i)].Listener());
    EXPECT_EQ(sendAndTake(), (Calls{"3", "5", "6", "9"}));

    EXPECT_FALSE(bus.Register(kId, recorders[6].Listener()));
    // 4 was removed and may return, but at the end. With 9 and 3 then taken out, the order is 5,
    // 6, 4.
    EXPECT_TRUE(bus.Register(kId, recorders[4].Listener()));
    bus.UnRegister(kId, recorders[9].Listener());
    bus.UnRegister(kId, recorders[3].Listener());
    EXPECT_EQ(sendAndTake(), (Calls{"5", "6", "4"}));

    for (int i : {5, 6, 4}) bus.UnRegister(kId, recorders[static_cast<size_t>(i)].Listener());
    EXPECT_EQ(sendAndTake(), Calls{});
    EXPECT_TRUE(bus.Register(kId, recorders[9].Listener()));
    EXPECT_EQ(sendAndTake(), (Calls{"9"}));
}

}  // namespace
}  // namespace VadevFramework
