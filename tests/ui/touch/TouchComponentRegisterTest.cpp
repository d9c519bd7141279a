/*
 * Builds a panel from a JSON template and checks that registered UI components come out with the
 * settings and object links written there. The fixture registers the component types, the test
 * parses the template into a prefab and instantiates it, then reads fields back through
 * GetComponent and Find. Registration has to come before instantiation, because the template names
 * its components by type string.
 */
#include "ui/touch/TouchComponentRegister.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/UIComponentRegister.h"
#include "ui/hover/UIOnHoverEffect.h"
#include "ui/text/LEDText.h"
#include "ui/touch/SwipeList.h"
#include "ui/touch/TouchSlider.h"

namespace VadevFramework {
namespace {

class TouchComponentRegisterTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UIComponentRegister::RegistAll();
    }
};

TEST_F(TouchComponentRegisterTest, AListAndASliderComeFromTheirTemplateWithTheirSettingsAndLinks) {
    NimboTest::LogCapture log;
    auto prefab = Engine::Prefab::FromJson(nlohmann::json::parse(R"({
        "transform": {"type": "RectTransform"},
        "components": [{"type": "SwipeList", "m_AutoScroll": true, "m_Rect": "Content", "m_MaskHeight": 931.5,
                        "m_TopBoardY": 50, "m_BotBoardY": 60, "m_ScrollSpeed": 90},
                       {"type": "LEDText", "m_Speed": 40, "isRoll": false},
                       {"type": "UIOnHoverEffect", "exitAudioName": "BtnExit", "milliseconds": 0}],
        "children": [{"name": "Content", "transform": {"type": "RectTransform"}},
                     {"name": "Volume", "transform": {"type": "RectTransform"},
                      "components": [{"type": "Slider"},
                                     {"type": "TouchSlider", "m_Slider": "", "m_Speed": 0.002, "m_Horziontal": false}]}]
    })"),
                                           "Panel");
    // Stops here on a parse error, since value() below needs a prefab that loaded.
    ASSERT_TRUE(prefab.ok()) << prefab.error();
    Engine::GameObject* panel = Engine::Object::Instantiate(prefab.value());
    ASSERT_TRUE(panel);
    // The streamed front() is evaluated just when the check fails, so it is not reached on an
    // empty log.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    auto* list = panel->GetComponent<SwipeList>();
    EXPECT_TRUE(list->m_AutoScroll);
    // The template leaves this key out, so the value seen is the component's own default.
    EXPECT_FALSE(list->m_AutoActive);
    EXPECT_EQ(list->m_Rect.Get(), panel->transform()->Find("Content"));
    // 931.5 has an exact binary form, so plain equality holds; 0.002 has none, hence the float
    // comparison further down.
    EXPECT_EQ(list->m_MaskHeight, 931.5f);
    EXPECT_EQ(list->m_BotBoardY, 60);
    EXPECT_EQ(list->m_ScrollSpeed, 90);
    EXPECT_EQ(panel->GetComponent<LEDText>()->m_Speed, 40);
    EXPECT_FALSE(panel->GetComponent<LEDText>()->isRoll);
    EXPECT_EQ(panel->GetComponent<UIOnHoverEffect>()->exitAudioName, "BtnExit");
    auto* slider = panel->transform()->Find("Volume")->GetComponent<TouchSlider>();
    // Both components sit on the Volume object, so the link has to lead back to the sibling
    // Slider.
    EXPECT_EQ(slider->Slider(), panel->transform()->Find("Volume")->GetComponent<Engine::Slider>());
    EXPECT_FALSE(slider->m_Horziontal);
    EXPECT_FLOAT_EQ(slider->m_Speed, 0.002f);
}

}  // namespace
}  // namespace VadevFramework
