/*
 * Feeds a slider a run of values and checks both the value it ends on and the list its listener
 * collected.
 */
#include "engine/canvas/Slider.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class SliderTest : public NimboTest::EngineTest {};

TEST_F(SliderTest, KeepsItsValueInRangeAndReportsChanges) {
    auto* slider = GameObject::Create<RectTransform>("Slider")->AddComponent<Slider>();
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    // 0.25 is reported once and its repeat is not; 1.5 is held to 1 and -3 to 0.
    for (float value : {0.25f, 0.25f, 1.5f, -3.0f}) slider->SetValue(value);
    EXPECT_EQ(slider->value(), 0);
    EXPECT_EQ(reported, (std::vector<float>{0.25f, 1, 0}));
}

}  // namespace
}  // namespace Engine
