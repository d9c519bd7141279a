/*
 * Checks when a label rolls sideways and how far, by reading the local x of its text after a fixed
 * number of quarter-second frames. The fixture builds a box, a text inside it and the LEDText on
 * the text's own object, then runs one frame so that Start has happened before a test acts.
 * Pointer enter and exit drive the rolling, or it begins by itself when autoStart is set.
 */
#include "ui/text/LEDText.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

constexpr float kStep = 0.25f;  // exact in binary

// A label in a box 200 wide; at font size 20 each ideograph is 20 wide (the
// font's em).
class LEDTextTest : public NimboTest::EngineTest {
public:
    LEDText* Label(int ideographs, bool autoStart = false) {
        auto* box = Engine::GameObject::Create<Engine::RectTransform>("Box");
        static_cast<Engine::RectTransform*>(box->transform())->SetSizeDelta({200, 40});
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("Title");
        object->transform()->SetParent(box->transform(), false);
        auto* text = object->AddComponent<Engine::Text>();
        text->SetFontSize(20);
        std::string content;
        // One ideograph per pass, so 7 of them are 140 wide and fit in the box of 200, while 15
        // are 300 wide and do not.
        for (int i = 0; i < ideographs; ++i) content += "\u4F60";
        text->SetText(content);
        auto* led = object->AddComponent<LEDText>();
        led->m_IsAutoStart = autoStart;
        RunFrames(1, kStep);  // Start
        return led;
    }
    static float X(const LEDText* led) { return led->m_Text->transform()->localPosition().x; }

    Engine::PointerEventData pointer;
};

TEST_F(LEDTextTest, ALabelThatFitsNeverRollsAlsoUnderTheRay) {
    LEDText* led = Label(7);
    EXPECT_EQ(led->m_Text->alignment(), Engine::TextAnchor::MiddleCenter);
    led->OnPointerEnter(pointer);
    RunFrames(8, kStep);
    EXPECT_FALSE(led->IsRolling());
    EXPECT_EQ(X(led), 0);
}

TEST_F(LEDTextTest, RollsHalfItsWidthAtItsSpeedThenJumpsBackAndRepeats) {
    LEDText* led = Label(15);
    EXPECT_EQ(led->m_Text->alignment(), Engine::TextAnchor::MiddleLeft);
    led->OnPointerEnter(pointer);
    RunFrames(8, kStep);
    // Eight frames of 0.25 s are 2 s, and 2 x 40 gives 80 to the left.
    EXPECT_FLOAT_EQ(X(led), -80);  // 150 in 300 / 80 = 3.75 s: 40 a second
    RunFrames(6, kStep);
    EXPECT_FLOAT_EQ(X(led), -140);
    RunFrames(1, kStep);  // 3.75 s: -150 reached, back to 0, rolling anew
    EXPECT_FLOAT_EQ(X(led), 0);
    EXPECT_TRUE(led->IsRolling());
    RunFrames(4, kStep);
    EXPECT_NEAR(X(led), -40, 1e-3);
    led->OnPointerExit(pointer);
    // The exit puts the label back at once, before another frame runs; the two frames after it
    // show that no roll is still moving it.
    EXPECT_EQ(X(led), 0);
    RunFrames(2, kStep);
    EXPECT_EQ(X(led), 0);
}

TEST_F(LEDTextTest, StoppingOneLabelLeavesTheOthersRolling) {
    LEDText* first = Label(15, true);
    LEDText* second = Label(15, true);
    RunFrames(4, kStep);
    first->StopRoll();
    RunFrames(4, kStep);
    EXPECT_EQ(X(first), 0);
    EXPECT_TRUE(second->IsRolling());
    // Eight frames at 40 a second carry it about 80, so -60 leaves room and still proves it was
    // not stopped halfway.
    EXPECT_LT(X(second), -60);
}

}  // namespace
}  // namespace VadevFramework
