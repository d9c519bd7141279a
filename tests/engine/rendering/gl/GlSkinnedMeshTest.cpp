#include <gtest/gtest.h>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

// A skinned mesh of two quads 4 ahead of a camera of 90 degrees (8 pixels
// a unit): the left one (sub-mesh 0, on bone "Hips") with a red material,
// the right one (sub-mesh 1, on bone "Arm") with a blue picture and a
// green emission. Shape "Drop" moves the left quad 2 down.
class GlSkinnedMeshTest : public RenderTest {
protected:
    SkinnedMeshRenderer* MakeFigure() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices({{-2, -1, 4},
                           {-2, 1, 4},
                           {-0.2f, 1, 4},
                           {-0.2f, -1, 4},  // left
                           {0.2f, -1, 4},
                           {0.2f, 1, 4},
                           {2, 1, 4},
                           {2, -1, 4}});  // right
        mesh->SetUV(std::vector<glm::vec2>(8, glm::vec2(0.5f)));
        mesh->SetSubMeshCount(2);
        mesh->SetTriangles({0, 1, 2, 2, 3, 0}, 0);
        mesh->SetTriangles({4, 5, 6, 6, 7, 4}, 1);
        std::vector<BoneWeight> weights(8);
        for (int v = 0; v < 8; ++v) {
            weights[static_cast<size_t>(v)].boneIndex[0] = v < 4 ? 0 : 1;
            weights[static_cast<size_t>(v)].weight[0] = 1;
        }
        mesh->SetBoneWeights(weights);
        mesh->SetBindposes({glm::mat4(1.0f), glm::mat4(1.0f)});
        std::vector<glm::vec3> drop(8);
        for (int v = 0; v < 4; ++v) drop[static_cast<size_t>(v)] = {0, -2, 0};
        mesh->AddBlendShapeFrame("Drop", 100, drop);

        m_Hips = GameObject::Create("Hips")->transform();
        m_Arm = GameObject::Create("Arm")->transform();
        auto* renderer = GameObject::Create("Body")->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({m_Hips, m_Arm});
        auto red = std::make_shared<Material>("Unlit/Texture");
        red->SetColor("_Color", {1, 0, 0, 1});
        auto picture = std::make_shared<Material>("Unlit/Transparent");
        std::vector<std::uint8_t> blue{0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
        picture->SetMainTexture(Texture2D::FromRawTextureData(2, 2, TextureFormat::RGBA32, std::move(blue)));
        picture->SetColor("_EmissionColor", {0, 1, 0, 1});
        renderer->SetSharedMaterials({red, picture});
        return renderer;
    }

    Transform* m_Hips = nullptr;
    Transform* m_Arm = nullptr;
};

TEST_F(GlSkinnedMeshTest, EachSubMeshDrawsWithItsSlotsMaterialWhereItsBonesAndShapesPutIt) {
    static constexpr glm::ivec4 kCyan{0, 255, 255, 255};
    Camera* camera = MakeCamera();
    camera->SetFieldOfView(90);
    SkinnedMeshRenderer* figure = MakeFigure();
    auto picture = Draw(camera);
    ExpectPixel(*picture, 22, 32, kRed);
    ExpectPixel(*picture, 42, 32, kCyan);  // blue picture, green emission
    ExpectPixel(*picture, 32, 32, kBlack);

    // The arm's bone goes 2 up, the left quad's shape 2 down.
    m_Arm->SetPosition({0, 2, 0});
    figure->SetBlendShapeWeight(0, 100);
    picture = Draw(camera);
    ExpectPixel(*picture, 42, 32, kBlack);
    ExpectPixel(*picture, 42, 50, kCyan);
    ExpectPixel(*picture, 22, 32, kBlack);
    ExpectPixel(*picture, 22, 14, kRed);

    // Without its second slot the right quad is not drawn; without a mesh nothing is.
    figure->SetSharedMaterials({figure->sharedMaterial()});
    picture = Draw(camera);
    ExpectPixel(*picture, 42, 50, kBlack);
    ExpectPixel(*picture, 22, 14, kRed);
    figure->SetSharedMesh(nullptr);
    ExpectPixel(*Draw(camera), 22, 14, kBlack);
}

}  // namespace
}  // namespace NimboTest
