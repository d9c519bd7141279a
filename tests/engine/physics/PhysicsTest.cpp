/*
 * Casts rays at box and quad colliders placed along the z axis and checks which one is hit, how
 * far away, and with what normal and point. The fixture's helpers create an object, place it and
 * return its collider, so a case can compare collider pointers directly. Expected box distances
 * rest on a new box having its near face half a unit before its centre.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/rendering/Mesh.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class PhysicsTest : public NimboTest::EngineTest {
protected:
    BoxCollider* MakeBox(const char* name, glm::vec3 at, int layer = 0) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(at);
        return object->AddComponent<BoxCollider>();
    }
    // A unit square in the object's xy plane, centred on its origin.
    MeshCollider* MakeQuad(const char* name, glm::vec3 at) {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
        // The two triangles share the diagonal from vertex 0 to vertex 2, so a ray through the
        // quad's centre runs exactly into that shared edge and must not slip between them.
        mesh->SetTriangles({0, 1, 2, 2, 3, 0});
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(at);
        auto* collider = object->AddComponent<MeshCollider>();
        collider->SetSharedMesh(mesh);
        return collider;
    }
};

TEST_F(PhysicsTest, TheNearestColliderInTheMaskIsHit) {
    BoxCollider* nearBox = MakeBox("Near", {0, 0, 5}, 3);
    BoxCollider* farBox = MakeBox("Far", {0, 0, 10});
    MeshCollider* quad = MakeQuad("Quad", {0, 0, 7});
    struct Case {
        const char* name;
        Ray ray;
        int mask;
        Collider* hit;
        float distance;
    };
    // From z 0 the near box's face is at 5 - 0.5 = 4.5. With bit 3 cleared the ray passes that box
    // and meets the quad at 7. From z 8 looking back the quad is 1 away, and mask 1 admits layer 0
    // alone. The fifth ray runs within the quad's own plane, where there is no single crossing
    // point.
    const Case cases[] = {
        {"the nearest box", Ray({0, 0, 0}, {0, 0, 1}), Physics::kAllLayers, nearBox, 4.5f},
        {"its layer masked out: the quad", Ray({0, 0, 0}, {0, 0, 1}), ~(1 << 3), quad, 7},
        {"from behind, the quad's back face", Ray({0, 0, 8}, {0, 0, -1}), 1, quad, 1},
        {"behind the origin nothing", Ray({0, 0, 20}, {0, 0, 1}), Physics::kAllLayers, nullptr, 0},
        {"parallel to the quad and beside the boxes", Ray({0, 2, 7}, {1, 0, 0}), Physics::kAllLayers, nullptr, 0},
        {"an empty ray", Ray({0, 0, 0}, {0, 0, 0}), Physics::kAllLayers, nullptr, 0},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool found = Physics::Raycast(c.ray, hit, std::numeric_limits<float>::infinity(), c.mask);
        // A miss is turned into a null collider, so one comparison serves hits and misses; the
        // distance is read only after a hit.
        EXPECT_EQ(found ? hit.collider : nullptr, c.hit) << c.name;
        if (found) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        }
    }
    EXPECT_EQ(farBox->gameObject()->layer(), 0);
}

TEST_F(PhysicsTest, DisabledCollidersAndTheMaxDistanceAreRespected) {
    BoxCollider* box = MakeBox("Box", {0, 0, 5});
    RaycastHit hit;
    // The box's face is 4.5 away, so a limit of 4 stops short of it.
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 4.0f));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    box->SetEnabled(true);
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // The normal points back against the ray, out of the face that was entered.
    EXPECT_EQ(hit.normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(hit.point, glm::vec3(0, 0, 4.5f));
}

}  // namespace
}  // namespace Engine
