/*
 * Checks that a slider can take a value silently while an ordinary set still notifies.
 */
#include "ui/widgets/SliderEx.h"

#include <gtest/gtest.h>

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

class SliderExTest : public NimboTest::EngineTest {};

TEST_F(SliderExTest, SetsItsValueWithoutNotifyingListeners) {
    auto* slider = Engine::GameObject::Create<Engine::RectTransform>("Volume")->AddComponent<SliderEx>();
    int calls = 0;
    slider->onValueChanged.AddListener([&](float) { ++calls; });
    slider->SetValueWithoutNotify(0.4f);
    // 7 lies above the slider's range, so the silent path clamps too and leaves 1. The later
    // SetValue to 0.5 is then a real change.
    slider->SetValueWithoutNotify(7);
    EXPECT_EQ(slider->value(), 1);
    slider->SetValue(0.5f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace VadevFramework
