/*
 * Writes a bundle file with a mesh, a material and a figure template, loads it back, and checks
 * what copies of the figure share and what is their own. The template mixes references that
 * resolve with ones that don't, so one load covers both. Copies made from the template or from a
 * live figure share the mesh, while their bones must point into the copy's own tree.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/MeshFormat.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Engine {
namespace {

using NimboTest::JsonAsset;

// A bundle with a figure template whose body is skinned to its skeleton.
class SkinnedMeshTemplateTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Mesh mesh;
        mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
        mesh.SetTriangles({0, 1, 2});
        // Only the counts matter here, one weight entry for each vertex and one bind pose for each
        // of two bones, as these tests never bake the mesh.
        mesh.SetBoneWeights(std::vector<BoneWeight>(3));
        mesh.SetBindposes({glm::mat4(1.0f), glm::mat4(1.0f)});
        mesh.AddBlendShapeFrame("jawOpen", 100, std::vector<glm::vec3>(3));
        // Bone paths start at Body: `..` is Geometry and `../..` the figure itself, so
        // `../../Root/Hips` goes down the neighbouring branch. `Nowhere` matches no child, null is
        // an empty entry, and `Missing` names an asset that the bundle does not hold.
        const nlohmann::json body = {{"type", "SkinnedMeshRenderer"},
                                     {"sharedMesh", {{"asset", "BodyMesh"}}},
                                     {"sharedMaterials", {{{"asset", "Skin"}}, nullptr, {{"asset", "Missing"}}}},
                                     {"bones", {"../../Root", "../../Root/Hips", "../../Nowhere", nullptr}},
                                     {"rootBone", "../../Root"},
                                     {"blendShapeWeights", {40}}};
        // json::array makes the component list an array outright; a single json value in plain
        // braces can be taken for the value itself.
        const nlohmann::json figure = {
            {"children",
             {{{"name", "Root"}, {"children", {{{"name", "Hips"}}}}},
              {{"name", "Geometry"},
               {"children", {{{"name", "Body"}, {"components", nlohmann::json::array({body})}}}}}}}};
        m_Path = m_Folder.File("figure.bundle");
        // The first field of each entry is the name that the template's asset references and
        // LoadAsset look up.
        NimboTest::WriteBundle(m_Path, {{"BodyMesh", "Mesh", MeshFormat::Write(mesh)},
                                        JsonAsset("Skin", "Material", {{"shader", "Unlit/Texture"}}),
                                        JsonAsset("Figure", "Prefab", figure)});
    }

    NimboTest::TempFolder m_Folder;
    std::string m_Path;
};

TEST_F(SkinnedMeshTemplateTest, CopiesShareTheBundlesMeshAndReachTheirOwnBones) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    ASSERT_TRUE(bundle);
    auto figure = bundle->LoadAsset<Prefab>("Figure");
    ASSERT_TRUE(figure);
    bundle->Unload(false);  // the template keeps what it named
    // The missing material is reported while copies are being made, so the capture has to start
    // before the first one.
    NimboTest::LogCapture log;
    GameObject* first = Object::Instantiate(figure);
    GameObject* second = Object::Instantiate(figure);
    auto* body = first->transform()->Find("Geometry/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    auto* other = second->transform()->Find("Geometry/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body && other);
    ASSERT_TRUE(body->sharedMesh());
    // The pointers are equal: both copies use one mesh object and not two equal ones.
    EXPECT_EQ(body->sharedMesh(), other->sharedMesh());
    EXPECT_EQ(body->sharedMesh()->GetBlendShapeIndex("jawOpen"), 0);
    EXPECT_EQ(body->GetBlendShapeWeight(0), 40);
    // The null and the unresolved name each keep a slot that reads as null, so the other materials
    // don't shift.
    ASSERT_EQ(body->materialCount(), 3);
    EXPECT_EQ(body->sharedMaterial()->shader(), "Unlit/Texture");
    EXPECT_EQ(body->sharedMaterials()[1], nullptr);
    EXPECT_EQ(body->sharedMaterials()[2], nullptr);
    EXPECT_TRUE(log.Contains("names the asset \"Missing\", which its bundle does not hold"));
    Transform* root = first->transform()->Find("Root");
    // The path that matches nothing and the null both become null entries. Dropping them would
    // shift later entries, and bone weights refer to bones by index.
    EXPECT_EQ(body->bones(), (std::vector<Transform*>{root, root->Find("Hips"), nullptr, nullptr}));
    EXPECT_EQ(body->rootBone(), root);
    // The second copy's root bone lies in its own tree, not in the first copy's.
    EXPECT_EQ(other->rootBone(), second->transform()->Find("Root"));
}

TEST_F(SkinnedMeshTemplateTest, ACopyOfALiveFigureKeepsItsMeshMaterialsWeightsAndBones) {
    auto bundle = AssetBundle::LoadFromFile(m_Path);
    GameObject* live = Object::Instantiate(bundle->LoadAsset<Prefab>("Figure"));
    auto* body = live->transform()->Find("Geometry/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    // 75 and the two-slot list below differ from the template's 40 and three slots, so finding
    // them in the copy shows that it took the live figure's state.
    body->SetBlendShapeWeight(0, 75);
    auto picture = std::make_shared<Material>("Unlit/Transparent");
    body->SetSharedMaterials({body->sharedMaterial(), picture});
    GameObject* copy = Object::Instantiate(live);
    auto* copied = copy->transform()->Find("Geometry/Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->sharedMesh(), body->sharedMesh());
    EXPECT_EQ(copied->sharedMaterials(), body->sharedMaterials());
    EXPECT_EQ(copied->GetBlendShapeWeight(0), 75);
    // Entry 1 must be the Hips of the copy, found by its place in the copied tree, and not the
    // live figure's.
    EXPECT_EQ(copied->GetBone(1), copy->transform()->Find("Root/Hips"));
    // A bone outside the copied tree is an empty entry of the copy.
    GameObject* geometryCopy = Object::Instantiate(live->transform()->Find("Geometry")->gameObject());
    auto* alone = geometryCopy->transform()->Find("Body")->gameObject()->GetComponent<SkinnedMeshRenderer>();
    // Root is a sibling of Geometry, so copying Geometry alone leaves both bones behind. Their
    // entries become null instead of pointing back at the live figure, and the list keeps its
    // length of four.
    EXPECT_EQ(alone->bones(), (std::vector<Transform*>{nullptr, nullptr, nullptr, nullptr}));
}

}  // namespace
}  // namespace Engine
