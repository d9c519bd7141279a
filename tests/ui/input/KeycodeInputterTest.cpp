/*
 * Drives a KeycodeInputter frame by frame and checks when its begin, held and end callbacks run.
 * Step sets the Escape key, runs a frame and calls Update by hand, in that order, and the
 * callbacks write tagged entries into `log`. The last test goes through KeycodeInputModule
 * instead, where running frames is enough, and counts the events that arrive on the bus.
 */
#include "ui/input/KeycodeInputter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "support/EngineTest.h"
#include "ui/input/KeycodeInputModule.h"

namespace VadevFramework {
namespace {

using Engine::Input;
using Engine::KeyCode;

class KeycodeInputterTest : public NimboTest::EngineTest {
protected:
    // The tag is captured by value, so each monitor keeps its own copy and the entries show which
    // monitor ran.
    void Register(KeyCode key, const std::string& tag) {
        inputter.RegisterKeycodeMonitor(
            key, [this, tag] { log.push_back(tag + ":begin"); }, [this, tag] { log.push_back(tag + ":end"); },
            [this, tag] { log.push_back(tag + ":held"); });
    }
    // One frame of input, then the inputter's step.
    void Step(bool escapeHeld) {
        Input::SetKey(KeyCode::Escape, escapeHeld);
        RunFrames(1);
        inputter.Update();
    }

    KeycodeInputter inputter;
    std::vector<std::string> log;
};

TEST_F(KeycodeInputterTest, BeginOnceHeldEveryFurtherFrameEndAtRelease) {
    Register(KeyCode::Escape, "esc");
    // Traced: released gives nothing, the first held frame "begin", the next two "held", the first
    // released frame "end", and the last one nothing.
    for (bool held : {false, true, true, true, false, false}) Step(held);
    EXPECT_EQ(log, (std::vector<std::string>{"esc:begin", "esc:held", "esc:held", "esc:end"}));
}

TEST_F(KeycodeInputterTest, MonitorsRunFromTheLastRegisteredToTheFirst) {
    Register(KeyCode::Escape, "first");
    Register(KeyCode::Escape, "second");
    Step(true);
    EXPECT_EQ(log, (std::vector<std::string>{"second:begin", "first:begin"}));
}

TEST_F(KeycodeInputterTest, ADisabledInputterKeepsItsFlagsAndEndsAfterEnabling) {
    Register(KeyCode::Escape, "esc");
    Step(true);
    // The monitor keeps its pressed flag while disabled, so the two released steps go unnoticed.
    // The first Update after enabling finds the flag set and the key up, and runs "end" then.
    inputter.SetEnabled(false);
    Step(false);
    Step(false);
    EXPECT_EQ(log, (std::vector<std::string>{"esc:begin"}));
    inputter.SetEnabled(true);
    Step(false);
    EXPECT_EQ(log, (std::vector<std::string>{"esc:begin", "esc:end"}));
}

TEST_F(KeycodeInputterTest, ReleaseForgetsTheMonitorsAndANewRegistrationStartsAgain) {
    Register(KeyCode::Escape, "old");
    inputter.Release();
    // Runs with the key down, so a monitor that survived Release would log "old:begin" here.
    Step(true);
    EXPECT_TRUE(log.empty());
    Register(KeyCode::Escape, "new");
    Step(true);
    EXPECT_EQ(log, (std::vector<std::string>{"new:begin"}));
}

TEST_F(KeycodeInputterTest, ACallbackMayReleaseTheInputterOrAddMonitorsWhileItRuns) {
    // Captures large enough to live on the heap, so a callback freed while it
    // runs reads freed memory (ASan reports it).
    const std::string tag(64, 'x');
    inputter.RegisterKeycodeMonitor(
        KeyCode::Escape,
        [this, tag] {
            // Eight additions from inside a running callback force the list to grow. Space is
            // never pressed, so these monitors add nothing to the log themselves.
            for (int i = 0; i < 8; ++i) Register(KeyCode::Space, "space");  // the list grows and moves
            log.push_back(tag.substr(0, 5) + ":begin");
        },
        [this, tag] {
            // Drops all monitors, including the one whose callback is running; `tag` is read only
            // after that.
            inputter.Release();
            log.push_back(tag.substr(0, 5) + ":end");
        },
        nullptr);
    // The press runs begin and adds the Space monitors, the release runs end and clears the list,
    // and the second press finds no monitor.
    for (bool held : {true, false, true}) Step(held);
    EXPECT_EQ(log, (std::vector<std::string>{"xxxxx:begin", "xxxxx:end"})) << "released: nothing runs after";
}

TEST_F(KeycodeInputterTest, EmptyCallbacksAreSkippedAndTheStateStillChanges) {
    // Begin and held are null. The press must still be remembered, or the release would not run
    // "end".
    inputter.RegisterKeycodeMonitor(
        KeyCode::Escape, nullptr, [this] { log.push_back("end"); }, nullptr);
    for (bool held : {true, true, false}) Step(held);
    EXPECT_EQ(log, (std::vector<std::string>{"end"}));
}

// Counts the back-key events on the bus.
struct BackCounter {
    int count = 0;
    void OnEvent(int, const Engine::ObjectArray&) { ++count; }
};

TEST_F(KeycodeInputterTest, EscapeHeldForFramesSendsOneBackKeyAtRelease) {
    BackCounter counter;
    // Bound to a local counter by address. The same listener object is needed again to unregister
    // it at the end, before the counter goes out of scope.
    auto listener = OnEvent::Bind<&BackCounter::OnEvent>(&counter);
    EventSystemManager::Instance().Register(AndroidEventID::BackBtnDown, listener);
    KeycodeInputModule::Instance().Initialized();
    for (bool held : {true, true, true}) {
        Input::SetKey(KeyCode::Escape, held);
        RunFrames(1);
    }
    EXPECT_EQ(counter.count, 0);
    Input::SetKey(KeyCode::Escape, false);
    // Runs two frames more than the release needs, so an event repeated while the key is up would
    // raise the count above 1.
    RunFrames(3);
    EXPECT_EQ(counter.count, 1);
    EventSystemManager::Instance().UnRegister(AndroidEventID::BackBtnDown, listener);
}

}  // namespace
}  // namespace VadevFramework
