/*
 * Checks how a toggle changes state, what it reports, how its check graphic fades and how a group
 * limits its members. Make attaches a listener to each toggle that appends its name and new state
 * to one shared list, so the tests can compare the order of reports across several toggles. Tests
 * clear that list between steps to look at one change at a time.
 */
#include "engine/canvas/Toggle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ToggleTest : public NimboTest::EngineTest {
protected:
    Toggle* Make(const std::string& name) {
        auto* toggle = GameObject::Create<RectTransform>(name)->AddComponent<Toggle>();
        toggle->onValueChanged.AddListener([this, name](bool on) { calls.push_back(name + (on ? " on" : " off")); });
        return toggle;
    }

    std::vector<std::string> calls;
};

TEST_F(ToggleTest, AClickFlipsItAndReportsOnlyChanges) {
    Toggle* toggle = Make("A");
    PointerEventData click;
    // The first click switches it on, setting it on again changes nothing, the second click
    // switches it off, and the last is ignored because the toggle is not interactable.
    toggle->OnPointerClick(click);
    toggle->SetIsOn(true);
    toggle->OnPointerClick(click);
    toggle->SetInteractable(false);
    toggle->OnPointerClick(click);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"A on", "A off"}));
}

TEST_F(ToggleTest, TheCheckGraphicFadesWithTheState) {
    Toggle* toggle = Make("A");
    auto* check = GameObject::Create<RectTransform>("Check")->AddComponent<Image>();
    toggle->SetGraphic(check);
    EXPECT_EQ(check->rendererColor().a, 0);

    toggle->SetIsOn(true);
    // Half the alpha after 0.05 s means the whole fade takes 0.1 s, so the second frame completes
    // it.
    RunFrames(1, 0.05f);
    EXPECT_NEAR(check->rendererColor().a, 0.5f, 1e-5f);
    RunFrames(1, 0.05f);
    EXPECT_EQ(check->rendererColor().a, 1);

    // With no transition the alpha jumps at once, without a frame having to run.
    toggle->SetToggleTransition(ToggleTransition::None);
    toggle->SetIsOn(false);
    EXPECT_EQ(check->rendererColor().a, 0);
}

TEST_F(ToggleTest, AGroupKeepsOneOn) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = Make("A");
    Toggle* b = Make("B");
    a->SetIsOn(true);
    a->SetGroup(group);
    b->SetGroup(group);

    // The group switches A off before B reports that it is on, so listeners hear the two in that
    // order.
    b->SetIsOn(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"A on", "A off", "B on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});

    calls.clear();
    // B is the last one on and the group does not allow none, so it stays on; its listener is
    // still told "B on".
    b->SetIsOn(false);
    EXPECT_TRUE(b->isOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"B on"}));

    calls.clear();
    group->SetAllowSwitchOff(true);
    b->SetIsOn(false);
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(calls, (std::vector<std::string>{"B off"}));
}

TEST_F(ToggleTest, AnInactiveToggleLeavesItsGroup) {
    auto* group = GameObject::Create("Group")->AddComponent<ToggleGroup>();
    Toggle* a = Make("A");
    Toggle* b = Make("B");
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    b->gameObject()->SetActive(false);
    // Being inactive, B no longer counts as a member, so switching it on leaves A alone.
    b->SetIsOn(true);
    EXPECT_TRUE(a->isOn());

    // The rule ends with the group: A is the only one on and may now be switched off.
    Object::Destroy(group->gameObject());
    a->SetIsOn(false);
    EXPECT_FALSE(a->isOn());
}

}  // namespace
}  // namespace Engine
