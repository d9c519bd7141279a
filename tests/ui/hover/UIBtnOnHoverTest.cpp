/*
 * Builds a small button tree by hand and checks how UIBtnOnHover turns pointer moves and selection
 * changes into visible groups and colours. Pointer events go into the UIOnHoverEvent on the same
 * object, never straight into the look, so the tests also cover the link between the two
 * components. Look() then folds the state of the groups and graphics into one string that a test
 * compares as a whole. The fixture's pointers stay null until Build runs, so a test calls it
 * before anything else.
 */
#include "ui/hover/UIBtnOnHover.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "ui/hover/UIOnHoverEvent.h"

namespace VadevFramework {
namespace {

using Engine::CanvasGroup;
using Engine::Color;
using Engine::GameObject;
using Engine::Image;
using Engine::RectTransform;

// A slider-style button "Setting" whose parts sit under its own object or
// under its "Button/" child, with the look added last so that it wakes
// with its parts there.
class UIBtnOnHoverTest : public NimboTest::EngineTest {
public:
    // With withHoverGroup false, `hover` stays null, which Look() allows for; the other parts are
    // made in both cases. The prefix goes in front of each path, so "Button/" gives for example
    // "Button/Slider/Fill Area/Fill".
    void Build(const std::string& prefix, bool withHoverGroup = true) {
        root = GameObject::Create<RectTransform>("Setting");
        event = root->AddComponent<UIOnHoverEvent>();
        // Both earlier actions raise the same counter, so either of them surviving the look's
        // takeover would show up in earlierActions.
        event->SetAction([this] { ++earlierActions; }, [this] { ++earlierActions; });
        if (withHoverGroup) hover = Child(prefix + "Hover")->AddComponent<CanvasGroup>();
        selected = Child(prefix + "Selected")->AddComponent<CanvasGroup>();
        fill = Child(prefix + "Slider/Fill Area/Fill")->AddComponent<Image>();
        icon = Child(prefix + "Icon")->AddComponent<Image>();
        look = root->AddComponent<UIBtnOnHover>();
    }
    // The object at `path` under the button, made with every object on the way.
    GameObject* Child(const std::string& path) {
        Engine::Transform* at = root->transform();
        // Each pass takes one name between slashes. For "Button/Icon" (11 characters) it takes
        // "Button" from 0 to 6, then "Icon" from 7 to 11; start becomes 12 and the loop ends.
        for (size_t start = 0; start <= path.size();) {
            size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            std::string name = path.substr(start, end - start);
            // Existing objects are reused, so the "Button" made for the first part becomes the
            // shared parent of the later ones instead of being made again.
            Engine::Transform* next = at->Find(name);
            if (!next) {
                next = GameObject::Create<RectTransform>(name)->transform();
                next->SetParent(at, false);
            }
            at = next;
            start = end + 1;
        }
        return at->gameObject();
    }
    // Both values must agree: a group that is visible but lets raycasts through, or the reverse,
    // counts as not shown.
    static bool Shown(const CanvasGroup* group) { return group->alpha() == 1 && group->blocksRaycasts(); }
    // The groups shown ("hover", "selected") and the colours ("hover" or "normal").
    std::string Look() const {
        std::string text;
        if (hover && Shown(hover)) text += "hover ";
        if (Shown(selected)) text += "selected ";
        // Fill and icon must both match the same set. If only one of them changed, neither flag is
        // set and the text ends in "/ other colours", which no test expects.
        bool hoverColours = fill->color() == look->m_SliderHover && icon->color() == look->m_IconHover;
        bool normalColours = fill->color() == look->m_SliderNor && icon->color() == look->m_IconNor;
        text += hoverColours ? "/ hover colours" : normalColours ? "/ normal colours" : "/ other colours";
        return text;
    }
    void Enter() { event->OnPointerEnter(pointer); }
    void Exit() { event->OnPointerExit(pointer); }

    GameObject* root = nullptr;
    UIOnHoverEvent* event = nullptr;
    CanvasGroup* hover = nullptr;
    CanvasGroup* selected = nullptr;
    Image* fill = nullptr;
    Image* icon = nullptr;
    UIBtnOnHover* look = nullptr;
    int earlierActions = 0;
    Engine::PointerEventData pointer;
};

TEST_F(UIBtnOnHoverTest, FindsItsPartsUnderTheElementOrItsButtonAndTakesOverTheHoverEvent) {
    for (const char* prefix : {"", "Button/"}) {
        Build(prefix);
        earlierActions = 0;
        Enter();
        EXPECT_EQ(Look(), "hover / hover colours") << prefix;
        EXPECT_TRUE(look->IsHover());
        Exit();
        EXPECT_EQ(Look(), "/ normal colours") << prefix;
        EXPECT_FALSE(look->IsHover());
        EXPECT_EQ(earlierActions, 0) << "the earlier actions were replaced";
        // Removes the whole first button before the next round builds another one with the same
        // name; Build then overwrites the fixture's pointers.
        Engine::Object::DestroyImmediate(root);
    }
}

// Walks one button through a chain of steps, so each expected look depends on the steps before it.
// "leave while selected" shows the selected group only because the step before it selected the
// button while it was hovered.
TEST_F(UIBtnOnHoverTest, TheSelectedGroupShowsExactlyWhenSelectedAndNotHovered) {
    Build("");
    struct Step {
        const char* what;
        // A null pointer marks a select step, which calls SetSelectState with `select` instead of
        // a fixture method.
        void (UIBtnOnHoverTest::*act)();
        bool select;  // used by the select steps only
        const char* look;
    };
    auto enter = &UIBtnOnHoverTest::Enter;
    auto exit = &UIBtnOnHoverTest::Exit;
    const Step steps[] = {
        {"leave at rest", exit, false, "/ normal colours"},
        {"select", nullptr, true, "selected / normal colours"},
        {"enter while selected", enter, false, "hover / hover colours"},
        {"deselect while hovered", nullptr, false, "hover / hover colours"},
        {"select again while hovered", nullptr, true, "hover / hover colours"},
        {"leave while selected", exit, false, "selected / normal colours"},
        {"deselect at rest", nullptr, false, "/ normal colours"},
        {"leave while not selected", exit, false, "/ normal colours"},
    };
    for (const Step& step : steps) {
        if (step.act)
            (this->*step.act)();
        else
            look->SetSelectState(step.select);
        EXPECT_EQ(Look(), step.look) << step.what;
    }
}

TEST_F(UIBtnOnHoverTest, AnUnchangedSelectionChangesNothingAndDisableHidesOnlyTheSelectedGroup) {
    Build("");
    // Leaving first puts the graphics into the normal colours, so the looks below differ only
    // through the selection.
    Exit();
    look->SetSelectState(true);
    look->Disable();
    EXPECT_EQ(Look(), "/ normal colours");
    EXPECT_TRUE(look->IsSelected()) << "Disable only hides the group";
    // The selected flag is still true after Disable, so this call finds no change and the group
    // stays hidden. Only the Exit further down evaluates the flag again.
    look->SetSelectState(true);
    EXPECT_EQ(Look(), "/ normal colours") << "the same state again changes nothing";
    Exit();
    EXPECT_EQ(Look(), "selected / normal colours") << "leaving shows it, as the button is still selected";
}

TEST_F(UIBtnOnHoverTest, WithoutAHoverGroupEnteringKeepsTheSelectedGroupAndStillColours) {
    // Leaves `hover` null, so the look has no group to show in place of the selected one.
    Build("", false);
    look->SetSelectState(true);
    Exit();
    Enter();
    EXPECT_EQ(Look(), "selected / hover colours");
}

TEST_F(UIBtnOnHoverTest, DisablingHidesBothGroupsWithTheNormalColours) {
    Build("Button/");
    look->SetSelectState(true);
    Enter();
    // The button is selected and hovered at this point. Leaving it would bring the selected group
    // back, whereas disabling the look must leave both groups hidden.
    look->SetEnabled(false);
    EXPECT_EQ(Look(), "/ normal colours");
}

}  // namespace
}  // namespace VadevFramework
