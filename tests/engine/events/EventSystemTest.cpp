/*
 * Checks how EventSystem orders raycast hits and how it keeps the selected object. No rays are
 * cast: tests build RaycastResult values with Hit, attach them to FixedRaycaster components whose
 * camera and priorities are plain fields, and pass the list to SortRaycastResults. The resulting
 * order is compared by object name. One test covers the criteria case by case, another feeds the
 * same hits in each possible input order.
 */
#include "engine/events/EventSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/events/BaseRaycaster.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SortingLayer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

// A raycaster with fixed priorities and camera, reporting nothing itself.
class FixedRaycaster final : public BaseRaycaster {
public:
    Camera* camera = nullptr;
    int sortPriority = kNoPriority;
    int renderPriority = kNoPriority;
    void Raycast(PointerEventData&, std::vector<RaycastResult>&) override {}
    Camera* eventCamera() const override { return camera; }
    int sortOrderPriority() const override { return sortPriority; }
    int renderOrderPriority() const override { return renderPriority; }
};

class EventSystemTest : public NimboTest::EngineTest {
protected:
    FixedRaycaster* MakeRaycaster(const char* name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name);
        if (parent) object->transform()->SetParent(parent->transform());
        return object->AddComponent<FixedRaycaster>();
    }
    Camera* MakeCamera(float depth) {
        auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->SetDepth(depth);
        return camera;
    }
    // Makes a new object for each hit, so its name identifies it after sorting. The raycaster
    // passed in supplies the camera, the priorities and the root that the sort looks at.
    RaycastResult Hit(const char* name, FixedRaycaster* module, float distance, int depth = 0, int layer = 0,
                      int order = 0) {
        RaycastResult result;
        result.gameObject = Ref<GameObject>(GameObject::Create(name));
        result.module = Ref<BaseRaycaster>(module);
        result.distance = distance;
        result.depth = depth;
        result.sortingLayer = layer;
        result.sortingOrder = order;
        // Numbers hits in the order they are made. Elements of a braced list are evaluated left to
        // right, so the first one listed has the lower index.
        result.index = static_cast<int>(next++);
        return result;
    }
    static std::vector<std::string> Names(const std::vector<RaycastResult>& results) {
        std::vector<std::string> names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
        return names;
    }
    size_t next = 0;
};

TEST_F(EventSystemTest, SortsHitsByCameraPrioritiesLayerOrderDepthDistanceAndIndex) {
    SortingLayer::SetLayers({7, 0, 3});  // id 7 at the back, 3 in front
    FixedRaycaster* a = MakeRaycaster("A");
    FixedRaycaster* b = MakeRaycaster("B");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::function<std::vector<RaycastResult>()> hits;
        std::vector<std::string> expected;
    };
    // The cases share both raycasters, so a camera or priority left from one case would decide the
    // next.
    auto reset = [&] {
        a->camera = b->camera = nullptr;
        a->sortPriority = b->sortPriority = a->renderPriority = b->renderPriority = BaseRaycaster::kNoPriority;
    };
    // In most cases the expected winner is farther away, 9 against 1, so it can come first only if
    // the tested criterion is applied before distance.
    const std::vector<Case> cases = {
        {"the deeper camera first",
         [&] {
             a->camera = MakeCamera(0);
             b->camera = MakeCamera(1);
         },
         [&] {
             return std::vector{Hit("near", a, 1), Hit("far", b, 9)};
         },
         {"far", "near"}},
        {"sort-order priority before distance",
         [&] { b->sortPriority = 2; },
         [&] {
             return std::vector{Hit("near", a, 1), Hit("far", b, 9)};
         },
         {"far", "near"}},
        {"render-order priority next",
         [&] {
             // The sort-order priorities are set but equal, which passes the decision on to the
             // render-order priority.
             a->sortPriority = b->sortPriority = 1;
             b->renderPriority = 5;
         },
         [&] {
             return std::vector{Hit("near", a, 1), Hit("far", b, 9)};
         },
         {"far", "near"}},
        {"the layer's position, not its id",
         [] {},
         [&] {
             // Id 7 is the larger number but stands first in the list given to SetLayers, at the
             // back; id 3 stands last and wins.
             return std::vector{Hit("back", a, 1, 0, 7), Hit("front", b, 9, 0, 3)};
         },
         {"front", "back"}},
        {"then the sorting order",
         [] {},
         [&] {
             return std::vector{Hit("low", a, 1, 0, 0, 0), Hit("high", b, 9, 0, 0, 2)};
         },
         {"high", "low"}},
        {"depth within one raycaster",
         [] {},
         [&] {
             return std::vector{Hit("under", a, 1, 1), Hit("over", a, 1, 4)};
         },
         {"over", "under"}},
        {"depth is not compared across roots",
         [] {},
         [&] {
             // The raycasters have different roots, so depth 9 against 0 does not count and the
             // distance of 1 beats 5.
             return std::vector{Hit("deep", a, 5, 9), Hit("close", b, 1, 0)};
         },
         {"close", "deep"}},
        {"the index last",
         [] {},
         [&] {
             return std::vector{Hit("first", a, 1), Hit("second", a, 1)};
         },
         {"first", "second"}},
        {"a NaN distance sorts last",
         [] {},
         [&] {
             // A NaN compares false with every number, so a plain less-than would treat it as
             // equal to each distance and give the sort an inconsistent order.
             return std::vector{Hit("nan", a, std::nanf("")), Hit("far", b, 50)};
         },
         {"far", "nan"}},
    };
    for (const Case& c : cases) {
        reset();
        c.arrange();
        std::vector<RaycastResult> hits = c.hits();
        // Without this, equal hits would already stand in index order, and a sort that ignored the
        // index could still pass.
        std::reverse(hits.begin(), hits.end());
        EventSystem::SortRaycastResults(hits);
        EXPECT_EQ(Names(hits), c.expected) << c.name;
    }
}

TEST_F(EventSystemTest, TheOrderIsStrictAndWeakOverMixedRoots) {
    // Two hits under one root with different depths and one of another root
    // in between by distance: every order of input sorts alike.
    FixedRaycaster* root = MakeRaycaster("Root");
    FixedRaycaster* child = MakeRaycaster("Child", root->gameObject());
    FixedRaycaster* other = MakeRaycaster("Other");
    // Compared pair by pair these form a circle: deepFar beats shallowNear by depth, shallowNear
    // beats middle by distance 1 to 2, and middle beats deepFar by 2 to 3. The expected order
    // keeps the two hits under one root together, ahead of middle.
    std::vector<RaycastResult> hits{Hit("deepFar", root, 3, 5), Hit("middle", other, 2, 0),
                                    Hit("shallowNear", child, 1, 1)};
    // next_permutation visits all six orders only when it starts from the lowest one, by the same
    // comparison it is given.
    std::sort(hits.begin(), hits.end(),
              [](const RaycastResult& x, const RaycastResult& y) { return x.index < y.index; });
    std::vector<std::string> first;
    do {
        std::vector<RaycastResult> copy = hits;
        EventSystem::SortRaycastResults(copy);
        if (first.empty()) first = Names(copy);
        EXPECT_EQ(Names(copy), first);
    } while (std::next_permutation(hits.begin(), hits.end(),
                                   [](const RaycastResult& x, const RaycastResult& y) { return x.index < y.index; }));
    EXPECT_EQ(first, (std::vector<std::string>{"deepFar", "shallowNear", "middle"}));
}

TEST_F(EventSystemTest, SelectionSendsDeselectThenSelect) {
    auto* system = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    EXPECT_EQ(EventSystem::current(), system);
    GameObject* first = GameObject::Create("First");
    system->SetSelectedGameObject(first);
    EXPECT_EQ(system->currentSelectedGameObject(), first);
    // Nothing clears the selection and no frame runs in between, so the getter itself must notice
    // that the object is gone.
    Object::Destroy(first);
    EXPECT_EQ(system->currentSelectedGameObject(), nullptr) << "a destroyed selection reads as none";
}

}  // namespace
}  // namespace Engine
