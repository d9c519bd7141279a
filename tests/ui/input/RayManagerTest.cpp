/*
 * Checks which ray source the manager hands out as priorities change and sources are enabled or
 * disabled, and checks the comparer it sorts them with. The fixture's tests use real ray
 * components in a running engine. The comparer test needs no engine and works on plain stand-alone
 * rays.
 */
#include "ui/input/RayManager.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "ui/input/MonoForwardRay.h"

namespace VadevFramework {
namespace {

using Engine::GameObject;

class RayManagerTest : public NimboTest::EngineTest {
protected:
    // Enabled with its priority set (a scene setting).
    MonoForwardRay* MakeRay(const char* name, int priority) {
        GameObject* object = GameObject::Create(name);
        // The object is inactive while the component is added, so the ray is first enabled by
        // SetActive(true) below, with its priority already in place.
        object->SetActive(false);
        auto* ray = object->AddComponent<MonoForwardRay>();
        ray->SetPriority(priority);
        object->SetActive(true);
        return ray;
    }
};

TEST_F(RayManagerTest, TheHighestPriorityIsCurrentAndDisablingItFallsBack) {
    // The manager must start empty, so no source from an earlier test may still be registered.
    EXPECT_EQ(RayManager::CurrentRay(), nullptr);
    MonoForwardRay* low = MakeRay("Low", 0);
    MonoForwardRay* high = MakeRay("High", 5);
    EXPECT_EQ(RayManager::CurrentRay(), high);
    high->SetEnabled(false);
    EXPECT_EQ(RayManager::CurrentRay(), low);
    high->SetEnabled(true);
    EXPECT_EQ(RayManager::CurrentRay(), high);
}

TEST_F(RayManagerTest, RaisingADisabledSourceDoesNotSortAndEnablingItAddsItInPlace) {
    MonoForwardRay* a = MakeRay("A", 1);
    MonoForwardRay* b = MakeRay("B", 2);
    a->SetEnabled(false);
    // The new 9 would beat B's 2, but a disabled source is not a candidate, so B stays current
    // until A is enabled again.
    a->SetPriority(9);
    EXPECT_EQ(RayManager::CurrentRay(), b);
    a->SetEnabled(true);
    EXPECT_EQ(RayManager::CurrentRay(), a);
    a->SetPriority(0);
    EXPECT_EQ(RayManager::CurrentRay(), b) << "an enabled source re-sorts on a change";
}

TEST_F(RayManagerTest, SourcesOfEqualPriorityKeepTheOrderTheyWereAddedIn) {
    // Sorted again and again, the last added of equal priority stays current.
    MakeRay("First", 3);
    MonoForwardRay* second = MakeRay("Second", 3);
    for (int i = 0; i < 5; ++i) {
        // A sort that swapped equal entries could pass once by luck, so the order is checked after
        // each of five sorts.
        RayManager::Sort();
        EXPECT_EQ(RayManager::CurrentRay(), second);
    }
}

TEST(CustomRayComparer, IsAStrictWeakOrderingWithMissingSourcesFirst) {
    // The ray itself is left empty, since the comparisons here turn on the priority alone.
    struct FixedRay final : ICustomRay {
        int p;
        explicit FixedRay(int priority) : p(priority) {}
        int Priority() const override { return p; }
        Engine::Ray Ray() override { return {}; }
    };
    FixedRay one(1);
    FixedRay alsoOne(1);
    FixedRay two(2);
    EXPECT_EQ(CustomRayComparer::Compare(&one, &alsoOne), 0);
    EXPECT_EQ(CustomRayComparer::Compare(&one, &two), -1);
    EXPECT_EQ(CustomRayComparer::Compare(&two, &one), 1);
    EXPECT_EQ(CustomRayComparer::Compare(nullptr, &one), -1);
    EXPECT_EQ(CustomRayComparer::Compare(nullptr, nullptr), 0);
    CustomRayComparer less;
    // A strict ordering must answer false both ways for equal priorities; if each came before the
    // other, sorting with it would be undefined behaviour.
    EXPECT_FALSE(less(&one, &alsoOne));
    EXPECT_FALSE(less(&alsoOne, &one));
}

}  // namespace
}  // namespace VadevFramework
