// The sample avatar as the build makes it: the figure template of the app
// package and the local cloud's style bundles, dressed and drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/ImageConversion.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/BundleFiles.h"
#include "support/LogCapture.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

constexpr int kWidth = 240;
constexpr int kHeight = 320;

// Builds the scene the tests share: the figure from the app package and a camera that draws it
// into a texture of kWidth by kHeight on black. A test dresses the figure with Wear, draws through
// m_Camera, and reads single pixels with ColourAt.
class SampleAvatarTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // A skip in the base set-up only returns from that function, so this one has to stop by
        // itself before it loads anything.
        if (IsSkipped()) return;
        auto bundle = AssetBundle::LoadFromFile(PackageDir() + "/AssetBundle/avatarfigure.assetbundle");
        ASSERT_TRUE(bundle);
        auto figure = bundle->LoadAsset<Prefab>("AvatarFigure");
        ASSERT_TRUE(figure);
        m_Figure = Object::Instantiate(figure);
        // Renderer searches below m_Figure, so the figure has to be instantiated first.
        m_Body = Renderer("AvatarTrans/Avatar/Geometry/Body");
        ASSERT_TRUE(m_Body);
        auto* camera = GameObject::Create("FigureCamera")->AddComponent<Camera>();
        camera->SetTargetTexture(std::make_shared<RenderTexture>(kWidth, kHeight, 24));
        camera->SetBackgroundColor(Color::black());
        camera->SetFieldOfView(45);
        camera->transform()->SetPosition({0, 1.0f, -2.8f});
        m_Camera = camera;
    }

    // Gives null when the path leads nowhere, so a caller asserts the result before it uses it.
    SkinnedMeshRenderer* Renderer(const std::string& path) const {
        Transform* found = m_Figure->transform()->Find(path);
        return found ? found->gameObject()->GetComponent<SkinnedMeshRenderer>() : nullptr;
    }

    // A style model from the local cloud under its holder, its bones those
    // of the figure's skeleton of the same names.
    SkinnedMeshRenderer* Wear(const std::string& style, const std::string& holder) {
        auto bundle =
            AssetBundle::LoadFromFile(std::string(NIMBO_LOCAL_CLOUD_DIR) + "/files/avatar/" + style + ".bundle");
        EXPECT_TRUE(bundle);
        // An ASSERT macro returns without a value and cannot stand in a function that returns a
        // pointer. The failure is recorded by EXPECT, and null tells the caller to stop.
        if (!bundle) return nullptr;
        auto model = bundle->LoadAsset<Prefab>(style);
        bundle->Unload(false);
        EXPECT_TRUE(model);
        if (!model) return nullptr;
        GameObject* copy =
            Object::Instantiate(model, m_Figure->transform()->Find("AvatarTrans/Avatar/Geometry/" + holder));
        auto renderers = copy->GetComponentsInChildren<SkinnedMeshRenderer>();
        EXPECT_EQ(renderers.size(), 1u);
        // The model arrives with bones of its own. Each is replaced by the figure's bone of the
        // same name at the same position in the list, because a skinned mesh refers to its bones
        // by index. With that the model follows the figure's skeleton.
        std::map<std::string, Transform*> skeleton;
        CollectBones(m_Figure->transform()->Find("AvatarTrans/Avatar/Root"), skeleton);
        std::vector<Transform*> bones;
        for (Transform* bone : renderers.front()->bones()) {
            EXPECT_TRUE(bone && skeleton.contains(bone->gameObject()->name()));
            // A name the skeleton lacks has already failed the expectation; the map's operator[]
            // then yields a null entry, which keeps the later bones at their positions.
            bones.push_back(bone ? skeleton[bone->gameObject()->name()] : nullptr);
        }
        renderers.front()->SetBones(bones);
        return renderers.front();
    }

    // Walks the tree depth first, the starting bone included, and fills one map through all the
    // recursive calls. If two bones share a name, the one visited last stays.
    static void CollectBones(Transform* bone, std::map<std::string, Transform*>& into) {
        into[bone->gameObject()->name()] = bone;
        for (int i = 0; i < bone->childCount(); ++i) CollectBones(bone->GetChild(i), into);
    }

    // The colour drawn where the figure's point (in its own space, glTF's z
    // negated) lands.
    glm::ivec4 ColourAt(const Texture2D& picture, glm::vec3 point) const {
        // The camera's current position and target decide where the point lands, so the picture
        // has to be one drawn with the camera as it is now. The casts drop the fraction: 120.7
        // reads pixel 120.
        const glm::vec3 screen = m_Camera->WorldToScreenPoint(point);
        return PixelAt(picture, static_cast<int>(screen.x), static_cast<int>(screen.y));
    }

    // These are set by SetUp and stay null if it stops early. The tests use them without a check,
    // because GoogleTest does not run a test's body after a skip or a fatal failure in SetUp.
    GameObject* m_Figure = nullptr;
    SkinnedMeshRenderer* m_Body = nullptr;
    Camera* m_Camera = nullptr;
};

// Compares the largest difference of red, green and blue; alpha is ignored and the tolerance
// itself still passes. {36, 23, 13} against {40, 20, 19} differs by 4, 3 and 6 and is near; with
// 20 as the last value it differs by 7 and is not.
bool Near(glm::ivec4 a, glm::ivec4 b, int tolerance = 6) {
    const glm::ivec4 d = glm::abs(a - b);
    return std::max({d.r, d.g, d.b}) <= tolerance;
}

// Expected on the cheek from the start, and beside the hips and the head once the shapes have
// widened the body.
constexpr glm::ivec4 kSkin{245, 204, 176, 255};

TEST_F(SampleAvatarTest, TheFigureOffersItsPartsSlotsAndShapes) {
    // Checks the position as well as the name: Root has to be the first child.
    EXPECT_EQ(m_Figure->transform()->Find("AvatarTrans/Avatar")->GetChild(0)->gameObject()->name(), "Root");
    for (const char* holder : {"Hair_GRP", "Glasses_GRP", "Cloth_GRP", "Pants_GRP", "Shoes_GRP"})
        EXPECT_TRUE(m_Figure->transform()->Find(std::string("AvatarTrans/Avatar/Geometry/") + holder)) << holder;
    EXPECT_EQ(m_Body->materialCount(), 4);
    EXPECT_EQ(m_Body->sharedMaterials()[2], m_Body->sharedMaterial());  // the beard slot shows the body
    EXPECT_EQ(m_Body->sharedMaterials()[1]->shader(), "Unlit/Transparent");
    const Mesh& mesh = *m_Body->sharedMesh();
    // The shapes lie in three runs, 68 in all: 0 to 51, then BS_Girl.Body at 52, then 53 to 67
    // from BS_Eye.01 to BS_Ear.03. The teeth and the tongue below carry just the 52 of the first
    // run, with jawOpen at 17 there too, so one index means the same shape on all three meshes.
    ASSERT_EQ(mesh.blendShapeCount(), 52 + 1 + 15);
    EXPECT_EQ(mesh.GetBlendShapeIndex("jawOpen"), 17);
    EXPECT_EQ(mesh.GetBlendShapeIndex("BS_Girl.Body"), 52);
    EXPECT_EQ(mesh.GetBlendShapeIndex("BS_Eye.01"), 53);
    EXPECT_EQ(mesh.GetBlendShapeIndex("BS_Ear.03"), 67);
    for (const char* mouthPart :
         {"AvatarTrans/Avatar/Geometry/Lower_jaw_teeth", "AvatarTrans/Avatar/Geometry/Tongue"}) {
        SkinnedMeshRenderer* renderer = Renderer(mouthPart);
        ASSERT_TRUE(renderer) << mouthPart;
        EXPECT_EQ(renderer->sharedMesh()->blendShapeCount(), 52);
        EXPECT_EQ(renderer->sharedMesh()->GetBlendShapeName(17), "jawOpen");
    }
    EXPECT_EQ(m_Body->bones().size(), 16u);
    EXPECT_EQ(m_Body->rootBone(), m_Figure->transform()->Find("AvatarTrans/Avatar/Root"));
}

TEST_F(SampleAvatarTest, DressedFigureShowsItsModelsAndItsShapesChangeIt) {
    // Starts before the models are put on, so that the count at the end covers dressing as well as
    // both drawings.
    LogCapture log;
    SkinnedMeshRenderer* hair = Wear("hair_01", "Hair_GRP");
    SkinnedMeshRenderer* cloth = Wear("cloth_01", "Cloth_GRP");
    ASSERT_TRUE(hair && cloth);
    auto picture = Draw(m_Camera);
    // With this variable set to a path, the first picture is also written there as a PNG to look
    // at; the checks do not depend on it.
    if (const char* out = std::getenv("NIMBO_AVATAR_PICTURE")) {
        std::vector<std::uint8_t> png = ImageConversion::EncodeToPNG(*picture);
        std::ofstream(out, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    const glm::vec3 cheek{0.07f, 1.64f, -0.111f}, crown{0, 1.83f, -0.1f}, chest{0.05f, 1.25f, -0.101f};
    // Both points lie just outside the figure at first and show the black background. The shapes
    // set further down have to bring skin to them.
    const glm::vec3 besideHips{0.16f, 0.98f, -0.05f}, besideHead{0.115f, 1.74f, -0.05f};
    EXPECT_TRUE(Near(ColourAt(*picture, cheek), kSkin));
    EXPECT_TRUE(Near(ColourAt(*picture, crown), {36, 23, 13, 255}));  // the hair's colour
    // Kept as drawn, so that the tinted shirt is compared with this very pixel and not with the
    // nominal colour.
    const glm::ivec4 shirt = ColourAt(*picture, chest);
    EXPECT_TRUE(Near(shirt, {38, 77, 166, 255})) << shirt.r << " " << shirt.g << " " << shirt.b;
    EXPECT_TRUE(Near(ColourAt(*picture, besideHips), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(ColourAt(*picture, besideHead), {0, 0, 0, 255}));

    // A colour on the shirt is added as its emission; the girl's body is
    // wider at the hips; the first face shape widens the head.
    cloth->material().SetColor("_EmissionColor", {0.5f, 0, 0, 1});
    m_Body->SetBlendShapeWeight(m_Body->sharedMesh()->GetBlendShapeIndex("BS_Girl.Body"), 100);
    m_Body->SetBlendShapeWeight(m_Body->sharedMesh()->GetBlendShapeIndex("BS_Face.01"), 100);
    // The changes show only in a new drawing; the earlier picture keeps its pixels.
    picture = Draw(m_Camera);
    const glm::ivec4 tinted = ColourAt(*picture, chest);
    // 0.5 of 255 is 127.5, so red rises by about 128: a shirt of {38, 77, 166} becomes {166, 77,
    // 166}, with green and blue unchanged.
    EXPECT_TRUE(Near(tinted, shirt + glm::ivec4(128, 0, 0, 0))) << tinted.r << " " << tinted.g << " " << tinted.b;
    EXPECT_TRUE(Near(ColourAt(*picture, besideHips), kSkin));
    EXPECT_TRUE(Near(ColourAt(*picture, besideHead), kSkin));
    EXPECT_EQ(log.Count("reach no bone"), 0u);
}

}  // namespace
}  // namespace NimboTest
