/*
 * Checks the order in which the frame loop calls behaviour hooks, resumes coroutines, steps the
 * fixed clock and shuts everything down. The recorder behaviours write each hook call, with the
 * object's name, into one shared record; Take returns it as a single string, so a test compares a
 * whole sequence at once. Clear is called after the setup to drop the Awake and OnEnable calls
 * that creating objects causes. Because the record is shared, the order in which a test creates
 * its objects is part of what it expects.
 */
#include "engine/core/FrameLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyEventQueue.h"
#include "support/HookRecorder.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

using NimboTest::HookRecorder;

class FrameLoopTest : public NimboTest::RecordingTest {
protected:
    static HookRecorder* Recorded(const char* name) { return GameObject::Create(name)->AddComponent<HookRecorder>(); }
};

class FixedCounter : public MonoBehaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

TEST_F(FrameLoopTest, FixedStepsFollowTheScaledClock) {
    struct Case {
        float step;
        int frames;
        float timeScale;
        int steps;
    };
    // A fixed step is due for each 0.02 s of scaled time. Four frames of 0.05 s make 0.2 s and so
    // 10 steps, three of 0.01 s make 0.03 s and only 1, and two of 0.04 s at half speed make 0.04
    // s and 2. At scale 0 time stands still.
    const Case cases[] = {
        {0.02f, 3, 1, 3}, {0.05f, 4, 1, 10},   {1.0f / 60, 6, 1, 5},
        {0.01f, 3, 1, 1}, {0.04f, 2, 0.5f, 2}, {0.1f, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.step << " s at scale " << c.timeScale);
        // Starts the clock afresh, so that the fixed time checked below covers this case's steps
        // alone.
        FrameLoop::Reset();
        Time::SetTimeScale(c.timeScale);
        auto* counter = GameObject::Create("Counter")->AddComponent<FixedCounter>();
        RunFrames(c.frames, c.step);
        EXPECT_EQ(counter->steps, c.steps);
        EXPECT_NEAR(Time::fixedTime(), c.steps * Time::fixedDeltaTime(), 1e-6);
    }
}

// Records like the others, but each of Awake, Start and Update then throws.
class Thrower : public HookRecorder {
protected:
    // The call is recorded before the throw, so the record shows that the hook ran and the log
    // shows how it ended.
    void Awake() override {
        HookRecorder::Awake();
        throw std::runtime_error("awake failed");
    }
    void Start() override {
        HookRecorder::Start();
        throw std::logic_error("start failed");
    }
    // Throws without recording anything, which is why no T.Update appears in the expected
    // sequence.
    void Update() override { throw std::runtime_error("update failed"); }
};

TEST_F(FrameLoopTest, HookExceptionIsLoggedAndEndsOnlyThatCall) {
    NimboTest::LogCapture log;
    Thrower* thrower = GameObject::Create("T")->AddComponent<Thrower>();
    Recorded("B");
    EXPECT_NE(thrower, nullptr);
    RunFrames(2, 0.02f);
    // After its Awake throws, T is still enabled and gets its other hooks. Start is not tried
    // again in the second frame, while Update runs and fails in both, which gives the two "update
    // failed" errors.
    EXPECT_EQ(HookRecorder::Take(), "T.Awake T.OnEnable B.Awake B.OnEnable "
                                    "T.Start B.Start T.FixedUpdate B.FixedUpdate B.Update T.LateUpdate B.LateUpdate "
                                    "T.FixedUpdate B.FixedUpdate B.Update T.LateUpdate B.LateUpdate");
    EXPECT_EQ(log.Texts(LogType::Error),
              (std::vector<std::string>{"awake failed", "start failed", "update failed", "update failed"}));
}

// Marks the two points of a frame where a routine can resume: a null yield continues after the
// Update pass, and WaitForEndOfFrame after LateUpdate. The endless loop is harmless because each
// round gives control back twice.
Routine Passes() {
    for (;;) {
        co_yield nullptr;
        HookRecorder::Note("routine.frame");
        co_yield WaitForEndOfFrame{};
        HookRecorder::Note("routine.endOfFrame");
    }
}

TEST_F(FrameLoopTest, RoutinesResumeBetweenTheHookPasses) {
    Recorded("A")->StartCoroutine(Passes());
    HookRecorder::Clear();
    RunFrames(1, 0.02f);
    EXPECT_EQ(HookRecorder::Take(), "A.Start A.FixedUpdate A.Update routine.frame A.LateUpdate routine.endOfFrame");
}

TEST_F(FrameLoopTest, PauseAndFocusReachEnabledActiveBehavioursQuitReachesEveryWokenOne) {
    Recorded("On");
    Recorded("Off")->SetEnabled(false);
    Recorded("Asleep")->gameObject()->SetActive(false);
    GameObject* never = GameObject::Create("Never");
    never->SetActive(false);
    // Added to an inactive object, this recorder never wakes, so it gets no quit call. Off and
    // Asleep were awake before they were switched off, and do get one.
    never->AddComponent<HookRecorder>();
    HookRecorder::Clear();

    FrameLoop::SendApplicationPause(true);
    EXPECT_TRUE(Application::isPaused());
    EXPECT_EQ(HookRecorder::Take(), "On.OnApplicationPause(true)");
    FrameLoop::SendApplicationPause(false);
    EXPECT_FALSE(Application::isPaused());
    EXPECT_EQ(HookRecorder::Take(), "On.OnApplicationPause(false)");
    FrameLoop::SendApplicationFocus(false);
    EXPECT_FALSE(Application::isFocused());
    EXPECT_EQ(HookRecorder::Take(), "On.OnApplicationFocus(false)");
    FrameLoop::SendApplicationQuit();
    EXPECT_EQ(HookRecorder::Take(), "On.OnApplicationQuit Off.OnApplicationQuit Asleep.OnApplicationQuit");
}

// Has an Update and no other hook.
class UpdateOnly : public MonoBehaviour {
protected:
    // Writes to the same record as the recorders, so its place among their Update calls can be
    // checked.
    void Update() override { HookRecorder::Note(name() + ".Update"); }
};

// The passes leave out the hooks a behaviour lacks: the others keep theirs,
// in creation order, while behaviours come and go.
TEST_F(FrameLoopTest, BehavioursWithoutAHookKeepTheirOthersInOrder) {
    Recorded("A");
    GameObject::Create("U")->AddComponent<UpdateOnly>();
    HookRecorder* b = Recorded("B");
    HookRecorder::Clear();
    RunFrames(1, 0.02f);
    // U shows up in the Update pass only, between A and B as created; its missing hooks leave no
    // gap in the other passes.
    EXPECT_EQ(HookRecorder::Take(), "A.Start B.Start A.FixedUpdate B.FixedUpdate A.Update U.Update B.Update "
                                    "A.LateUpdate B.LateUpdate");
    RunFrames(1, 0.02f);
    EXPECT_EQ(HookRecorder::Take(), "A.FixedUpdate B.FixedUpdate A.Update U.Update B.Update A.LateUpdate B.LateUpdate");
    Object::Destroy(b->gameObject());
    // Drops the calls B made while it was being destroyed, so that only the next frame is
    // compared.
    HookRecorder::Clear();
    RunFrames(1, 0.02f);
    EXPECT_EQ(HookRecorder::Take(), "A.FixedUpdate A.Update U.Update A.LateUpdate");
    Recorded("C");
    GameObject::Create("V")->AddComponent<UpdateOnly>();
    HookRecorder::Clear();
    RunFrames(2, 0.02f);
    // C and V come after the older behaviours in each pass, and C's Start runs only in the first
    // of the two frames.
    EXPECT_EQ(HookRecorder::Take(), "C.Start A.FixedUpdate C.FixedUpdate A.Update U.Update C.Update V.Update "
                                    "A.LateUpdate C.LateUpdate A.FixedUpdate C.FixedUpdate A.Update U.Update "
                                    "C.Update V.Update A.LateUpdate C.LateUpdate");
}

// Makes another object while it is destroyed, as a late singleton lookup would.
class Respawner : public HookRecorder {
protected:
    void OnDestroy() override {
        HookRecorder::OnDestroy();
        // The new object appears while the shutdown is already under way, so a single pass over
        // the objects present at its start would miss it.
        GameObject::Create("Late")->AddComponent<HookRecorder>();
    }
};

// Keys typed while no field takes them are gone after the frame, so they
// neither pile up nor reach a field selected later.
TEST_F(FrameLoopTest, KeyEventsNobodyTookAreClearedAtTheEndOfTheFrame) {
    for (int i = 0; i < 1000; ++i) KeyEventQueue::Push({KeyEventType::KeyDown, KeyCode::None, U'x', {}, {}});
    FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(KeyEventQueue::Count(), 0);
}

TEST_F(FrameLoopTest, ShutdownDestroysEveryObjectEvenThoseMadeOnTheWay) {
    GameObject::Create("Early")->AddComponent<Respawner>();
    HookRecorder::Clear();
    FrameLoop::Shutdown();
    // Late goes through its whole life inside Shutdown: it wakes and is enabled after Early's
    // OnDestroy, then is disabled and destroyed in turn.
    EXPECT_EQ(HookRecorder::Take(),
              "Early.OnDisable Early.OnDestroy Late.Awake Late.OnEnable Late.OnDisable Late.OnDestroy");
    EXPECT_TRUE(Object::FindObjectsOfType<Object>(true).empty());
}

}  // namespace
}  // namespace Engine
