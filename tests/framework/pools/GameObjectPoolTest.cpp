/*
 * Exercises a pool that copies a template object, keeps returned copies in a cache and hands them
 * out again. The fixture builds a parent, a live template and a pool not yet set up; a test then
 * starts the pool through Init and drives it with Allocate and Recycle. Results are read from the
 * cached count, from the children of the pool's container and from a reset counter shared by the
 * copies. Copies are compared by pointer, which shows whether one was reused, newly made or
 * destroyed.
 */
#include "framework/pools/GameObjectPool.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "engine/core/ComponentTypes.h"
#include "framework/pools/PoolObjectComponent.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::GameObject;
using NimboTest::LogCapture;

// Counts the resets of every copy that carries it.
class CountingReset : public PoolObjectComponent {
public:
    // Static because the pool makes the copies itself: a test can count resets without holding a
    // pointer to each copy.
    static inline int s_Resets = 0;
    void OnReset2Cache() override { ++s_Resets; }
};

// A pool "Card" under a parent object, copying a live template that carries CountingReset.
class GameObjectPoolTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::ComponentTypes::Register<CountingReset>("CountingReset");
        // The counter outlives a test, so without this the resets of earlier tests would be
        // counted in.
        CountingReset::s_Resets = 0;
        m_Parent = GameObject::Create("Screen");
        m_Template = GameObject::Create("CardTemplate");
        m_Template->AddComponent<CountingReset>();
    }

    // Kept apart from SetUp so that a test can choose the counts, or use the pool before it is set
    // up. A maxCount of 0 puts no limit on the cache.
    void Init(int maxCount, int initCount) {
        m_Pool.InitPool("Card", m_Parent->transform(), m_Template, maxCount, initCount);
    }
    // Looked up by name at each call, so it gives null until InitPool has made the container.
    Engine::Transform* Container() const { return m_Parent->transform()->Find("Card"); }

    GameObject* m_Parent = nullptr;
    GameObject* m_Template = nullptr;
    GameObjectPool m_Pool;
};

TEST_F(GameObjectPoolTest, MakesCopiesInAdvanceUpToItsLimitUnderAHiddenContainer) {
    // Ten copies are asked for but the cache holds three, so three are made.
    Init(3, 10);
    EXPECT_EQ(m_Pool.CurrentCount(), 3);
    EXPECT_EQ(m_Pool.PoolName(), "Card");
    ASSERT_TRUE(Container());
    EXPECT_FALSE(Container()->gameObject()->activeSelf());
    ASSERT_EQ(Container()->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        GameObject* copy = Container()->GetChild(i)->gameObject();
        EXPECT_EQ(copy->name(), "Card");
        EXPECT_TRUE(copy->GetComponent<CountingReset>());
    }
    // A copy made in advance is reset once as it enters the cache: three copies, three resets.
    EXPECT_EQ(CountingReset::s_Resets, 3);
}

TEST_F(GameObjectPoolTest, HandsOutTheMostRecentlyCachedCopyFirstAndMakesMoreWhenEmpty) {
    // Nothing is made in advance, so both Allocate calls below find the cache empty and make a
    // copy.
    Init(5, 0);
    EXPECT_EQ(m_Pool.CurrentCount(), 0);
    GameObject* a = m_Pool.Allocate();
    GameObject* b = m_Pool.Allocate();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform()->parent(), Container());  // the caller moves it
    m_Pool.Recycle(a);
    m_Pool.Recycle(b);
    // The cache works as a stack: a went in first and b last, so b comes out before a.
    EXPECT_EQ(m_Pool.Allocate(), b);
    EXPECT_EQ(m_Pool.Allocate(), a);
}

TEST_F(GameObjectPoolTest, AFullCacheDestroysTheCopyGivenBackAfterItsReset) {
    Init(2, 2);
    // Two copies come from the cache and the third is made on demand, so three are out against a
    // cache of two.
    GameObject* copies[] = {m_Pool.Allocate(), m_Pool.Allocate(), m_Pool.Allocate()};
    m_Pool.Recycle(copies[0]);
    m_Pool.Recycle(copies[1]);
    // Filling the cache has already counted resets; from zero, the count shows the third return
    // alone.
    CountingReset::s_Resets = 0;
    m_Pool.Recycle(copies[2]);
    EXPECT_EQ(CountingReset::s_Resets, 1);
    EXPECT_FALSE(copies[2]->IsAlive());
    EXPECT_EQ(m_Pool.CurrentCount(), 2);
}

TEST_F(GameObjectPoolTest, ACopyGivenBackTwiceIsRefusedAndGoesToOneCallerOnly) {
    Init(5, 0);
    GameObject* copy = m_Pool.Allocate();
    m_Pool.Recycle(copy);
    {
        LogCapture log;
        m_Pool.Recycle(copy);
        EXPECT_TRUE(log.Contains("GameObjectPool Already Recycled:Card"));
    }
    // The refused return added no second entry.
    EXPECT_EQ(m_Pool.CurrentCount(), 1);
    GameObject* first = m_Pool.Allocate();
    GameObject* second = m_Pool.Allocate();
    EXPECT_EQ(first, copy);
    // Had the copy been cached twice, both calls would return the same pointer and two callers
    // would share one object.
    EXPECT_NE(second, copy);
}

TEST_F(GameObjectPoolTest, SetUpOnceWithATemplateElseAllocateFails) {
    LogCapture log;
    EXPECT_EQ(m_Pool.Allocate(), nullptr);
    EXPECT_TRUE(log.Contains("GameObjectPool Not Init With Prefab."));
    m_Pool.InitPool("Card", m_Parent->transform(), PoolTemplate(), 3, 1);  // an empty template: nothing
    EXPECT_FALSE(Container());
    // The refused call above did not use up the one set-up a pool gets, so this one takes effect.
    Init(3, 1);
    // The template is valid here, so the refusal comes from the earlier set-up. Nothing is taken
    // over: the name stays Card and the counts stay 1 and 3, not 5 and 9.
    m_Pool.InitPool("Other", nullptr, m_Template, 9, 5);
    EXPECT_TRUE(log.Contains("Already Init GameObjectPool."));
    EXPECT_EQ(m_Pool.PoolName(), "Card");
    EXPECT_EQ(m_Pool.CurrentCount(), 1);
    EXPECT_EQ(m_Pool.MaxCacheCount(), 3);
}

TEST_F(GameObjectPoolTest, TheCreationLimitBoundsTheCopiesMade) {
    Init(0, 1);
    // The copy made in advance counts towards this limit: the first Allocate hands it out, the
    // second makes copy two, and the third gets null.
    m_Pool.SetMaxCreateCount(2);
    EXPECT_TRUE(m_Pool.Allocate());
    EXPECT_TRUE(m_Pool.Allocate());
    EXPECT_EQ(m_Pool.Allocate(), nullptr);
}

TEST_F(GameObjectPoolTest, LoweringTheLimitDestroysTheNewestSurplus) {
    Init(0, 0);
    GameObject* copies[] = {m_Pool.Allocate(), m_Pool.Allocate(), m_Pool.Allocate()};
    for (GameObject* copy : copies) m_Pool.Recycle(copy);
    // Three are cached and one may stay, so two go from the newest end: copies[2] and copies[1].
    m_Pool.SetMaxCacheCount(1);
    EXPECT_EQ(m_Pool.CurrentCount(), 1);
    EXPECT_TRUE(copies[0]->IsAlive());
    EXPECT_FALSE(copies[1]->IsAlive());
    EXPECT_FALSE(copies[2]->IsAlive());
}

TEST_F(GameObjectPoolTest, RemovingEverythingLeavesCopiesInUse) {
    struct Case {
        bool destroySelf;
        bool destroyPrefab;
    };
    for (Case c : {Case{false, false}, Case{true, false}, Case{true, true}}) {
        // Each case has its own template and pool, since a case may destroy them and the next one
        // needs them whole.
        GameObject* prefab = GameObject::Create("Template");
        GameObjectPool pool;
        pool.InitPool("Tile", m_Parent->transform(), prefab, 3, 2);
        // Earlier cases leave objects named Tile under the same parent, so a search by name could
        // find an old one. The newest container is the last child, but only until inUse is moved
        // there below.
        GameObject* container = m_Parent->transform()->GetChild(m_Parent->transform()->childCount() - 1)->gameObject();
        // Allocate takes the copy cached last, so the first child is still in the cache
        // afterwards.
        GameObject* cached = container->transform()->GetChild(0)->gameObject();
        GameObject* inUse = pool.Allocate();
        // Moved out of the container, so that destroying the container does not take it along.
        inUse->transform()->SetParent(m_Parent->transform());
        pool.RemoveAllObject(c.destroySelf, c.destroyPrefab);
        EXPECT_FALSE(cached->IsAlive());
        EXPECT_EQ(pool.CurrentCount(), 0);
        EXPECT_TRUE(inUse->IsAlive());
        EXPECT_EQ(container->IsAlive(), !c.destroySelf) << c.destroySelf;
        EXPECT_EQ(prefab->IsAlive(), !c.destroyPrefab) << c.destroyPrefab;
    }
}

TEST_F(GameObjectPoolTest, CopiesATemplateAssetUnderThePoolsName) {
    auto prefab = Engine::Prefab::FromJson({{"children", {{{"name", "Icon"}}}}}, "DeleteBtn");
    ASSERT_TRUE(prefab);
    // The template is an asset here, not a live object in the scene.
    m_Pool.InitPool("DeleteBtn", m_Parent->transform(), prefab.TakeValue(), 1, 1);
    GameObject* copy = m_Pool.Allocate();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "DeleteBtn");
    EXPECT_TRUE(copy->transform()->Find("Icon"));
}

}  // namespace
}  // namespace VadevFramework
