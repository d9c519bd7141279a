/*
 * Checks when UIOnHoverTap runs its actions for a tap on the touch pad. The pointer entering
 * starts the listening, a press or joystick click sets a mark (read through OldTapID), and a
 * gesture fed to GestureSource reaches the actions during the next frame. Leaving clears the mark.
 * The fixture also listens on the event bus for SpaceRayTap and records each value, so the tests
 * see what the button tells the ray.
 */
#include "ui/hover/UIOnHoverTap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/touch/GestureSource.h"
#include "support/EngineTest.h"
#include "ui/input/TouchEventController.h"

namespace VadevFramework {
namespace {

using Platform::GestureKind;
using Platform::GestureSource;

class UIOnHoverTapTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        GestureSource::Reset();
        EventSystemManager::Instance().OnCacheReset();
        tap = Engine::GameObject::Create<Engine::RectTransform>("Button")->AddComponent<UIOnHoverTap>();
        // Registered after the bus reset above, which would otherwise drop this listener as well.
        EventSystemManager::Instance().Register(ViewEventID::SpaceRayTap,
                                                OnEvent::Bind<&UIOnHoverTapTest::OnSpaceRayTap>(this));
    }
    void TearDown() override {
        // The listener is bound to this fixture by address, so it must leave the bus before the
        // fixture is destroyed.
        EventSystemManager::Instance().OnCacheReset();
        GestureSource::Reset();
        EngineTest::TearDown();
    }
    void OnSpaceRayTap(int, const Engine::ObjectArray& param) { spaceRayTap.push_back(param.at(0).Get<bool>()); }
    void TapPad() {
        GestureSource::Feed({1, GestureKind::SimpleTap});
        RunFrames(1);
    }

    UIOnHoverTap* tap = nullptr;
    Engine::PointerEventData pointer;
    std::vector<std::string> runs;
    std::vector<bool> spaceRayTap;
};

// With a main action set, neither it nor the extra one runs until a press or joystick click has
// set the mark. Without a main action the extra one needs no mark. A button that is not
// interactable runs nothing, even after a press.
TEST_F(UIOnHoverTapTest, ThePressMarkRuleDecidesWhichActionsATapRuns) {
    struct Case {
        const char* name;
        bool mainAction;
        bool press;  // the input module's press on the element
        bool joyClick;
        bool interactable;
        std::vector<std::string> runs;
    } cases[] = {
        {"main action, no press", true, false, false, true, {}},
        {"main action after a press", true, true, false, true, {"main", "extra"}},
        {"main action after a joystick click", true, false, true, true, {"main", "extra"}},
        {"no main action, no press", false, false, false, true, {"extra"}},
        {"not interactable", true, true, false, false, {}},
    };
    for (const Case& c : cases) {
        runs.clear();
        tap->m_TapEvent = c.mainAction ? UIOnHoverTap::Action([this] { runs.push_back("main"); }) : nullptr;
        // Kept in a variable because RemoveTapEvent needs the same action again. Left registered,
        // it would add a further "extra" to the following cases.
        Engine::EventAction<> extra([this] { runs.push_back("extra"); });
        tap->AddTapEvent(extra);
        tap->SetInteractable(c.interactable);
        tap->OnPointerEnter(pointer);
        if (c.press) tap->OnPointerDown(pointer);
        // Sent after OnPointerEnter, as the button hears joystick clicks only while it is hovered.
        if (c.joyClick) EventSystemManager::Instance().Send(ViewEventID::JoyClick);
        TapPad();
        EXPECT_EQ(runs, c.runs) << c.name;
        tap->OnPointerExit(pointer);
        // The mark must be back at 0, or the press of one case would count as the press of the
        // next.
        EXPECT_EQ(tap->OldTapID(), 0) << c.name;
        tap->RemoveTapEvent(extra);
    }
}

TEST_F(UIOnHoverTapTest, AnActionThatReplacesItselfWhileItRunsKeepsItsCaptures) {
    const std::string name(64, 'a');  // on the heap: ASan sees a read after it is freed
    tap->m_TapEvent = [this, name] {
        // Assigns over the action that is running. `name` is read after that, so the captures have
        // to survive until the action returns.
        tap->m_TapEvent = [this] { runs.push_back("second"); };
        runs.push_back(name.substr(0, 5));
    };
    tap->OnPointerEnter(pointer);
    tap->OnPointerDown(pointer);
    TapPad();
    tap->OnPointerDown(pointer);
    TapPad();
    EXPECT_EQ(runs, (std::vector<std::string>{"aaaaa", "second"}));
    tap->OnPointerExit(pointer);
}

TEST_F(UIOnHoverTapTest, ListensOnlyWhileTheRayIsOnItAndTellsTheSpaceRay) {
    int touches = 0;
    tap->SetTapEvent([this] { runs.push_back("main"); });
    tap->SetTouchStartEvent([&] { ++touches; });
    // The pointer has not entered yet, so this tap must reach nobody.
    TapPad();
    EXPECT_TRUE(runs.empty());

    tap->OnPointerEnter(pointer);
    tap->OnPointerDown(pointer);
    // One touch start followed by two taps: `touches` ends at 1 because a tap does not count as a
    // touch start.
    GestureSource::Feed({1, GestureKind::TouchStart});
    RunFrames(1);
    TapPad();
    TapPad();
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(runs.size(), 2u);  // the mark stays for the whole hover

    tap->OnPointerExit(pointer);
    TapPad();
    EXPECT_EQ(runs.size(), 2u);
    // One true from entering and one false from leaving; the taps in between send nothing to the
    // ray.
    EXPECT_EQ(spaceRayTap, (std::vector<bool>{true, false}));
}

TEST_F(UIOnHoverTapTest, DisablingDropsTheSubscriptionsButKeepsTheMarkAndSendsNothing) {
    tap->SetTapEvent([this] { runs.push_back("main"); });
    tap->OnPointerEnter(pointer);
    tap->OnPointerDown(pointer);
    // The value is kept for comparison, because the test relies only on the mark being non-zero
    // and unchanged, not on a particular number.
    int mark = tap->OldTapID();
    tap->SetEnabled(false);
    TapPad();
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(tap->OldTapID(), mark);
    EXPECT_NE(mark, 0);
    // Only the true from entering has arrived: disabling does not send the false that leaving
    // would.
    EXPECT_EQ(spaceRayTap, std::vector<bool>{true});
    tap->SetEnabled(true);
    tap->OnPointerExit(pointer);
    // Leaving has just cleared the mark. A joystick click that still reached the button would set
    // it again, so the 0 below shows that the listener is gone.
    EventSystemManager::Instance().Send(ViewEventID::JoyClick);  // no longer registered
    EXPECT_EQ(tap->OldTapID(), 0);
}

}  // namespace
}  // namespace VadevFramework
