/*
 * Runs the mirror component in small scenes and checks what it makes, renders and releases.
 * Drawing the main camera drives it: when the surface is about to be drawn, the component renders
 * its own camera once for each eye into a left and a right texture and hands the result to the
 * surface's material. The tests read the textures back as pixels, or watch their content version,
 * the winding flag and the log. The main camera has to exist before the surface, since the
 * component looks for it when it is enabled, and that happens as soon as it is added.
 */
#include "media/reflection/PlaneReflection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/core/Application.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/GL.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "support/LogCapture.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using Engine::Camera;
using Engine::GameObject;
using Nimbo::PlaneReflection;

// The expected rows and columns depend on this size. With a 90° view, a slope of 1 spans half the
// picture, so at distance 4 one unit covers 32 / 4 = 8 pixels, counted from the centre at 32.
constexpr int kMirrorSize = 64;  // the side of the test pictures, as RenderTest draws them

// The scenes: the main camera 1 above the floor at the origin, looking
// along +z with a 90° view into a square picture; the mirror is the floor
// (y 0), on layer 4 as surfaces are; upright quads 4 ahead.
Camera* MakeMainCamera() {
    GameObject* object = GameObject::Create("Main");
    // Camera::main() finds the camera by this tag. Without it a mirror made afterwards would have
    // nothing to attach to.
    object->SetTag(Camera::kMainCameraTag);
    object->transform()->SetPosition({0, 1, 0});
    auto* camera = object->AddComponent<Camera>();
    camera->SetFieldOfView(90);
    camera->SetBackgroundColor(Engine::Color::black());
    camera->SetTargetTexture(std::make_shared<Engine::RenderTexture>(kMirrorSize, kMirrorSize, 24));
    return camera;
}

// Both vertex orders run clockwise as the main camera sees them, the upright quad from in front
// and the floor from above. A mirrored view reverses that order, which is why the winding has to
// be turned while it is rendered.
std::shared_ptr<Engine::Mesh> MirrorTestQuad(bool upright) {
    auto quad = std::make_shared<Engine::Mesh>();
    if (upright)
        quad->SetVertices({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    else
        quad->SetVertices({{-20, 0, -20}, {-20, 0, 20}, {20, 0, 20}, {20, 0, -20}});
    // Two triangles share the diagonal from corner 0 to corner 2 and keep the same winding.
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    return quad;
}

// A 1 x 1 upright quad centred at `centre`.
GameObject* MakeMirroredQuad(glm::vec3 centre, glm::vec4 color, int layer = 0) {
    GameObject* object = GameObject::Create("Quad");
    object->SetLayer(layer);
    object->transform()->SetPosition(centre);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(MirrorTestQuad(true));
    object->AddComponent<Engine::MeshRenderer>()->material().SetColor("_Color", color);
    return object;
}

// The floor with its material and the reflection, of textures kMirrorSize wide.
PlaneReflection* MakeMirrorFloor(int layer = 4, float offset = 0) {
    GameObject* object = GameObject::Create("Floor");
    object->SetLayer(layer);
    object->AddComponent<Engine::MeshFilter>()->SetSharedMesh(MirrorTestQuad(false));
    auto material = std::make_shared<Engine::Material>("Nimbo/Mirror");
    material->SetColor("_Color", {0.2f, 0.2f, 0.2f, 1});
    object->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(material);
    // The renderer and its material are in place before this line. Adding the component enables it
    // at once, and its camera and textures are made then if there is a main camera.
    auto* reflection = object->AddComponent<PlaneReflection>();
    // By now the component may hold textures of its default size. This call replaces them with
    // ones of the size the pixel checks are worked out for.
    reflection->SetReflectionTexResolution(kMirrorSize);
    reflection->SetOffset(offset);
    return reflection;
}

// Gives the shared material, the one the component writes its textures and switches to. The object
// must have a renderer with a material, because neither pointer is checked.
const Engine::Material& MirrorMaterial(const PlaneReflection& reflection) {
    return *reflection.GetComponent<Engine::MeshRenderer>()->sharedMaterial();
}

// ReadPixels copies from the active render texture, so the mirror is made active first and let go
// afterwards; otherwise later reads would still go to it. The texture must not be null. A failed
// read marks the test as failed but still returns the picture.
std::shared_ptr<Engine::Texture2D> ReadMirror(const std::shared_ptr<Engine::RenderTexture>& texture) {
    Engine::RenderTexture::SetActive(texture.get());
    auto picture =
        std::make_shared<Engine::Texture2D>(texture->width(), texture->height(), Engine::TextureFormat::RGBA32);
    EXPECT_TRUE(picture->ReadPixels(
        Engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())}, 0, 0));
    Engine::RenderTexture::SetActive(nullptr);
    return picture;
}

// Writes what the device's winding flag was each time its object was about to be drawn.
class CullingRecorder : public Engine::MonoBehaviour {
public:
    // Gains one word for each draw, so the string shows both how many draws there were and their
    // order.
    std::string seen;

private:
    // Runs once for each camera about to draw the object, hence also for the mirror's own renders.
    void OnWillRenderObject() override { seen += Engine::GL::invertCulling() ? "inverted " : "normal "; }
};

// Tests in this suite look at objects, materials and the log. Those that draw whole pictures use
// the alias below.
class PlaneReflectionTest : public EngineTest {};
using PlaneReflectionPictureTest = RenderTest;

TEST_F(PlaneReflectionTest, ItsCameraAndTexturesLiveFromEnableToDisable) {
    Camera* main = MakeMainCamera();
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<Engine::MeshRenderer>();
    auto* reflection = floor->AddComponent<PlaneReflection>();

    Camera* camera = reflection->ReflectionCamera();
    ASSERT_NE(camera, nullptr);
    // The Ref turns false once the node is destroyed. The plain camera pointer cannot show that
    // and must not be used after the disable further down.
    const Engine::Ref<GameObject> node(camera->gameObject());
    // The camera stays disabled because the component renders it itself, and it must not take the
    // place of the main camera.
    EXPECT_FALSE(camera->enabled());
    EXPECT_EQ(Camera::main(), main);
    EXPECT_EQ(camera->gameObject()->name(), std::to_string(reflection->GetInstanceID()));
    // As a child of the main camera at local position zero, it follows every move of the viewer
    // without further code.
    EXPECT_EQ(camera->transform()->parent(), main->transform());
    EXPECT_EQ(camera->transform()->localPosition(), glm::vec3(0));
    // 0x10 is the bit of layer 4, where the surfaces lie, so mirrors are left out of each other's
    // pictures.
    EXPECT_EQ(camera->cullingMask(), ~0x10);
    // The layer 4 bit is dropped even when it is asked for: 0x14 without 0x10 leaves 0x4.
    reflection->SetLayersToReflect(0x10 | 0x4);
    EXPECT_EQ(camera->cullingMask(), 0x4);
    const auto left = reflection->ReflectionTexture();
    const auto right = reflection->ReflectionTextureRight();
    ASSERT_TRUE(left && right);
    EXPECT_NE(left, right);
    for (const auto& texture : {left, right}) {
        EXPECT_EQ(texture->width(), 2048);
        EXPECT_EQ(texture->height(), 2048);
        EXPECT_EQ(texture->depth(), 16);
        EXPECT_TRUE(texture->isPowerOfTwo());
    }

    // A new size while it runs: new textures, the old ones let go.
    reflection->SetReflectionTexResolution(256);
    // The shared pointers held here keep the C++ objects alive, so isDestroyed can still be asked
    // after the component has given the textures up.
    EXPECT_TRUE(left->isDestroyed() && right->isDestroyed());
    const auto resized = reflection->ReflectionTexture();
    EXPECT_EQ(resized->width(), 256);
    EXPECT_EQ(reflection->ReflectionTextureRight()->height(), 256);

    reflection->SetEnabled(false);
    EXPECT_TRUE(resized->isDestroyed());
    EXPECT_EQ(reflection->ReflectionTexture(), nullptr);
    EXPECT_EQ(reflection->ReflectionTextureRight(), nullptr);
    EXPECT_EQ(reflection->ReflectionCamera(), nullptr);
    EXPECT_FALSE(node);

    // Enabling again builds a new camera and new textures. The size of 256 is a setting and
    // survives the disable.
    reflection->SetEnabled(true);
    ASSERT_NE(reflection->ReflectionCamera(), nullptr);
    const Engine::Ref<GameObject> againNode(reflection->ReflectionCamera()->gameObject());
    const auto again = reflection->ReflectionTexture();
    EXPECT_EQ(again->width(), 256);
    Engine::Object::Destroy(floor);  // destroyed while it runs: nothing is left behind
    EXPECT_TRUE(again->isDestroyed());
    EXPECT_FALSE(againNode);
}

TEST_F(PlaneReflectionTest, AScenesSettingsAreInPlaceBeforeItsTexturesAreMade) {
    // The JSON names the component by its type, so the type has to be registered before the prefab
    // is read.
    PlaneReflection::RegistComponentType();
    MakeMainCamera();
    LogCapture log;
    auto prefab = Engine::Prefab::FromJson(nlohmann::json::parse(R"({
        "components": [{"type": "PlaneReflection", "m_ReflectionTexResolution": 512, "m_Offset": 0.25,
                        "m_ReflectionAlpha": 0.8, "m_BlurredReflection": true, "m_LayersToReflect": 7}]
    })"),
                                           "Water");
    ASSERT_TRUE(prefab.ok()) << prefab.error();
    GameObject* water = Engine::Object::Instantiate(prefab.value());
    ASSERT_TRUE(water);
    // The streamed part runs only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    const auto* reflection = water->GetComponent<PlaneReflection>();
    EXPECT_FLOAT_EQ(reflection->Offset(), 0.25f);
    EXPECT_FLOAT_EQ(reflection->ReflectionAlpha(), 0.8f);
    EXPECT_TRUE(reflection->BlurredReflection());
    // 7 stands for layers 0 to 2. It has no layer 4 bit, so nothing is dropped from it.
    EXPECT_EQ(reflection->ReflectionCamera()->cullingMask(), 7);
    EXPECT_EQ(reflection->ReflectionTexture()->width(), 512);
}

TEST_F(PlaneReflectionTest, WithoutAMainCameraItSaysSoAndReflectsNothing) {
    // The capture has to start before the component is added, because the line is logged while it
    // is being enabled.
    LogCapture log;
    GameObject* floor = GameObject::Create("Floor");
    floor->AddComponent<Engine::MeshRenderer>();
    auto* reflection = floor->AddComponent<PlaneReflection>();
    EXPECT_TRUE(
        log.Contains("## Uni Error ## Cls:PlaneReflection Func:OnEnable Info:No main camera: nothing is reflected"));
    EXPECT_EQ(reflection->ReflectionCamera(), nullptr);
    EXPECT_EQ(reflection->ReflectionTexture(), nullptr);
    // This camera has no main camera tag, and the component was enabled before it existed, so it
    // does not bring the mirror to life.
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    other->Render();  // the surface is about to be drawn: nothing to render with
    EXPECT_EQ(reflection->ReflectionTexture(), nullptr);
}

TEST_F(PlaneReflectionTest, TheMaterialGetsTheTexturesTheAlphaAndTheSwitches) {
    struct Case {
        Engine::RuntimePlatform platform;
        bool blurred;
    };
    for (const Case& c :
         {Case{Engine::RuntimePlatform::LinuxPlayer, false}, Case{Engine::RuntimePlatform::Android, true}}) {
        SCOPED_TRACE(static_cast<int>(c.platform));
        Engine::Application::SetPlatform(c.platform);
        Camera* main = MakeMainCamera();
        PlaneReflection* reflection = MakeMirrorFloor();
        reflection->SetReflectionAlpha(0.3f);
        reflection->SetBlurredReflection(c.blurred);
        // The material is filled when the surface is about to be drawn, so a render has to come
        // between the setters and the checks.
        main->Render();
        const Engine::Material& material = MirrorMaterial(*reflection);
        EXPECT_EQ(material.GetTexture("_ReflectionTex"), reflection->ReflectionTexture());
        // The right eye's texture goes to the material on the phone only.
        const bool android = c.platform == Engine::RuntimePlatform::Android;
        EXPECT_EQ(material.GetTexture("_ReflectionTexRight"), android ? reflection->ReflectionTextureRight() : nullptr);
        EXPECT_FLOAT_EQ(material.GetFloat("_RefAlpha"), 0.3f);
        EXPECT_TRUE(material.IsKeywordEnabled("VRon"));
        EXPECT_EQ(material.IsKeywordEnabled("BLUR"), c.blurred);
        // Switching the other way shows that the keyword is also taken off again: each case sees
        // BLUR both on and off.
        reflection->SetBlurredReflection(!c.blurred);
        main->Render();
        EXPECT_EQ(material.IsKeywordEnabled("BLUR"), !c.blurred);
        Engine::FrameLoop::Reset();
    }
    // The platform is global and outlives the test, so the loop's Android setting must not reach
    // the tests after it.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(PlaneReflectionTest, TheMirroredViewIsRenderedWithTheWindingTurnedAndTurnedBackAfter) {
    Camera* main = MakeMainCamera();
    // The main camera announces the figure before the floor, and it is the floor's announcement
    // that starts the two eye renders. That is why "normal" comes first in the record.
    GameObject* figure = MakeMirroredQuad({0, 1, 4}, {1, 0, 0, 1});
    auto* recorder = figure->AddComponent<CullingRecorder>();
    MakeMirrorFloor();
    main->Render();
    EXPECT_EQ(recorder->seen, "normal inverted inverted ");  // the main camera's draw, then each eye's
    EXPECT_FALSE(Engine::GL::invertCulling());
}

TEST_F(PlaneReflectionPictureTest, TheMirrorShowsWhatStandsAboveItAndNothingBelowIt) {
    // Rows where the quads' reflections fall: above the mirror, a red one at
    // y 1; below it, a blue one at y -1, whose reflection would show but for
    // the near plane. Lifting the mirror by 0.4 moves both.
    struct Case {
        float offset;
        int redRow, blueRow;
    };
    // The camera is at y 1. With the mirror at 0, the red quad appears at y -1, two units below
    // the eye: 32 - 2 * 8 = 16. With the mirror at 0.4 it appears at -0.2, so 32 - 1.2 * 8 = 22.4,
    // row 22. The blue one would appear at 1 and 1.8, giving rows 32 and 38.
    for (const Case& c : {Case{0, 16, 32}, Case{0.4f, 22, 38}}) {
        SCOPED_TRACE(c.offset);
        Camera* main = MakeMainCamera();
        MakeMirroredQuad({0, 1, 4}, {1, 0, 0, 1});
        MakeMirroredQuad({0, -1, 4}, {0, 0, 1, 1});
        MakeMirroredQuad({-1.5f, 1, 4}, {0, 1, 0, 1}, 4);  // on the surfaces' layer
        MakeMirroredQuad({1.5f, 1, 4}, {1, 1, 0, 1}, 5);   // on a layer left out
        PlaneReflection* reflection = MakeMirrorFloor(4, c.offset);
        // This mask still contains layer 4. The green quad stays out because the component drops
        // that bit itself, the yellow one because of the mask.
        reflection->SetLayersToReflect(~(1 << 5));
        Draw(main);
        auto picture = ReadMirror(reflection->ReflectionTexture());
        ExpectPixel(*picture, 32, c.redRow, kRed);
        ExpectPixel(*picture, 32, c.blueRow, kBlack);
        // The quads at x -1.5 and 1.5 would fall on columns 32 - 12 = 20 and 32 + 12 = 44.
        ExpectPixel(*picture, 20, c.redRow, kBlack);  // layer 4
        ExpectPixel(*picture, 44, c.redRow, kBlack);  // layer 5
        ExpectPixel(*picture, 32, 60, kBlack);
        Engine::FrameLoop::Reset();
    }
}

TEST_F(PlaneReflectionPictureTest, EachEyeIsRenderedThroughItsOwnProjection) {
    Camera* main = MakeMainCamera();
    // The right eye's picture shifted by a quarter of its width to the right.
    glm::mat4 right = main->projectionMatrix();
    // glm indexes the column first, so this is the z entry of the x row. After the division by w
    // it is a constant shift of 0.5 in a range of 2, a quarter of the 64 pixels: column 32 becomes
    // 48.
    right[2][0] = 0.5f;
    // Only the right eye is given its own matrix; the left one keeps the main camera's projection.
    main->SetStereoProjectionMatrix(Camera::StereoscopicEye::Right, right);
    MakeMirroredQuad({0, 1, 4}, {1, 0, 0, 1});
    PlaneReflection* reflection = MakeMirrorFloor();
    Draw(main);
    auto leftPicture = ReadMirror(reflection->ReflectionTexture());
    auto rightPicture = ReadMirror(reflection->ReflectionTextureRight());
    ExpectPixel(*leftPicture, 32, 16, kRed);
    // The quad is 8 pixels wide, so its places at columns 32 and 48 do not overlap, and a mix-up
    // of the eyes would fail all four checks.
    ExpectPixel(*leftPicture, 48, 16, kBlack);
    ExpectPixel(*rightPicture, 48, 16, kRed);
    ExpectPixel(*rightPicture, 32, 16, kBlack);
}

TEST_F(PlaneReflectionPictureTest, NoSurfaceRendersItsReflectionWhileAnotherDoes) {
    // On a reflected layer, each surface is about to be drawn by the other's camera too.
    Camera* main = MakeMainCamera();
    // Layer 0 matters here. On layer 4 the surfaces would be masked out of each other's views and
    // the case would not arise.
    PlaneReflection* first = MakeMirrorFloor(0);
    PlaneReflection* second = MakeMirrorFloor(0);
    Draw(main);
    for (PlaneReflection* surface : {first, second}) {
        // The version counts the renders into a texture. One draw of the main camera gives exactly
        // one for each eye; a mirror rendered from within the other's render would raise it.
        EXPECT_EQ(surface->ReflectionTexture()->contentVersion(), 1u);
        EXPECT_EQ(surface->ReflectionTextureRight()->contentVersion(), 1u);
    }
}

TEST_F(PlaneReflectionPictureTest, ASurfaceOrAViewThatGivesNoMirrorKeepsTheLastPictureAndSaysSoOnce) {
    using Eye = Camera::StereoscopicEye;
    struct Case {
        const char* what;
        bool flatSurface;  // else the eyes' projections have no inverse
        const char* line;
    };
    const Case cases[] = {
        {"a surface without an up direction", true,
         "## Uni Error ## Cls:PlaneReflection Func:OnRender Info:The surface has no up direction: the reflection keeps "
         "its last picture"},
        {"projections without inverse", false,
         "## Uni Error ## Cls:PlaneReflection Func:RenderObjectCamera Info:The mirror's plane gives no near plane: the "
         "eye keeps its last picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Camera* main = MakeMainCamera();
        MakeMirroredQuad({0, 1, 4}, {1, 0, 0, 1});
        PlaneReflection* reflection = MakeMirrorFloor();
        if (c.flatSurface) {
            // A template's rotation that is not of unit length: half a turn
            // about x scaled by 0.71 takes the up vector to nothing.
            reflection->transform()->SetRotation(glm::quat(0, 0.70710678f, 0, 0));
            // glm::quat takes w first. For x = 0.7071 the y part of the rotated up vector is 1 - 2
            // * 0.5 = 0, and with w zero its z part is zero too, so there is no normal to build a
            // plane from.
            ASSERT_LT(glm::length(reflection->transform()->up()), 1e-6f);
        } else {
            // Both eyes get the zero matrix, since one usable projection would still produce a
            // picture for its eye.
            for (Eye eye : {Eye::Left, Eye::Right}) main->SetStereoProjectionMatrix(eye, glm::mat4(0.0f));
        }
        Draw(main);
        // The second draw meets the same condition again. The line must still be counted once, so
        // it does not fill the log on each frame.
        Draw(main);
        EXPECT_EQ(log.Count(c.line), 1u);
        EXPECT_EQ(reflection->ReflectionTexture()->contentVersion(), 0u);
        EXPECT_EQ(reflection->ReflectionTextureRight()->contentVersion(), 0u);

        // With a usable rotation and projections back in place, the next draw renders again: the
        // earlier failure does not switch the mirror off.
        reflection->transform()->SetRotation(glm::quat(1, 0, 0, 0));
        main->ResetStereoProjectionMatrices();
        Draw(main);
        ExpectPixel(*ReadMirror(reflection->ReflectionTexture()), 32, 16, kRed);
        Engine::FrameLoop::Reset();
    }
}

}  // namespace
}  // namespace NimboTest
