/*
 * Steps an InputCursor through frames of fixed length and reads its blinking from the alpha of the
 * image beside it. The steps build on each other, so the number of frames run before each check
 * matters.
 */
#include "ui/input/InputCursor.h"

#include <gtest/gtest.h>

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using namespace Engine;

class InputCursorTest : public NimboTest::EngineTest {};

TEST_F(InputCursorTest, StartsInvisibleAndBlinksEveryCycleUntilDisabled) {
    GameObject* object = GameObject::Create<RectTransform>("Caret");
    auto* image = object->AddComponent<Image>();
    auto* cursor = object->AddComponent<InputCursor>();
    RunFrames(1, 0.0625f);
    EXPECT_EQ(image->color().a, 0);
    EXPECT_EQ(static_cast<RectTransform*>(object->transform())->sizeDelta(), glm::vec2(2, 20));
    RunFrames(3, 0.0625f);
    EXPECT_EQ(image->color().a, 1) << "shown at the first frame 0.2 s on";
    // Three frames of 0.0625 s add up to 0.1875 s, still short of the 0.2 s cycle; the fourth
    // reaches 0.25 s and flips the caret. The step is exact in binary, so no rounding moves the
    // flip to another frame.
    RunFrames(3, 0.0625f);
    EXPECT_EQ(image->color().a, 1) << "0.1875 s after it was shown";
    RunFrames(1, 0.0625f);
    EXPECT_EQ(image->color().a, 0) << "hidden again 0.25 s after it was shown";
    cursor->SetEnabled(false);
    float before = image->color().a;
    RunFrames(4, 0.25f);
    EXPECT_EQ(image->color().a, before);
}

}  // namespace
}  // namespace VadevFramework
