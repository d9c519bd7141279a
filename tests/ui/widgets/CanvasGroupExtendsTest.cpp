/*
 * Checks that showing and hiding a canvas group works through its alpha and raycast blocking, and
 * that a null group is logged and otherwise ignored.
 */
#include "ui/widgets/CanvasGroupExtends.h"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

class CanvasGroupExtendsTest : public NimboTest::EngineTest {};

TEST_F(CanvasGroupExtendsTest, ShowsAndHidesByAlphaAndRaycastsLeavingInteractable) {
    auto* group = Engine::GameObject::Create<Engine::RectTransform>("View")->AddComponent<Engine::CanvasGroup>();
    // Set to a value other than the one showing might be expected to write, so a SetActive() that
    // touched it would be caught below.
    group->SetInteractable(false);

    CanvasGroupExtends::SetActive(group, false);
    EXPECT_EQ(group->alpha(), 0);
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_FALSE(CanvasGroupExtends::IsActive(group));

    CanvasGroupExtends::SetActive(group, true);
    EXPECT_EQ(group->alpha(), 1);
    EXPECT_TRUE(group->blocksRaycasts());
    EXPECT_FALSE(group->interactable());

    // Visibility is read as an alpha above zero, not as full alpha, so a group halfway through a
    // fade still counts as active.
    group->SetAlpha(0.01f);
    EXPECT_TRUE(CanvasGroupExtends::IsActive(group));
}

TEST_F(CanvasGroupExtendsTest, ANullGroupIsLoggedAndReadsHidden) {
    NimboTest::LogCapture log;
    CanvasGroupExtends::SetActive(nullptr, true);
    // False even after the call that asked for true: without a group there is nothing to show.
    EXPECT_FALSE(CanvasGroupExtends::IsActive(nullptr));
    EXPECT_TRUE(log.Contains("CanvasGroupExtends.SetActive: the canvas group is null"));
    EXPECT_TRUE(log.Contains("CanvasGroupExtends.IsActive: the canvas group is null"));
}

}  // namespace
}  // namespace VadevFramework
