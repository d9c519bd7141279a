/*
 * Checks that JSON templates become live UI objects with the right component properties, and that
 * copying a live tree keeps them. Build parses a template and instantiates it, At fetches a
 * component by its path in the result, and a log capture shows which properties were refused.
 * Links between components are written as paths and have to end up pointing at objects of the same
 * tree, both after building and after copying. The large template serves the build test and the
 * copy test; the bad values have a small one of their own.
 */
#include "engine/canvas/UIComponentTypes.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventTrigger.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/canvas/ToggleGroup.h"
#include "engine/core/Object.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

class UIComponentTypesTest : public NimboTest::EngineTest {
protected:
    // Returns null when the template is refused, so a caller should check the result before using
    // it. The check here is an EXPECT because gtest's ASSERT macros return without a value and do
    // not compile in a function that returns a pointer. The name "Panel" is the one that the
    // logged messages carry for the root.
    static GameObject* Build(const char* json, Transform* parent = nullptr) {
        auto prefab = Prefab::FromJson(nlohmann::json::parse(json), "Panel");
        EXPECT_TRUE(prefab.ok()) << prefab.error();
        return prefab.ok() ? Object::Instantiate(prefab.value(), parent) : nullptr;
    }
    template <class T>
    static T* At(GameObject* root, const char* path) {
        // An empty path stands for the root itself. A path that leads nowhere gives null instead
        // of failing.
        Transform* found = *path ? root->transform()->Find(path) : root->transform();
        return found ? found->gameObject()->GetComponent<T>() : nullptr;
    }
};

// The tree mixes the forms a property can take: enums by name and by number, partial colour
// blocks, and links as paths relative to the component's own object. Switch names "Frame/Check"
// before its children are described, so its links can be resolved only once the whole tree exists.
constexpr const char* kPanel = R"({
    "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [
        {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 3},
        {"type": "CanvasGroup", "alpha": 0.5, "interactable": false, "blocksRaycasts": false},
        {"type": "ToggleGroup", "allowSwitchOff": true},
        {"type": "EventTrigger"}
    ],
    "children": [
        {"name": "Title", "transform": {"type": "RectTransform", "pivot": [0, 1], "sizeDelta": [300, 40],
                                        "anchoredPosition": [12, -8]},
         "components": [{"type": "Text", "text": "Settings", "fontSize": 32, "alignment": "MiddleCenter",
                         "color": [1, 0.5, 0, 1], "raycastTarget": false}]},
        {"name": "Icon", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image", "imageType": "Filled", "fillMethod": 0, "fillAmount": 0.25}]},
        {"name": "Video", "transform": {"type": "RectTransform"}, "components": [{"type": "RawImage"}]},
        {"name": "Ok", "transform": {"type": "RectTransform"},
         "components": [{"type": "Image"}, {"type": "Button", "transition": "None",
                         "colors": {"normalColor": [0, 0, 1, 1], "fadeDuration": 0}}]},
        {"name": "Switch", "transform": {"type": "RectTransform"},
         "components": [{"type": "Toggle", "isOn": true, "toggleTransition": "None", "graphic": "Frame/Check",
                         "targetGraphic": "Frame"}],
         "children": [{"name": "Frame", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}],
                       "children": [{"name": "Check", "transform": {"type": "RectTransform"},
                                     "components": [{"type": "Image"}]}]}]},
        {"name": "Volume", "transform": {"type": "RectTransform"},
         "components": [{"type": "Slider", "value": 0.75, "interactable": false}]}
    ]})";

TEST_F(UIComponentTypesTest, ATemplateMakesTheUIObjectsWithTheirProperties) {
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    // The panel's anchors stretch it over its parent, so the parent needs a known size before the
    // width can be checked.
    static_cast<RectTransform*>(canvas->transform())->SetSizeDelta({800, 600});
    NimboTest::LogCapture log;
    GameObject* panel = Build(kPanel, canvas->transform());
    ASSERT_TRUE(panel);
    // The first line can be read here because gtest evaluates the streamed message only when the
    // check fails, which means the log is not empty.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

    auto* root = dynamic_cast<RectTransform*>(panel->transform());
    ASSERT_TRUE(root);
    // The anchors span the whole parent and the size delta adds nothing: 800 * (1 - 0) + 0 = 800.
    EXPECT_EQ(root->rect().width, 800);
    EXPECT_EQ(panel->GetComponent<Canvas>()->renderMode(), RenderMode::WorldSpace);
    EXPECT_EQ(panel->GetComponent<Canvas>()->sortingOrder(), 3);
    auto* group = panel->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(panel->GetComponent<ToggleGroup>()->allowSwitchOff());
    EXPECT_TRUE(panel->GetComponent<EventTrigger>());

    auto* titleRect = dynamic_cast<RectTransform*>(panel->transform()->Find("Title"));
    EXPECT_EQ(titleRect->pivot(), glm::vec2(0, 1));
    EXPECT_EQ(titleRect->anchoredPosition(), glm::vec2(12, -8));
    auto* title = At<Text>(panel, "Title");
    EXPECT_EQ(title->text(), "Settings");
    EXPECT_EQ(title->fontSize(), 32);
    EXPECT_EQ(title->alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(title->color(), (Color{1, 0.5f, 0, 1}));
    EXPECT_FALSE(title->raycastTarget());

    auto* icon = At<Image>(panel, "Icon");
    EXPECT_EQ(icon->type(), ImageType::Filled);
    EXPECT_EQ(icon->fillMethod(), FillMethod::Horizontal);  // by number
    EXPECT_EQ(icon->fillAmount(), 0.25f);
    EXPECT_TRUE(At<RawImage>(panel, "Video"));

    auto* ok = At<Button>(panel, "Ok");
    EXPECT_EQ(ok->transition(), Transition::None);
    EXPECT_EQ(ok->colors().normalColor, (Color{0, 0, 1, 1}));
    EXPECT_EQ(ok->colors().fadeDuration, 0);
    EXPECT_EQ(ok->colors().pressedColor, ColorBlock{}.pressedColor);  // keys left out keep their defaults
    EXPECT_EQ(ok->targetGraphic(), At<Image>(panel, "Ok"));           // its own, found when it woke

    auto* toggle = At<Toggle>(panel, "Switch");
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->graphic(), At<Image>(panel, "Switch/Frame/Check"));
    EXPECT_EQ(toggle->targetGraphic(), At<Image>(panel, "Switch/Frame"));
    // This is the alpha the renderer uses, not the image's colour. It is 1 without any frame
    // having run, as the toggle has no transition.
    EXPECT_EQ(toggle->graphic()->rendererColor().a, 1);  // the check shows the on state

    auto* slider = At<Slider>(panel, "Volume");
    // Not being interactable does not keep the template from setting the value.
    EXPECT_EQ(slider->value(), 0.75f);
    EXPECT_FALSE(slider->interactable());
}

TEST_F(UIComponentTypesTest, BadValuesAndLinksAreLoggedAndLeftAtTheirDefaults) {
    NimboTest::LogCapture log;
    // Each of four properties is wrong in its own way: a path to no object, an unknown enum name,
    // a boolean for an enum, and a path that climbs to a sibling. Each costs one logged error and
    // leaves the rest of the tree intact.
    GameObject* panel = Build(R"({
        "transform": {"type": "RectTransform"},
        "components": [{"type": "Image"}, {"type": "Toggle", "graphic": "Nowhere", "toggleTransition": "Spin"},
                       {"type": "Text", "alignment": true}],
        "children": [{"name": "Plain", "transform": {"type": "RectTransform"}},
                     {"name": "Other", "components": [{"type": "Button", "targetGraphic": "../Plain"}]}]})");
    ASSERT_TRUE(panel);
    auto* toggle = panel->GetComponent<Toggle>();
    EXPECT_EQ(toggle->graphic(), nullptr);
    EXPECT_EQ(toggle->toggleTransition(), ToggleTransition::Fade);
    // No target was named, so the toggle takes the Image on its own object, as the Ok button does
    // in the large template.
    EXPECT_EQ(toggle->targetGraphic(), panel->GetComponent<Image>());
    EXPECT_EQ(panel->GetComponent<Text>()->alignment(), TextAnchor::UpperLeft);
    // Other has no graphic of its own to fall back on, so the refused link leaves null.
    EXPECT_EQ(At<Button>(panel, "Other")->targetGraphic(), nullptr);  // links reach only downwards
    EXPECT_EQ(log.Texts(LogType::Error).size(), 4u);
    EXPECT_TRUE(log.Contains("property \"graphic\" of Toggle on \"Panel\" is not set"));
    EXPECT_TRUE(log.Contains("property \"toggleTransition\" of Toggle on \"Panel\" is not set"));
}

TEST_F(UIComponentTypesTest, ALiveCopyLinksToItsOwnObjectsAndKeepsTags) {
    GameObject* original = Build(kPanel);
    // The tag is set on the live object and is not in the template, so finding it on the copy
    // shows that the copy was made from the object's present state.
    original->transform()->Find("Title")->gameObject()->SetTag("Heading");
    // This image sits outside the tree to be copied, which gives the button a link that has no
    // counterpart in the copy.
    auto* outside = GameObject::Create<RectTransform>("Outside")->AddComponent<Image>();
    At<Button>(original, "Ok")->SetTargetGraphic(outside);

    NimboTest::LogCapture log;
    GameObject* copy = Object::Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(log.Texts(LogType::Error).empty());
    auto* toggle = At<Toggle>(copy, "Switch");
    // The paths are looked up from the copy's root, so a link still pointing into the original
    // would fail the comparison.
    EXPECT_EQ(toggle->graphic(), At<Image>(copy, "Switch/Frame/Check"));
    EXPECT_EQ(toggle->targetGraphic(), At<Image>(copy, "Switch/Frame"));
    // A link that leaves the copied tree is not kept: the copy's button falls back on its own graphic.
    EXPECT_EQ(At<Button>(copy, "Ok")->targetGraphic(), At<Image>(copy, "Ok"));
    EXPECT_EQ(copy->transform()->Find("Title")->gameObject()->tag(), "Heading");
    EXPECT_EQ(At<Text>(copy, "Title")->text(), "Settings");
    EXPECT_EQ(copy->GetComponent<Canvas>()->renderMode(), RenderMode::WorldSpace);
}

}  // namespace
}  // namespace Engine
