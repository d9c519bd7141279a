/*
 * Checks when a pointer click reaches the listeners of a Button: a plain left click runs them
 * once, while another pointer button, a control or group that is not interactable, a disabled
 * component or an inactive object keeps them silent. The cases share one table, and the fixture's
 * listener counts the clicks.
 */
#include "engine/canvas/Button.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ButtonTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Reset here because the test also calls SetUp by hand, once for each case.
        clicks = 0;
        button = GameObject::Create<RectTransform>("Button")->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
    }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, ALeftClickOnAButtonThatTakesInputRunsItsClick) {
    struct Case {
        const char* name;
        std::function<void(Button&)> arrange;
        InputButton pointer;
        int clicks;
    };
    const Case cases[] = {
        {"plain", [](Button&) {}, InputButton::Left, 1},
        {"right button", [](Button&) {}, InputButton::Right, 0},
        {"not interactable", [](Button& b) { b.SetInteractable(false); }, InputButton::Left, 0},
        {"group not interactable",
         [](Button& b) { b.gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, InputButton::Left, 0},
        {"disabled", [](Button& b) { b.SetEnabled(false); }, InputButton::Left, 0},
        {"object inactive", [](Button& b) { b.gameObject()->SetActive(false); }, InputButton::Left, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes a new button, so that what an earlier case switched off does not carry over.
        SetUp();
        c.arrange(*button);
        PointerEventData click;
        click.button = c.pointer;
        // The handler is called directly, with no event routing in between, so the button itself
        // has to refuse the click.
        button->OnPointerClick(click);
        EXPECT_EQ(clicks, c.clicks);
    }
}

}  // namespace
}  // namespace Engine
