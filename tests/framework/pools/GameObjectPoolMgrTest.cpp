/*
 * Exercises named pools of copies made from a template, reached through a shared manager that
 * holds one pool group. Allocate hands out a copy, and Recycle puts it back under the pool's
 * container, a child of the manager's transform. Pools and groups can also be created apart from
 * the manager's group, though their containers still appear under the same transform. The second
 * fixture adds a component that returns a shown copy by itself after a delay of game time.
 */
#include "framework/pools/GameObjectPoolMgr.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/assets/Prefab.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::GameObject;
using NimboTest::LogCapture;

std::shared_ptr<Engine::Prefab> Template(const nlohmann::json& json = nlohmann::json::object()) {
    auto prefab = Engine::Prefab::FromJson(json, "Template");
    // Throwing reports a bad template from a function that returns a value, where the ASSERT
    // macros, which need a void function, cannot be used.
    if (!prefab) throw std::logic_error(prefab.error());
    return prefab.TakeValue();
}

class GameObjectPoolMgrTest : public NimboTest::EngineTest {
protected:
    static GameObjectPoolMgr& pools() { return GameObjectPoolMgr::Instance(); }
    // The container of a pool of the manager's group.
    static Engine::Transform* Container(const std::string& pool) { return pools().transform()->Find(pool); }
};

TEST_F(GameObjectPoolMgrTest, ACopyFindsItsPoolByItsName) {
    pools().AddPool("DeleteBtn", Template(), 1, 1);
    GameObject* copy = pools().Allocate("DeleteBtn");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name(), "DeleteBtn");
    // Detaching the copy first means that the container can be its parent afterwards only because
    // Recycle put it there.
    copy->transform()->SetParent(nullptr);
    pools().Recycle(copy);
    EXPECT_EQ(copy->transform()->parent(), Container("DeleteBtn"));

    GameObject* renamed = pools().Allocate("DeleteBtn");
    EXPECT_EQ(renamed, copy);
    // Recycle without a pool name looks the pool up by the object's name, so renaming the copy
    // cuts it off from its pool.
    renamed->SetName("Renamed");
    LogCapture log;
    pools().Recycle(renamed);
    EXPECT_TRUE(log.Contains("Recycle Not Find Pool:Renamed"));
}

TEST_F(GameObjectPoolMgrTest, UnknownAndRepeatedPoolNamesAreLogged) {
    pools().AddPool("ImageCard", Template(), 3, 1);
    LogCapture log;
    pools().AddPool("ImageCard", Template(), 9, 9);
    EXPECT_TRUE(log.Contains("Already Init GameObjectPool:ImageCard"));
    // One child is the single copy the first call asked for; the refused call with 9 and 9 added
    // nothing.
    EXPECT_EQ(Container("ImageCard")->childCount(), 1);
    EXPECT_EQ(pools().Allocate("CardTopic"), nullptr);
    EXPECT_TRUE(log.Contains("Allocate Not Find Pool:CardTopic"));
    pools().Recycle("CardTopic", GameObject::Create("CardTopic"));
    EXPECT_TRUE(log.Contains("Recycle Not Find Pool:CardTopic"));
}

TEST_F(GameObjectPoolMgrTest, ARefusedPoolLeavesNothingInTheScene) {
    auto containers = [] {
        int count = 0;
        Engine::Transform* root = pools().transform();
        // The comparison adds 0 or 1. Counting is needed because two containers may share the
        // name, which Find cannot show.
        for (int i = 0; i < root->childCount(); ++i) count += root->GetChild(i)->gameObject()->name() == "ImageCard";
        return count;
    };
    pools().AddPool("ImageCard", Template(), 3, 1);
    Engine::Transform* kept = Container("ImageCard");
    // The container is made together with the pool, before any group accepts it, so there are two
    // of them for now.
    auto pool = pools().CreatePool("ImageCard", Template(), 3, 2, nullptr);
    EXPECT_EQ(containers(), 2);
    LogCapture log;
    // Ownership passes to the group even when it refuses the pool, so the refused container has to
    // go without further help from the caller.
    pools().Group().AddPool(std::move(pool));
    EXPECT_TRUE(log.Contains("Already Init GameObjectPool:ImageCard"));
    RunFrames(1);
    EXPECT_EQ(containers(), 1);
    EXPECT_EQ(Container("ImageCard"), kept);
    EXPECT_EQ(kept->childCount(), 1) << "the kept pool is untouched";
}

TEST_F(GameObjectPoolMgrTest, RemovingAPoolWithItsTemplateLeavesCopiesInUse) {
    GameObject* prefab = GameObject::Create("Particle");
    pools().AddPool("GuideClickView_Exp_Particle", prefab, 3, 3);
    // Of the three copies made in advance one is taken, so the container still has a cached child
    // for the check below.
    GameObject* inUse = pools().Allocate("GuideClickView_Exp_Particle");
    GameObject* container = Container("GuideClickView_Exp_Particle")->gameObject();
    GameObject* cached = container->transform()->GetChild(0)->gameObject();
    // Without a parent the copy does not depend on the container, which is destroyed with the
    // pool.
    inUse->transform()->SetParent(nullptr);
    // Passing true destroys the template along with the container and the cached copies.
    pools().RemovePool("GuideClickView_Exp_Particle", true);
    EXPECT_FALSE(pools().Group().HasPool("GuideClickView_Exp_Particle"));
    EXPECT_FALSE(cached->IsAlive());
    EXPECT_FALSE(container->IsAlive());
    EXPECT_FALSE(prefab->IsAlive());
    EXPECT_TRUE(inUse->IsAlive());
}

TEST_F(GameObjectPoolMgrTest, StandAlonePoolsAndGroupsAreNotKept) {
    auto pool = pools().CreatePool("insideTemp", Template(), 3, 10, nullptr);
    // Ten copies are asked for with a limit of 3, so the pool starts with 3.
    EXPECT_EQ(pool->CurrentCount(), 3);
    EXPECT_TRUE(Container("insideTemp"));
    EXPECT_FALSE(pools().Group().HasPool("insideTemp"));
    auto group = pools().CreatePoolGroup(nullptr);
    group->AddPool("webFavTemp", Template(), 3, 1);
    EXPECT_TRUE(group->HasPool("webFavTemp"));
    EXPECT_FALSE(pools().Group().HasPool("webFavTemp"));
    EXPECT_TRUE(Container("webFavTemp"));
}

// Copies of "Spark" carry AutoRecycleGameObject with a delay of 1 second.
class AutoRecycleGameObjectTest : public GameObjectPoolMgrTest {
protected:
    void SetUp() override {
        GameObjectPoolMgrTest::SetUp();
        // The pool starts with no copies, so the first Show has one made on demand.
        pools().AddPool("Spark", Template({{"components", {{{"type", "AutoRecycleGameObject"}, {"m_DelayTime", 1}}}}}),
                        3, 0);
        m_Screen = GameObject::Create("Screen");
    }
    // Takes a copy and shows it on the screen, as a caller does.
    GameObject* Show() {
        GameObject* copy = pools().Allocate("Spark");
        copy->transform()->SetParent(m_Screen->transform());
        return copy;
    }

    GameObject* m_Screen = nullptr;
};

TEST_F(AutoRecycleGameObjectTest, AShownCopyGoesBackAfterItsDelayOfGameTime) {
    GameObject* copy = Show();
    // Seven frames of 0.125 make 0.875 seconds, just short of the delay, and two more make 1.125.
    // The step is exact in binary, so no rounding builds up.
    RunFrames(7, 0.125f);
    EXPECT_EQ(copy->transform()->parent(), m_Screen->transform());
    RunFrames(2, 0.125f);
    EXPECT_EQ(copy->transform()->parent(), Container("Spark"));
    // Getting the same object back shows that it was kept for reuse, not destroyed.
    EXPECT_EQ(pools().Allocate("Spark"), copy);
}

TEST_F(AutoRecycleGameObjectTest, HidingACopyFirstKeepsItOut) {
    GameObject* copy = Show();
    // The copy is hidden after 0.5 seconds. The 16 hidden frames add 2 seconds, well past the
    // delay, and still do not send it back.
    RunFrames(4, 0.125f);
    copy->SetActive(false);
    RunFrames(16, 0.125f);
    EXPECT_EQ(copy->transform()->parent(), m_Screen->transform());
    copy->SetActive(true);  // a new delay from here
    // These 0.875 seconds would pass the delay if the 0.5 seconds before hiding still counted, so
    // staying on the screen shows that the count began again.
    RunFrames(7, 0.125f);
    EXPECT_EQ(copy->transform()->parent(), m_Screen->transform());
    RunFrames(2, 0.125f);
    EXPECT_EQ(copy->transform()->parent(), Container("Spark"));
}

}  // namespace
}  // namespace VadevFramework
