/*
 * Pins down when lifecycle hooks run and how long coroutines live. Recording components write each
 * hook to a shared journal, Frame adds a bar before each frame, and the scenarios compare the
 * whole journal with an expected string, so both the order and the absence of hooks are checked.
 * The coroutine tests count steps in a local variable instead. Table-driven tests reset the frame
 * loop between cases, because the cases reuse object names and share the journal.
 */
#include "engine/core/MonoBehaviour.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "support/HookRecorder.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using NimboTest::HookRecorder;

class MonoBehaviourTest : public NimboTest::RecordingTest {
protected:
    // One fixed step a frame.
    static void Frame() {
        // The bar is noted before the frame runs, so in an expected string the hooks after it ran
        // inside that frame and the hooks before it ran from direct calls.
        HookRecorder::Note("|");
        FrameLoop::RunFrame(0.02f);
    }
    // The parent and the active switch are set before the component is added. In the other order
    // the recorder would wake on an active object, and the scenarios that start inactive would
    // record Awake and OnEnable too early.
    static HookRecorder* Recorded(const char* name, GameObject* parent = nullptr, bool active = true) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform());
        object->SetActive(active);
        return object->AddComponent<HookRecorder>();
    }
};

TEST_F(MonoBehaviourTest, HooksRunInLifecycleOrder) {
    struct Scenario {
        const char* name;
        std::function<void()> run;
        const char* expected;
    };
    const Scenario scenarios[] = {
        {"created active",
         [] {
             Recorded("A");
             Frame();
             Frame();
         },
         "A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update A.LateUpdate | A.FixedUpdate A.Update A.LateUpdate"},
        {"created inactive, then activated",
         [] {
             GameObject* a = Recorded("A", nullptr, false)->gameObject();
             // This frame leaves only its bar in the journal: a component on an object that has
             // not been active gets no hooks at all.
             Frame();
             a->SetActive(true);
             Frame();
         },
         "| A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update A.LateUpdate"},
        {"under an inactive parent, then the parent activated",
         [] {
             GameObject* p = GameObject::Create("P");
             p->SetActive(false);
             // C's own switch is on; only the parent holds it back, so activating P must wake it.
             Recorded("C", p);
             HookRecorder::Note("activate");
             p->SetActive(true);
         },
         "activate C.Awake C.OnEnable"},
        {"disabled before its first frame, then enabled",
         [] {
             HookRecorder* a = Recorded("A");
             // Start waits for the first frame in which the component is enabled, so the frame in
             // between records nothing and Start appears after the second bar.
             a->SetEnabled(false);
             Frame();
             a->SetEnabled(true);
             Frame();
         },
         "A.Awake A.OnEnable A.OnDisable | A.OnEnable | A.Start A.FixedUpdate A.Update A.LateUpdate"},
        {"disabled while inactive wakes without OnEnable",
         [] {
             HookRecorder* a = Recorded("A", nullptr, false);
             // Awake follows the object's activity alone, while OnEnable also needs the
             // component's own switch.
             a->SetEnabled(false);
             a->gameObject()->SetActive(true);
         },
         "A.Awake"},
        {"parent deactivated and activated again",
         [] {
             GameObject* p = GameObject::Create("P");
             Recorded("C", p);
             p->SetActive(false);
             Frame();
             // Waking happens once: coming back brings OnEnable but no second Awake.
             p->SetActive(true);
         },
         "C.Awake C.OnEnable C.OnDisable | C.OnEnable"},
        {"moved under an inactive parent",
         [] {
             GameObject* p = GameObject::Create("P");
             p->SetActive(false);
             // Changing the parent alone can change the activity, so OnDisable runs without any
             // SetActive on C.
             Recorded("C")->transform()->SetParent(p->transform());
         },
         "C.Awake C.OnEnable C.OnDisable"},
        {"parent destroyed with its child",
         [] {
             HookRecorder* p = Recorded("P");
             Recorded("C", p->gameObject());
             // Every OnDisable comes before the first OnDestroy, parent before child in both
             // passes. The closing bar shows that the next frame adds no further hooks.
             Object::Destroy(p->gameObject());
             Frame();
         },
         "P.Awake P.OnEnable C.Awake C.OnEnable P.OnDisable C.OnDisable P.OnDestroy C.OnDestroy |"},
        {"component destroyed alone",
         [] {
             HookRecorder* a = Recorded("A");
             Object::Destroy(a);
             HookRecorder::Note(a->gameObject()->IsAlive() ? "object-alive" : "object-gone");
         },
         "A.Awake A.OnEnable A.OnDisable A.OnDestroy object-alive"},
        {"destroyed before waking", [] { Object::Destroy(Recorded("A", nullptr, false)->gameObject()); }, ""},
        {"destroyed mid-frame by an earlier component",
         [] {
             HookRecorder* a = Recorded("A");
             HookRecorder* b = Recorded("B");
             // Runs inside A's Update, when B has already had Start and FixedUpdate. B gets its
             // teardown hooks at once and neither Update nor LateUpdate in this frame.
             a->nextUpdate = [b] { Object::Destroy(b->gameObject()); };
             Frame();
         },
         "A.Awake A.OnEnable B.Awake B.OnEnable | A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update "
         "B.OnDisable B.OnDestroy A.LateUpdate"},
        {"added during Update starts on the next frame",
         [] {
             // C wakes in the middle of A's Update but gets no LateUpdate in that frame; its Start
             // opens the next one, ahead of FixedUpdate.
             Recorded("A")->nextUpdate = [] { Recorded("C"); };
             Frame();
             Frame();
         },
         "A.Awake A.OnEnable | A.Start A.FixedUpdate A.Update C.Awake C.OnEnable A.LateUpdate | C.Start "
         "A.FixedUpdate C.FixedUpdate A.Update C.Update A.LateUpdate C.LateUpdate"},
    };
    for (const auto& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // The reset comes before the clear, so whatever the reset might record does not leak into
        // the next scenario's journal.
        FrameLoop::Reset();
        HookRecorder::Clear();
        scenario.run();
        EXPECT_EQ(HookRecorder::Take(), scenario.expected);
    }
}

// Counts before it yields, so ticks equals the number of steps taken, including the first. It
// keeps a reference to the caller's variable, which must outlive the routine.
Routine Tick(int& ticks) {
    for (;;) {
        ++ticks;
        co_yield nullptr;
    }
}

TEST_F(MonoBehaviourTest, RoutinesEndWithTheObjectsActivityNotTheComponentsSwitch) {
    struct Case {
        const char* name;
        std::function<void(HookRecorder&)> act;
        bool keepsRunning;
    };
    const Case cases[] = {
        {"component disabled", [](HookRecorder& host) { host.SetEnabled(false); }, true},
        {"object deactivated", [](HookRecorder& host) { host.gameObject()->SetActive(false); }, false},
        {"parent deactivated", [](HookRecorder& host) { host.transform()->parent()->gameObject()->SetActive(false); },
         false},
        {"component destroyed", [](HookRecorder& host) { Object::Destroy(&host); }, false},
        {"object destroyed", [](HookRecorder& host) { Object::Destroy(host.gameObject()); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop::Reset();
        int ticks = 0;
        // The host gets a parent of its own so that the case that deactivates the parent has
        // something to act on.
        HookRecorder* host = Recorded("Host", GameObject::Create("Parent"));
        Coroutine routine = host->StartCoroutine(Tick(ticks));
        EXPECT_EQ(ticks, 1);  // the first step runs inside StartCoroutine
        c.act(*host);
        RunFrames(2);
        EXPECT_EQ(routine.IsRunning(), c.keepsRunning);
        // A surviving routine has one step from StartCoroutine and one from each of the two
        // frames, which makes 3; an ended one stays at 1.
        EXPECT_EQ(ticks, c.keepsRunning ? 3 : 1);
        // Resets while ticks is still in scope, since the first case leaves a running routine that
        // refers to it.
        FrameLoop::Reset();
    }
}

TEST_F(MonoBehaviourTest, RoutineOnAnInactiveObjectIsRefused) {
    NimboTest::LogCapture log;
    int ticks = 0;
    // A refused start still returns a Coroutine; it reads as not running, and the routine body is
    // never entered.
    Coroutine routine = Recorded("Sleeper", nullptr, false)->StartCoroutine(Tick(ticks));
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.Count("\"Sleeper\" is destroyed or inactive; the routine is not started"), 1u);
}

TEST_F(MonoBehaviourTest, StopCoroutineEndsOneRoutineOfTheHost) {
    int first = 0;
    int second = 0;
    HookRecorder* host = Recorded("Host");
    Coroutine stopped = host->StartCoroutine(Tick(first));
    // The returned handle is dropped on purpose of the count below: the routine goes on without
    // it, and reaches 2 after one frame.
    host->StartCoroutine(Tick(second));
    host->StopCoroutine(stopped);
    RunFrames(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    host->StopAllCoroutines();
    RunFrames(1);
    EXPECT_EQ(second, 2);
}

}  // namespace
}  // namespace Engine
