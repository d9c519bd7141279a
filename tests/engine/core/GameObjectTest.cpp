/*
 * Checks how a game object holds its components and how lookups treat type, order, activity and
 * destruction. The tests build small hierarchies, query them through objects, components and
 * transforms, and compare the returned pointers, so the order of creation and parenting is part of
 * what they assert. The empty component types give the type-based lookups something to tell apart.
 * Some tests still read an object after Destroy, which works because no frame has been run since
 * and the memory is still there.
 */
#include "engine/core/GameObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

class Part : public MonoBehaviour {};
// Derives from Part so that a lookup for the base type has to accept it as well.
class Special : public Part {};
// Not added to any object here, so a lookup for it has to come back as nullptr.
class Unused : public MonoBehaviour {};
class WideTransform : public Transform {};

class GameObjectTest : public NimboTest::EngineTest {
protected:
    // Children are linked in the order of the calls, and that sibling order decides the results of
    // the searches below.
    static GameObject* Child(const char* name, GameObject* parent, bool active = true) {
        GameObject* child = GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        child->SetActive(active);
        return child;
    }
};

TEST_F(GameObjectTest, EveryObjectHasOneTransformMadeWithIt) {
    GameObject* plain = GameObject::Create("Plain");
    EXPECT_EQ(plain->GetComponents<Transform>(), std::vector<Transform*>{plain->transform()});
    EXPECT_EQ(plain->transform()->gameObject(), plain);
    EXPECT_EQ(plain->transform()->name(), "Plain");

    GameObject* wide = GameObject::Create<WideTransform>("Wide");
    EXPECT_NE(dynamic_cast<WideTransform*>(wide->transform()), nullptr);
    // A size of 1 shows that the requested transform type takes the place of the plain one instead
    // of joining it.
    EXPECT_EQ(wide->GetComponents<Transform>().size(), 1u);
}

TEST_F(GameObjectTest, GetComponentFindsByTypeInTheOrderAdded) {
    GameObject* object = GameObject::Create("A");
    Part* part = object->AddComponent<Part>();
    Special* special = object->AddComponent<Special>();
    EXPECT_EQ(object->GetComponent<Part>(), part);
    EXPECT_EQ(object->GetComponent<Special>(), special);
    EXPECT_EQ(object->GetComponent<Unused>(), nullptr);
    EXPECT_EQ(object->GetComponents<Part>(), (std::vector<Part*>{part, special}));
    EXPECT_EQ(part->GetComponent<Special>(), special);  // a component asks its object

    // No frame runs after this, so the lookups below must skip a component that is destroyed but
    // not yet freed.
    Object::Destroy(part);
    EXPECT_EQ(object->GetComponent<Part>(), special);
    EXPECT_EQ(special->GetComponents<Part>(), std::vector<Part*>{special});
}

TEST_F(GameObjectTest, SearchesUpAndDownTheHierarchy) {
    // Root(Part) -> Hidden(Part, inactive) -> Deep(Special)
    //            -> Shown(Special)
    GameObject* root = GameObject::Create("Root");
    Part* rootPart = root->AddComponent<Part>();
    GameObject* hidden = Child("Hidden", root, false);
    Part* hiddenPart = hidden->AddComponent<Part>();
    Special* deep = Child("Deep", hidden)->AddComponent<Special>();
    Special* shown = Child("Shown", root)->AddComponent<Special>();

    // Deep is a Special too and comes earlier in the tree, but it sits under the inactive Hidden.
    // The default search skips that branch and reaches Shown; passing true enters it and meets
    // Deep first.
    EXPECT_EQ(root->GetComponentInChildren<Special>(), shown);
    EXPECT_EQ(root->GetComponentInChildren<Special>(true), deep);
    EXPECT_EQ(root->GetComponentInChildren<Part>(), rootPart);  // the object itself first
    EXPECT_EQ(root->GetComponentsInChildren<Part>(), (std::vector<Part*>{rootPart, shown}));
    // Depth first, parent before children: Root, then Hidden with Deep below it, then Shown.
    EXPECT_EQ(root->GetComponentsInChildren<Part>(true), (std::vector<Part*>{rootPart, hiddenPart, deep, shown}));
    // Hidden holds a Part itself, yet being inactive it yields nothing, not even its own
    // component.
    EXPECT_EQ(hidden->GetComponentInChildren<Part>(), nullptr);

    EXPECT_EQ(shown->GetComponentInParent<Special>(), shown);
    EXPECT_EQ(shown->transform()->GetComponentInParent<Unused>(), nullptr);
    // Shown's Special is also a Part, so the search ends on its own object. Once that component is
    // destroyed, the same call climbs to Root.
    EXPECT_EQ(shown->gameObject()->GetComponentInParent<Part>(), shown);
    Object::Destroy(shown);
    EXPECT_EQ(shown->gameObject()->GetComponentInParent<Part>(), rootPart);
    EXPECT_EQ(hidden->GetComponentInParent<Part>(), rootPart);  // inactive objects are passed over
}

TEST_F(GameObjectTest, ActiveInHierarchyNeedsEveryAncestorActive) {
    GameObject* root = GameObject::Create("Root");
    GameObject* middle = Child("Middle", root);
    GameObject* leaf = Child("Leaf", middle);
    root->SetActive(false);
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    // Root comes back on while Middle is off, so a single inactive ancestor is enough to keep Leaf
    // inactive.
    middle->SetActive(false);
    root->SetActive(true);
    EXPECT_FALSE(leaf->activeInHierarchy());
    middle->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
    Object::Destroy(root);
    EXPECT_FALSE(leaf->activeInHierarchy());
}

TEST_F(GameObjectTest, FindReturnsTheFirstActiveObjectOfThatName) {
    // An inactive and a destroyed Twin come first, so a search by name alone would stop at the
    // wrong one. The fourth Twin shows that the earliest of the remaining candidates wins.
    GameObject::Create("Twin")->SetActive(false);
    Object::Destroy(GameObject::Create("Twin"));
    GameObject* active = GameObject::Create("Twin");
    GameObject::Create("Twin");
    EXPECT_EQ(GameObject::Find("Twin"), active);
    EXPECT_EQ(GameObject::Find("Nobody"), nullptr);
}

TEST_F(GameObjectTest, FindWithTagReturnsTheFirstActiveObjectWithThatTag) {
    // Created and tagged before First, so only its inactivity keeps it from being the result.
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("WindowUI");
    hidden->SetActive(false);
    GameObject* first = GameObject::Create("First");
    first->SetTag("WindowUI");
    GameObject::Create("Second")->SetTag("WindowUI");
    GameObject::Create("Plain");
    EXPECT_EQ(GameObject::FindWithTag("WindowUI"), first);
    EXPECT_EQ(GameObject::FindWithTag("Other"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag(""), nullptr);  // untagged objects are not found by the empty tag
}

TEST_F(GameObjectTest, AddComponentOnADestroyedObjectIsRefused) {
    NimboTest::LogCapture log;
    GameObject* object = GameObject::Create("Late");
    Object::Destroy(object);
    EXPECT_EQ(object->AddComponent<Part>(), nullptr);
    EXPECT_EQ(log.Count("GameObject.AddComponent: \"Late\" is destroyed"), 1u);
}

}  // namespace
}  // namespace Engine
