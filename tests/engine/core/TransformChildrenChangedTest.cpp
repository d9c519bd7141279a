/*
 * Counts the OnTransformChildrenChanged calls that two parents receive while one child is moved
 * between them, and finally destroyed, to pin down who is told and when.
 */
#include <gtest/gtest.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class ChildrenWatcher : public MonoBehaviour {
public:
    int changes = 0;

protected:
    void OnTransformChildrenChanged() override { ++changes; }
};

class TransformChildrenChangedTest : public NimboTest::EngineTest {};

TEST_F(TransformChildrenChangedTest, RunningBehavioursHearOfChildrenComingGoingAndDestroyed) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    auto* watchFirst = first->AddComponent<ChildrenWatcher>();
    auto* watchSecond = second->AddComponent<ChildrenWatcher>();
    GameObject* child = GameObject::Create("Child");

    child->transform()->SetParent(first->transform());
    EXPECT_EQ(watchFirst->changes, 1);
    // A move tells both sides: the old parent loses a child and the new one gains it, so each
    // count rises by one.
    child->transform()->SetParent(second->transform());
    EXPECT_EQ(watchFirst->changes, 2);
    EXPECT_EQ(watchSecond->changes, 1);

    watchFirst->SetEnabled(false);
    child->transform()->SetParent(first->transform());
    EXPECT_EQ(watchFirst->changes, 2);
    EXPECT_EQ(watchSecond->changes, 2);

    watchFirst->SetEnabled(true);
    // The count is checked before a frame runs, so the parent has to hear of it during Destroy and
    // not at the end of the frame.
    Object::Destroy(child);
    EXPECT_EQ(watchFirst->changes, 3);
    Object::Destroy(first);  // no parent: nobody to tell
    FrameLoop::RunFrame(0.02f);
    EXPECT_EQ(watchSecond->changes, 2);
}

}  // namespace
}  // namespace Engine
