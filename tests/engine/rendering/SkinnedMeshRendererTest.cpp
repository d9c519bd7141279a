/*
 * Skins a two-vertex mesh to two bones and compares the world positions from BakeWorldVertices
 * with values worked out by hand. For each vertex the blend shape offset is added first, then the
 * bind pose takes it into the bone's space, then the bone's current transform takes it to the
 * world. A vertex whose bone can't be reached is placed by the renderer's own transform, and the
 * log says so. The tests change bones, weights or mesh and bake again to see the effect.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/VectorExpect.h"

namespace Engine {
namespace {

// Two vertices, one on each of two bones: vertex 0 follows bone "Low" at
// the origin, vertex 1 bone "High" one up; both bones' bind poses undo
// their rest places.
class SkinnedMeshRendererTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->SetVertices({{0, 0, 0}, {0, 1, 0}});
        BoneWeight low, high;
        // `low` keeps the default boneIndex[0], which has to be 0 for vertex 0 to follow m_Low.
        low.weight[0] = 1;
        high.boneIndex[0] = 1;
        high.weight[0] = 1;
        m_Mesh->SetBoneWeights({low, high});
        // High rests at y 1, so its bind pose moves by -1: vertex 1 at (0, 1, 0) becomes the
        // origin of the bone's space, and the bone at rest carries it back to y 1.
        m_Mesh->SetBindposes({glm::mat4(1.0f), glm::translate(glm::mat4(1.0f), {0, -1, 0})});
        // At weight 100 the shape lifts vertex 1 by 2 and leaves vertex 0 where it is.
        m_Mesh->AddBlendShapeFrame("Stretch", 100, {{0, 0, 0}, {0, 2, 0}});
        m_Low = GameObject::Create("Low")->transform();
        m_High = GameObject::Create("High")->transform();
        m_High->SetParent(m_Low, false);
        m_High->SetLocalPosition({0, 1, 0});
        m_Renderer = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
        m_Renderer->SetSharedMesh(m_Mesh);
        m_Renderer->SetBones({m_Low, m_High});
    }
    std::vector<glm::vec3> Baked() const {
        std::vector<glm::vec3> out;
        m_Renderer->BakeWorldVertices(out);
        return out;
    }

    std::shared_ptr<Mesh> m_Mesh;
    Transform* m_Low = nullptr;
    Transform* m_High = nullptr;
    SkinnedMeshRenderer* m_Renderer = nullptr;
};

using NimboTest::ExpectNear;

TEST_F(SkinnedMeshRendererTest, VerticesFollowTheirBonesAfterTheBlendShapes) {
    auto baked = Baked();
    ExpectNear(baked[0], {0, 0, 0});
    ExpectNear(baked[1], {0, 1, 0});
    // Moving the upper bone moves only its vertex; moving the lower one moves both.
    m_High->SetLocalPosition({2, 1, 0});
    m_Low->SetPosition({0, 0, 5});
    baked = Baked();
    ExpectNear(baked[0], {0, 0, 5});
    // Vertex 1 sits at its bone's origin, so it lands where High is: local (2, 1, 0) plus its
    // parent's (0, 0, 5).
    ExpectNear(baked[1], {2, 1, 5});
    // Half the shape's weight: half its offset, in the bone's space before the bone moves it.
    m_High->SetLocalRotation(Quaternion::Euler({0, 0, 90}));
    m_Renderer->SetBlendShapeWeight(0, 50);
    EXPECT_EQ(m_Renderer->GetBlendShapeWeight(0), 50);
    // Weight 50 lifts the vertex from y 1 to y 2, which the bind pose turns into (0, 1, 0). A
    // quarter turn about z makes that (-1, 0, 0), and the bone's place (2, 1, 5) added gives (1,
    // 1, 5).
    ExpectNear(Baked()[1], {1, 1, 5});
}

TEST_F(SkinnedMeshRendererTest, BlendShapeIndexesOutOfRangeAreIgnored) {
    // The mesh has one shape, so 0 is the only good index and 1 is the first past the end.
    for (int index : {-1, 1, 52}) {
        SCOPED_TRACE(index);
        m_Renderer->SetBlendShapeWeight(index, 100);
        EXPECT_EQ(m_Renderer->GetBlendShapeWeight(index), 0);
    }
    // Had one of the weights of 100 reached the shape, this vertex would be at y 3.
    ExpectNear(Baked()[1], {0, 1, 0});
}

TEST_F(SkinnedMeshRendererTest, VerticesWithoutTheirBoneStayAtTheRendererAndAreLoggedOnce) {
    // The ways vertex 1 can lose its bone. ShortList, DestroyedBone and EmptyEntry are faults of
    // the renderer's bone list; the other two lie in the mesh, so there GetBone(1) still gives a
    // bone.
    enum class Fault { ShortList, IndexOutOfRange, DestroyedBone, EmptyEntry, NoBindPose };
    for (Fault fault :
         {Fault::ShortList, Fault::IndexOutOfRange, Fault::DestroyedBone, Fault::EmptyEntry, Fault::NoBindPose}) {
        SCOPED_TRACE(static_cast<int>(fault));
        // Each round starts again from the full bone list and the good mesh, since the round
        // before left one of them broken.
        m_Renderer->SetBones({m_Low, m_High});
        m_Renderer->transform()->SetPosition({7, 0, 0});
        m_Renderer->SetSharedMesh(m_Mesh);
        switch (fault) {
            case Fault::ShortList: m_Renderer->SetBones({m_Low}); break;
            case Fault::IndexOutOfRange: {
                // The fault goes into a copy, so m_Mesh stays good for the later rounds.
                auto mesh = std::make_shared<Mesh>(*m_Mesh);
                BoneWeight far;
                far.boneIndex[0] = 9;
                far.weight[0] = 1;
                mesh->SetBoneWeights({mesh->boneWeights()[0], far});
                m_Renderer->SetSharedMesh(mesh);
                break;
            }
            case Fault::DestroyedBone: {
                Transform* spare = GameObject::Create("Spare")->transform();
                m_Renderer->SetBones({m_Low, spare});
                // Destroyed after it was put in the list, so the entry must then read as null and
                // not as the old pointer.
                Object::Destroy(spare->gameObject());
                break;
            }
            case Fault::EmptyEntry: m_Renderer->SetBones({m_Low, nullptr}); break;
            case Fault::NoBindPose: {
                auto mesh = std::make_shared<Mesh>(*m_Mesh);
                mesh->SetBindposes({glm::mat4(1.0f)});
                m_Renderer->SetSharedMesh(mesh);
                break;
            }
        }
        NimboTest::LogCapture log;
        auto baked = Baked();
        // A second bake with the same fault must not add a second log line.
        Baked();
        ASSERT_EQ(baked.size(), 2u);
        ExpectNear(baked[0], {0, 0, 0});  // on its bone
        ExpectNear(baked[1], {7, 1, 0});  // at the renderer
        // One renderer serves all rounds, so a count of 1 in each also means that setting the
        // bones or the mesh anew lets the line be logged again.
        EXPECT_EQ(log.Count("reach no bone"), 1u);
        const bool listFault = fault == Fault::ShortList || fault == Fault::DestroyedBone || fault == Fault::EmptyEntry;
        EXPECT_EQ(m_Renderer->GetBone(1) == nullptr, listFault);
    }
}

TEST_F(SkinnedMeshRendererTest, ALongerBoneListAndAMissingOrEmptyMeshAreHarmless) {
    // Entries beyond the two that the weights refer to are no fault, even when null or repeated.
    m_Renderer->SetBones({m_Low, m_High, nullptr, m_Low});
    NimboTest::LogCapture log;
    ExpectNear(Baked()[1], {0, 1, 0});
    m_Renderer->SetSharedMesh(std::make_shared<Mesh>());
    EXPECT_TRUE(Baked().empty());
    m_Renderer->SetSharedMesh(nullptr);
    EXPECT_TRUE(Baked().empty());
    // Without a mesh there is no shape 0, and setting its weight must pass without a log line.
    m_Renderer->SetBlendShapeWeight(0, 100);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(m_Renderer->bones(), (std::vector<Transform*>{m_Low, m_High, nullptr, m_Low}));
}

}  // namespace
}  // namespace Engine
