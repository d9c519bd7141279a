/*
 * Checks Transform's world and local values, its parent and sibling handling, and its Euler
 * angles. Small hierarchies are built with Make, changed through the setters and compared with
 * values worked out by hand. The last test instead recomputes world values from the local ones
 * with the Fresh functions, and compares them after each of a series of changes, so that a kept
 * value which is out of date shows up. Rotations and angles need comparisons of their own, since
 * one rotation can be written in several ways.
 */
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/VectorExpect.h"

namespace Engine {
namespace {

constexpr float kTolerance = 1e-4f;

using NimboTest::ExpectNear;

// A quaternion and its negative are the same rotation, so the dot product may be 1 or -1 and its
// absolute value is compared.
void ExpectSameRotation(glm::quat actual, glm::quat expected) {
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, kTolerance);
}

// Each angle in [0, 360) and near the expected one, modulo a full turn.
void ExpectAnglesNear(glm::vec3 actual, glm::vec3 expected) {
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(actual[i], 0.0f);
        EXPECT_LT(actual[i], 360.0f);
        // The remainder is the signed distance to the nearest full turn: 359.9999 against 0 gives
        // -0.0001 and passes, where a plain difference would fail.
        EXPECT_NEAR(std::remainder(actual[i] - expected[i], 360.0f), 0.0f, 1e-3f) << "angle " << i;
    }
}

glm::quat AboutY(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

class TransformTest : public NimboTest::EngineTest {
protected:
    static Transform* Make(const char* name, Transform* parent = nullptr) {
        Transform* made = GameObject::Create(name)->transform();
        made->SetParent(parent);
        return made;
    }
};

TEST_F(TransformTest, WorldValuesComeThroughARotatedScaledParent) {
    Transform* parent = Make("Parent");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalRotation(AboutY(90));
    parent->SetLocalScale(glm::vec3(2));
    Transform* child = Make("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    child->SetLocalRotation(AboutY(90));
    child->SetLocalScale({1, 3, 1});

    // The parent's position is added last: (2,0,0) turns to (0,0,-2), and adding (1,2,3) gives
    // (1,2,1).
    ExpectNear(child->position(), {1, 2, 1});  // (1,0,0) scaled by 2, turned to -z
    ExpectSameRotation(child->rotation(), AboutY(180));
    ExpectNear(child->lossyScale(), {2, 6, 2});
    // Forward is the local +z axis, which a turn of 90 degrees about y carries to +x; right goes
    // from +x to -z.
    ExpectNear(parent->forward(), {1, 0, 0});
    ExpectNear(parent->right(), {0, 0, -1});
    ExpectNear(parent->up(), {0, 1, 0});
    ExpectNear(child->forward(), {0, 0, -1});
    ExpectNear(parent->TransformDirection({0, 0, 1}), {1, 0, 0});  // no scale on directions

    glm::vec3 point{0.5f, -1, 2};
    ExpectNear(child->InverseTransformPoint(child->TransformPoint(point)), point);
    glm::mat4 identity = child->localToWorldMatrix() * child->worldToLocalMatrix();
    for (int column = 0; column < 4; ++column)
        for (int row = 0; row < 4; ++row) EXPECT_NEAR(identity[column][row], column == row ? 1 : 0, kTolerance);

    // The world setters have to undo the parent's position, turn and scale to find local values
    // that give these results.
    child->SetPosition({0, 0, 0});
    child->SetRotation(AboutY(30));
    ExpectNear(child->position(), {0, 0, 0});
    ExpectSameRotation(child->rotation(), AboutY(30));
}

TEST_F(TransformTest, SetParentKeepsWorldOrLocalValues) {
    for (bool worldPositionStays : {true, false}) {
        SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
        Transform* parent = Make("Parent");
        parent->SetPosition({10, 0, 0});
        parent->SetRotation(AboutY(90));
        parent->SetLocalScale(glm::vec3(2));
        Transform* child = Make("Child");
        child->SetPosition({1, 2, 3});
        child->SetLocalScale(glm::vec3(4));

        // Keeping the world values makes the local scale 4 / 2 = 2. Keeping the local ones moves
        // the child: (1,2,3) is scaled to (2,4,6), turned to (6,4,-2) and shifted to (16,4,-2).
        child->SetParent(parent, worldPositionStays);
        EXPECT_EQ(child->parent(), parent);
        if (worldPositionStays) {
            ExpectNear(child->position(), {1, 2, 3});
            ExpectSameRotation(child->rotation(), glm::quat(1, 0, 0, 0));
            ExpectNear(child->lossyScale(), glm::vec3(4));
        } else {
            ExpectNear(child->localPosition(), {1, 2, 3});
            ExpectNear(child->localScale(), glm::vec3(4));
            ExpectNear(child->position(), parent->TransformPoint({1, 2, 3}));
        }
        child->SetParent(nullptr);
        EXPECT_EQ(child->parent(), nullptr);
        EXPECT_EQ(parent->childCount(), 0);
    }
}

TEST_F(TransformTest, SetParentRefusesALoop) {
    NimboTest::LogCapture log;
    Transform* root = Make("Root");
    Transform* child = Make("Child", root);
    // Root under its own child, and root under itself, would both make a parent chain without an
    // end. Each call must log an error and leave the hierarchy as it was.
    root->SetParent(child);
    root->SetParent(root);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(child->parent(), root);
    EXPECT_EQ(log.Count("Transform.SetParent: \"Child\" is \"Root\" or one of its children"), 1u);
    EXPECT_EQ(log.Count("Transform.SetParent: \"Root\" is \"Root\" or one of its children"), 1u);
}

TEST_F(TransformTest, FindFollowsAPathOfChildNames) {
    Transform* root = Make("Root");
    Transform* panel = Make("Panel", root);
    Transform* button = Make("Button", panel);
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(root->Find("Panel"), panel);
    EXPECT_EQ(root->Find("Panel/Button"), button);  // inactive objects are found too
    EXPECT_EQ(root->Find("Button"), nullptr);       // only direct children at each step
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_EQ(root->Find(""), nullptr);
}

TEST_F(TransformTest, ChildrenKeepTheirSiblingOrder) {
    Transform* root = Make("Root");
    Transform* a = Make("A", root);
    Make("B", root);
    Transform* c = Make("C", root);
    auto order = [root] {
        std::string names;
        for (int i = 0; i < root->childCount(); ++i) names += root->GetChild(i)->name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    c->SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    // An index past the end is taken as the last place, so A moves behind B and CAB becomes CBA.
    a->SetSiblingIndex(99);
    EXPECT_EQ(order(), "CBA");
    c->SetAsLastSibling();
    EXPECT_EQ(order(), "BAC");
    EXPECT_EQ(a->GetSiblingIndex(), 1);

    NimboTest::LogCapture log;
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(log.Count("Transform.GetChild: index 3 is out of range"), 1u);
}

TEST_F(TransformTest, EulerAnglesTurnAboutZThenXThenY) {
    Transform* t = Make("T");
    // The turn about x comes first: it carries +z to -y, which the turn about y leaves alone, so
    // forward is (0,-1,0). In the reverse order forward would end at +x.
    t->SetEulerAngles({90, 90, 0});
    ExpectNear(t->right(), {0, 0, -1});
    ExpectNear(t->forward(), {0, -1, 0});
    t->SetEulerAngles({0, 0, 90});
    ExpectNear(t->up(), {-1, 0, 0});

    struct Case {
        glm::vec3 set;
        glm::vec3 read;
    };
    // Angles are read back in [0, 360), so -10 gives 350 and 370 gives 10. With x at 90 the turns
    // about y and z share one axis and many pairs describe the same rotation; the expected reading
    // is the one with z at 0.
    const Case cases[] = {
        {{30, 45, 60}, {30, 45, 60}},
        {{-10, 370, 0}, {350, 10, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 0, 0}, {270, 0, 0}},
    };
    // With a parent turned by 40 degrees, world and local angles differ, so a setter or getter
    // that mixed them up would fail.
    Transform* parent = Make("Parent");
    parent->SetLocalRotation(AboutY(40));
    t->SetParent(parent);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.set.x << "," << c.set.y << "," << c.set.z);
        t->SetEulerAngles(c.set);
        ExpectAnglesNear(t->eulerAngles(), c.read);
        t->SetLocalEulerAngles(c.set);
        ExpectAnglesNear(t->localEulerAngles(), c.read);
    }
}

// The world values worked out afresh from the local ones, parent first.
glm::mat4 FreshLocalToWorld(const Transform* t) {
    // Applied from right to left: scale, then rotation, then translation. The recursion puts the
    // parent's matrix on the left, so a child's point passes through its own values first.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
                      glm::scale(glm::mat4(1.0f), t->localScale());
    return t->parent() ? FreshLocalToWorld(t->parent()) * local : local;
}

// Built from the quaternions and not taken out of the matrix, so scale above the transform has no
// effect on it.
glm::quat FreshRotation(const Transform* t) {
    return t->parent() ? FreshRotation(t->parent()) * t->localRotation() : t->localRotation();
}

TEST_F(TransformTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    Transform* grandparent = Make("Grandparent");
    Transform* parent = Make("Parent", grandparent);
    Transform* child = Make("Child", parent);
    Transform* grandchild = Make("Grandchild", child);
    Transform* other = Make("Other");
    other->SetLocalPosition({-4, 1, 2});
    other->SetLocalRotation(AboutY(-30));
    child->SetLocalPosition({0.5f, 1, -2});
    grandchild->SetLocalScale({1, 2, 0.5f});
    const std::vector<Transform*> all{grandparent, parent, child, grandchild, other};

    // The steps build on one another and their order matters. The parent goes to the top before
    // the grandparent is put under the child; otherwise that move would close a loop and be
    // refused.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing", [] {}},
        {"parent's local position",
         [&] {
             parent->SetLocalPosition({3, -1, 7});
         }},
        {"grandparent's local rotation", [&] { grandparent->SetLocalRotation(AboutY(37)); }},
        {"grandparent's local scale",
         [&] {
             grandparent->SetLocalScale({2, 0.5f, 3});
         }},
        {"parent's euler angles",
         [&] {
             parent->SetLocalEulerAngles({10, 20, 30});
         }},
        {"grandparent's world position",
         [&] {
             grandparent->SetPosition({1, 2, 3});
         }},
        {"parent's world rotation", [&] { parent->SetRotation(AboutY(-80)); }},
        {"grandparent's world euler angles",
         [&] {
             grandparent->SetEulerAngles({5, 15, 25});
         }},
        {"child to the other, world kept", [&] { child->SetParent(other, true); }},
        {"the other's local position",
         [&] {
             other->SetLocalPosition({9, 9, 9});
         }},
        {"child back to the parent, local kept", [&] { child->SetParent(parent, false); }},
        {"parent to the top", [&] { parent->SetParent(nullptr); }},
        {"grandparent under the child", [&] { grandparent->SetParent(child); }},
        {"child's local scale", [&] { child->SetLocalScale(glm::vec3(4)); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        // Reading every transform after each step also leaves kept values behind for the next
        // change to make stale, which is why the list opens with a step that does nothing.
        for (int read = 0; read < 2; ++read) {  // worked out, then kept
            for (const Transform* t : all) {
                SCOPED_TRACE(std::string(what) + ", " + t->name());
                glm::mat4 fresh = FreshLocalToWorld(t);
                // Compared exactly, without a tolerance. The engine must therefore multiply in the
                // same order as the Fresh functions, since another grouping could round
                // differently.
                EXPECT_TRUE(t->localToWorldMatrix() == fresh);
                EXPECT_TRUE(t->worldToLocalMatrix() == glm::inverse(fresh));
                EXPECT_TRUE(t->rotation() == FreshRotation(t));
                // The w of 1 lets the parent's translation apply to the local position. At the top
                // level the local position is the world position.
                EXPECT_TRUE(t->position() == (t->parent() ? glm::vec3(FreshLocalToWorld(t->parent()) *
                                                                      glm::vec4(t->localPosition(), 1.0f))
                                                          : t->localPosition()));
            }
        }
    }
}

}  // namespace
}  // namespace Engine
