/*
 * Registers the UI components and checks that prefabs written as JSON come out as objects carrying
 * them, with properties and links filled in. SetUp does the registration, Build parses a template
 * and instantiates it, and At fetches a component by its path below the built root. The first two
 * tests compare the properties of flat widgets and of a curved panel with the template text. The
 * others instantiate a copy of a live object, to see that its links lead to its own children, and
 * feed in items that cannot be read, to see what is logged and what stays.
 */
#include "ui/UIComponentRegister.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/curved/CanvasCurvedSetupper.h"
#include "ui/curved/SuperArculaVertexEffect.h"
#include "ui/curved/SuperCurvedController.h"
#include "ui/curved/SuperCurvedGraphicRaycaster.h"
#include "ui/input/InputCursor.h"
#include "ui/widgets/CircleLayoutGroup.h"
#include "ui/widgets/ImageAnimation.h"
#include "ui/widgets/SliderEx.h"
#include "ui/widgets/SuperButton.h"
#include "ui/widgets/SuperToggle.h"
#include "ui/widgets/ToggleEx.h"

namespace VadevFramework {
namespace {

class UIComponentRegisterTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIComponentRegister::RegistAll();
        UIComponentRegister::RegistAll();  // later calls do nothing
    }
    // A prefab that FromJson rejects fails the test here, yet the test runs on and gets null. Text
    // that is no JSON at all throws from parse before that. The name "Bar" is what a log message
    // calls the object, as the last test checks.
    static Engine::GameObject* Build(const char* json) {
        auto prefab = Engine::Prefab::FromJson(nlohmann::json::parse(json), "Bar");
        EXPECT_TRUE(prefab.ok()) << prefab.error();
        return prefab.ok() ? Engine::Object::Instantiate(prefab.value()) : nullptr;
    }
    // An empty path means the root itself. The result is null both when the path leads nowhere and
    // when the object has no T, so a null does not tell which.
    template <class T>
    static T* At(Engine::GameObject* root, const char* path) {
        Engine::Transform* found = *path ? root->transform()->Find(path) : root->transform();
        return found ? found->GetComponent<T>() : nullptr;
    }
};

// Links are paths that start at the component's own object: "Icon" in Home's SuperButton means
// Home/Icon, and "Label" in Tab's ToggleEx means Tab/Label, not Home/Label. Home's second item
// turns useGeneral off and the first leaves it out, so the test sees both a given value and a
// default.
constexpr const char* kBar = R"({
    "transform": {"type": "RectTransform"},
    "components": [{"type": "CircleLayoutGroup", "radius": 240}],
    "children": [
        {"name": "Home", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"},
                        {"type": "SuperButton", "interactable": false,
                         "generalColor": {"normalColor": [0.5, 0.5, 0.5, 1]},
                         "graphicItems": [{"graphic": "Icon"},
                                          {"graphic": "Label", "useGeneral": false, "color": {"fadeDuration": 0.3}}]}],
         "children": [{"name": "Icon", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]},
                      {"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
        {"name": "Mute", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"},
                        {"type": "SuperToggle", "isOn": true, "generalIsOnColor": [0, 1, 0, 1],
                         "graphicItems": [{"graphic": "", "isOnColor": [1, 0, 0, 1]}]}]},
        {"name": "Tab", "transform": {"type": "RectTransform"},
         "components": [{"type": "ToggleEx", "text": "Label", "isOnTextColor": [0, 0, 1, 1]}],
         "children": [{"name": "Label", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]}]},
        {"name": "Speed", "transform": {"type": "RectTransform"}, "components": [{"type": "SliderEx", "value": 0.25}]},
        {"name": "Spinner", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"}, {"type": "ImageAnimation", "fps": 12, "loop": true, "autoPlay": false,
                                            "foward": false}]}
    ]})";

TEST_F(UIComponentRegisterTest, TemplatesMakeTheWidgetsWithTheirPropertiesAndLinks) {
    NimboTest::LogCapture log;
    Engine::GameObject* bar = Build(kBar);
    ASSERT_TRUE(bar);
    // gtest evaluates the streamed text only when the check fails, so front() is called only when
    // there is a line.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    EXPECT_EQ(bar->GetComponent<CircleLayoutGroup>()->Radius(), 240);
    auto* home = At<SuperButton>(bar, "Home");
    EXPECT_FALSE(home->interactable());  // the engine's button properties come too
    EXPECT_EQ(home->generalColor().normalColor, (Engine::Color{0.5f, 0.5f, 0.5f, 1}));
    ASSERT_EQ(home->graphicItems().size(), 2u);
    EXPECT_EQ(home->graphicItems()[0].graphic.Get(), At<Engine::Image>(bar, "Home/Icon"));
    // Not in the template: an item that leaves useGeneral out has it on.
    EXPECT_TRUE(home->graphicItems()[0].useGeneral);
    EXPECT_EQ(home->graphicItems()[1].graphic.Get(), At<Engine::Text>(bar, "Home/Label"));
    EXPECT_FALSE(home->graphicItems()[1].useGeneral);
    EXPECT_EQ(home->graphicItems()[1].color.fadeDuration, 0.3f);

    auto* mute = At<SuperToggle>(bar, "Mute");
    EXPECT_TRUE(mute->isOn());
    EXPECT_EQ(mute->generalIsOnColor(), (Engine::Color{0, 1, 0, 1}));
    ASSERT_EQ(mute->graphicItems().size(), 1u);
    EXPECT_EQ(mute->graphicItems()[0].graphic.Get(), At<Engine::Image>(bar, "Mute"));
    EXPECT_EQ(mute->graphicItems()[0].isOnColor, (Engine::Color{1, 0, 0, 1}));

    auto* tab = At<ToggleEx>(bar, "Tab");
    EXPECT_EQ(tab->text(), At<Engine::Text>(bar, "Tab/Label"));
    EXPECT_EQ(tab->isOnTextColor(), (Engine::Color{0, 0, 1, 1}));
    EXPECT_EQ(At<SliderEx>(bar, "Speed")->value(), 0.25f);

    auto* spinner = At<ImageAnimation>(bar, "Spinner");
    EXPECT_EQ(spinner->fps(), 12);
    EXPECT_TRUE(spinner->loop());
    EXPECT_FALSE(spinner->autoPlay());
    EXPECT_FALSE(spinner->foward());
}

TEST_F(UIComponentRegisterTest, ACurvedPanelComesFromItsTemplateWithItsSettings) {
    NimboTest::LogCapture log;
    // Key spelling and case matter: m_Angle and DoNotTesselate are written just as the fields they
    // fill, baseCircleSegments in lower camel case.
    Engine::GameObject* panel = Build(R"({
        "transform": {"type": "RectTransform"},
        "components": [{"type": "Canvas"}, {"type": "SuperCurvedController", "angle": 90, "quality": 2,
                                            "collider": false, "baseCircleSegments": 32},
                       {"type": "SuperCurvedGraphicRaycaster"}, {"type": "CanvasCurvedSetupper", "m_Angle": [60, 120]}],
        "children": [{"name": "Caret", "transform": {"type": "RectTransform"},
                      "components": [{"type": "Image"}, {"type": "SuperArculaVertexEffect", "DoNotTesselate": true},
                                     {"type": "InputCursor", "cycleTime": 0.5, "size": [3, 30]}]}]})");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    auto* controller = panel->GetComponent<SuperCurvedController>();
    EXPECT_EQ(controller->Angle(), 90);
    EXPECT_EQ(controller->Quality(), 2);
    EXPECT_FALSE(controller->ColliderAllowed());
    EXPECT_EQ(controller->BaseCircleSegments(), 32);
    EXPECT_NE(panel->GetComponent<SuperCurvedGraphicRaycaster>(), nullptr);
    EXPECT_EQ(panel->GetComponent<CanvasCurvedSetupper>()->m_Angle, (std::vector<float>{60, 120}));
    EXPECT_TRUE(At<SuperArculaVertexEffect>(panel, "Caret")->DoNotTesselate);
    EXPECT_EQ(At<InputCursor>(panel, "Caret")->cycleTime, 0.5f);
    EXPECT_EQ(At<InputCursor>(panel, "Caret")->size, glm::vec2(3, 30));
}

// Instantiates a scene object instead of a prefab. The items must then point into the copy: a link
// still leading to bar's Icon would make the new button tint the old one's graphic. Settings
// inside the items, such as the fade duration, have to come along too.
TEST_F(UIComponentRegisterTest, ALiveCopyTintsItsOwnGraphics) {
    Engine::GameObject* bar = Build(kBar);
    Engine::GameObject* copy = Engine::Object::Instantiate(bar->transform()->Find("Home")->gameObject());
    ASSERT_TRUE(copy);
    auto* home = copy->GetComponent<SuperButton>();
    ASSERT_EQ(home->graphicItems().size(), 2u);
    // The copy's root is Home itself, so the path is "Icon", not "Home/Icon".
    EXPECT_EQ(home->graphicItems()[0].graphic.Get(), At<Engine::Image>(copy, "Icon"));
    EXPECT_EQ(home->graphicItems()[1].color.fadeDuration, 0.3f);
}

// Two ways for an item to be unreadable: the button's path leads to no child, and the toggle's
// item has a key it does not know. Each is logged as one error, which gives the 2 below, and
// neither stops the object or its components from being made.
TEST_F(UIComponentRegisterTest, AnItemThatDoesNotReadIsLoggedAndTheItemsKeepTheirDefault) {
    NimboTest::LogCapture log;
    Engine::GameObject* bad = Build(R"({
        "transform": {"type": "RectTransform"},
        "components": [{"type": "SuperButton", "graphicItems": [{"graphic": "Nowhere"}]},
                       {"type": "SuperToggle", "graphicItems": [{"tint": true}]}]})");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->GetComponent<SuperButton>()->graphicItems().size(), 1u);  // the default empty slot
    EXPECT_FALSE(bad->GetComponent<SuperButton>()->graphicItems()[0].graphic);
    EXPECT_EQ(log.Texts(Engine::LogType::Error).size(), 2u);
    EXPECT_TRUE(log.Contains("property \"graphicItems\" of SuperToggle on \"Bar\" is not set"));
}

}  // namespace
}  // namespace VadevFramework
