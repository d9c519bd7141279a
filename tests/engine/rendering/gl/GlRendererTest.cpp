/*
 * Draws small scenes with the GL renderer and checks single pixels of the result. A test builds
 * cameras, canvases, images or meshes, draws them with the fixture's helpers and compares chosen
 * pixels with the expected colours; tests of the screen itself run a frame, render and read the
 * pixels back by hand. Pixel rows count from the bottom, while image positions count from the
 * centre of the canvas. Tests that build several scenes in a loop call FrameLoop::Reset at the end
 * of each round, before the next scene is made.
 */
#include "engine/rendering/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "support/RenderScene.h"

namespace NimboTest {
namespace {

using namespace Engine;

using GlRendererTest = RenderTest;

// The red image is centred and 32 wide, so on the 64-pixel target it covers 16 to 48 on both axes.
// Pixels 17 and 14 lie just inside and just outside its edge, which catches a wrong size or offset
// as well as a wrong drawing order.
TEST_F(GlRendererTest, RedImageOverBlueOne) {
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    AddImage(canvas, "Blue", Color{0, 0, 1, 1}, {0, 0}, {kSize, kSize});
    AddImage(canvas, "Red", Color{1, 0, 0, 1}, {0, 0}, {32, 32});
    auto picture = Draw(camera);
    ExpectPixel(*picture, 32, 32, kRed);
    ExpectPixel(*picture, 17, 17, kRed);
    ExpectPixel(*picture, 14, 32, kBlue);
    ExpectPixel(*picture, 1, 62, kBlue);
}

TEST_F(GlRendererTest, HalfTransparentRedBlendsOverBlue) {
    // The same half alpha through the vertex colour, the canvas group and the cross-fade tint.
    enum class Through { Color, Group, Tint };
    for (Through way : {Through::Color, Through::Group, Through::Tint}) {
        SCOPED_TRACE(static_cast<int>(way));
        Camera* camera = MakeCamera();
        GameObject* canvas = MakeCanvas(camera);
        AddImage(canvas, "Blue", Color{0, 0, 1, 1}, {0, 0}, {kSize, kSize});
        Image* red =
            AddImage(canvas, "Red", Color{1, 0, 0, way == Through::Color ? 0.5f : 1.0f}, {0, 0}, {kSize, kSize});
        if (way == Through::Group) canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        // A fade of zero duration has to be in full effect in the very next picture.
        if (way == Through::Tint) red->CrossFadeAlpha(0.5f, 0, true);
        auto picture = Draw(camera);
        // Under the group the blue is half transparent too: half blue over black, then half red over that.
        const glm::ivec4 expected = way == Through::Group ? glm::ivec4{128, 0, 64, 255} : glm::ivec4{128, 0, 127, 255};
        // Half of 255 is no whole number, so the tolerance of 3 lets each way of applying the
        // alpha round in its own manner.
        ExpectPixel(*picture, 32, 32, expected, 3);
        FrameLoop::Reset();
    }
}

// Each way halves the red's alpha exactly once, so a factor that is dropped or applied twice moves
// the result well outside the tolerance.
TEST_F(GlRendererTest, MaskClipsTheElementsUnderItOnly) {
    for (bool show : {false, true}) {
        SCOPED_TRACE(show);
        Camera* camera = MakeCamera();
        GameObject* canvas = MakeCanvas(camera);
        // In pixels the frame covers x 0 to 32 and y 16 to 48. Its child is placed relative to the
        // frame's centre and covers x 8 to 40 and y 24 to 40, so x 32 to 40 is the part that must
        // be cut off.
        Image* frame = AddImage(canvas, "Frame", Color{0, 1, 0, 1}, {-16, 0}, {32, 32});
        // With the graphic hidden the mask must still clip: only the frame's own green goes away,
        // and the child shows in the same place in both rounds.
        frame->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(show);
        AddImage(frame->gameObject(), "Inside", Color{1, 0, 0, 1}, {8, 0}, {32, 16});  // reaches past the right edge
        AddImage(canvas, "After", Color{0, 0, 1, 1}, {16, 24}, {32, 16});              // a sibling: not clipped
        auto picture = Draw(camera);
        ExpectPixel(*picture, 20, 32, kRed);                    // inside both
        ExpectPixel(*picture, 36, 32, kBlack);                  // the child past the mask
        ExpectPixel(*picture, 10, 44, show ? kGreen : kBlack);  // the mask graphic alone
        ExpectPixel(*picture, 50, 56, kBlue);                   // after the mask's subtree
        FrameLoop::Reset();
    }
}

// The red canvas is made first but has the highest order, so it must be drawn last. Drawing by
// creation alone would leave the centre blue. Green and blue share an order, and there the later
// one wins at (4, 4).
TEST_F(GlRendererTest, CanvasesDrawBySortingOrderThenCreation) {
    Camera* camera = MakeCamera();
    GameObject* front = MakeCanvas(camera);
    front->GetComponent<Canvas>()->SetSortingOrder(2);
    AddImage(front, "Red", Color{1, 0, 0, 1}, {0, 0}, {32, 32});
    GameObject* back = MakeCanvas(camera);
    AddImage(back, "Blue", Color{0, 0, 1, 1}, {0, 0}, {kSize, kSize});
    GameObject* later = MakeCanvas(camera);  // same order as the blue one, made after it
    AddImage(later, "Green", Color{0, 1, 0, 1}, {-24, -24}, {16, 16});
    auto picture = Draw(camera);
    ExpectPixel(*picture, 32, 32, kRed);
    ExpectPixel(*picture, 4, 4, kGreen);
    ExpectPixel(*picture, 60, 60, kBlue);
}

// The sprite regions are in texels of a 2 by 2 picture with red and green above blue and white.
// The left image shows all four texels, so a flip on either axis changes its corners. The right
// one takes only the column at x 1, stretched over 32 pixels, and must show green above white with
// no red or blue.
TEST_F(GlRendererTest, ImageSamplesItsSpriteRegionUpright) {
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    Image* whole = AddImage(canvas, "Whole", Color::white(), {-16, 0}, {32, kSize});
    whole->SetSprite(SpriteOver(Quadrants(), {0, 0, 2, 2}));
    Image* column = AddImage(canvas, "RightColumn", Color::white(), {16, 0}, {32, kSize});
    column->SetSprite(SpriteOver(Quadrants(), {1, 0, 1, 2}));
    auto picture = Draw(camera);
    ExpectPixel(*picture, 4, 60, kRed);
    ExpectPixel(*picture, 28, 60, kGreen);
    ExpectPixel(*picture, 4, 4, kBlue);
    ExpectPixel(*picture, 28, 4, kWhite);
    ExpectPixel(*picture, 40, 60, kGreen);
    ExpectPixel(*picture, 60, 4, kWhite);
}

TEST_F(GlRendererTest, RawImageShowsAnotherCamerasRenderTexture) {
    Camera* figure = MakeCamera("FigureCamera");
    GameObject* figureCanvas = MakeCanvas(figure);
    AddImage(figureCanvas, "Top", Color{1, 0, 0, 1}, {0, 16}, {kSize, 32});
    RunFrames(1);
    // The figure camera has to fill its target before the second camera samples it. Its image
    // covers only the upper half, so a render texture shown upside down would swap the two pixels
    // checked at the end.
    ASSERT_TRUE(figure->Render());

    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    // Creating the object with a RectTransform is what makes the static_cast below valid.
    GameObject* object = GameObject::Create<RectTransform>("Panel");
    object->transform()->SetParent(canvas->transform(), false);
    static_cast<RectTransform*>(object->transform())->SetSizeDelta({kSize, kSize});
    object->AddComponent<RawImage>()->SetTexture(figure->targetTexture());
    auto picture = Draw(camera);
    ExpectPixel(*picture, 32, 56, kRed);
    ExpectPixel(*picture, 32, 8, kBlack);
}

// At 90 degrees the view is as wide as twice the distance, so 64 pixels span 8 units at distance 4
// and 10 units at distance 5. The near quad covers x 16 to 32 and the far one about 26 to 38.
// Pixel 30 lies in both: without a depth test the far quad, drawn later, would turn it blue.
TEST_F(GlRendererTest, MeshRenderersDrawWithMaterialColourAndDepth) {
    Camera* camera = MakeCamera();
    camera->SetFieldOfView(90);
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    auto addQuad = [&](const char* name, glm::vec3 position, glm::vec4 color) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetSharedMesh(quad);
        auto* renderer = object->AddComponent<MeshRenderer>();
        // Both quads share one mesh, so the colour must belong to the renderer's own material for
        // the two to differ.
        renderer->material().SetColor("_Color", color);
    };
    addQuad("Near", {-1, 0, 4}, {0, 1, 0, 1});  // made first, drawn first, still in front
    addQuad("Far", {0, 0, 5}, {0, 0, 1, 1});
    auto picture = Draw(camera);
    ExpectPixel(*picture, 30, 32, kGreen);
    ExpectPixel(*picture, 36, 32, kBlue);
    ExpectPixel(*picture, 2, 2, kBlack);
}

TEST_F(GlRendererTest, TheCullingMaskAndSetMatricesDecideWhatIsDrawnWhere) {
    // Green over x -2..0 on layer 0, blue over x 0..2 on layer 6, both 4 ahead.
    struct Case {
        const char* what;
        // One bit per layer: -1 has all bits set, and ~(1 << 6) clears the bit of layer 6 alone.
        int mask;
        bool moved;   // the view set as if the camera stood at x 1
        bool zoomed;  // the projection set to twice the scale
        // Pixel columns, read in row 32, with the colour expected there.
        std::vector<std::pair<int, glm::ivec4>> columns;
    };
    // At distance 4 a unit is 8 pixels, so green covers 16 to 32 and blue 32 to 48. Moving the
    // view by one unit shifts both 8 pixels left, to 8 to 24 and 24 to 40. Doubling the scale
    // after that gives 16 pixels a unit: green ends at 16 and blue covers 16 to 48, so column 40
    // is blue and 56 is black.
    const Case cases[] = {
        {"as it is", -1, false, false, {{20, kGreen}, {44, kBlue}, {56, kBlack}}},
        {"layer 6 left out", ~(1 << 6), false, false, {{20, kGreen}, {44, kBlack}}},
        {"moved view", -1, true, false, {{12, kGreen}, {28, kBlue}, {44, kBlack}}},
        {"moved and zoomed", -1, true, true, {{8, kGreen}, {40, kBlue}, {56, kBlack}}},
    };
    auto quad = std::make_shared<Mesh>();
    quad->SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
    quad->SetTriangles({0, 1, 2, 2, 3, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera* camera = MakeCamera();
        camera->SetFieldOfView(90);
        // The first entry fixes the tuple type; the second, in bare braces, is converted to it.
        for (auto [x, layer, color] : {std::tuple{-1.0f, 0, glm::vec4(0, 1, 0, 1)}, {1.0f, 6, glm::vec4(0, 0, 1, 1)}}) {
            GameObject* object = GameObject::Create("Quad");
            object->SetLayer(layer);
            object->transform()->SetPosition({x, 0, 4});
            object->AddComponent<MeshFilter>()->SetSharedMesh(quad);
            object->AddComponent<MeshRenderer>()->material().SetColor("_Color", color);
        }
        camera->SetCullingMask(c.mask);
        // The matrix takes world to view space, so a camera at x 1 is a translation by -1. It has
        // no rotation or flip, and the quads at z 4 must still be in view: ahead is +z in view
        // space.
        if (c.moved) camera->SetWorldToCameraMatrix(glm::translate(glm::mat4(1.0f), {-1, 0, 0}));
        if (c.zoomed) {
            glm::mat4 projection = camera->projectionMatrix();
            // Only the x and y scales change, so the depth terms of the projection stay as they
            // were.
            projection[0][0] *= 2;
            projection[1][1] *= 2;
            camera->SetProjectionMatrix(projection);
        }
        auto picture = Draw(camera);
        for (auto [column, color] : c.columns) ExpectPixel(*picture, column, 32, color);
        FrameLoop::Reset();
    }
}

TEST_F(GlRendererTest, CanvasesOnLayersLeftOutAreNotDrawnButOverlaysAlwaysAre) {
    // The screen gets the size of the picture read back below, so its pixels map one to one.
    Screen::SetResolution(kSize, kSize);
    Camera* camera = MakeCamera();
    camera->SetTargetTexture(nullptr);  // to the screen, where overlays show
    GameObject* cameraCanvas = MakeCanvas(camera);
    AddImage(cameraCanvas, "Red", Color{1, 0, 0, 1}, {-16, 0}, {32, kSize});
    GameObject* overlay = MakeCanvas(nullptr, RenderMode::ScreenSpaceOverlay);
    AddImage(overlay, "Blue", Color{0, 0, 1, 1}, {16, 0}, {32, kSize});
    // The layer is set on the canvas objects and not on the images, so it is the canvas's layer
    // that the culling mask is tested against.
    for (GameObject* canvas : {cameraCanvas, overlay}) canvas->SetLayer(5);
    camera->SetCullingMask(~(1 << 5));
    RunFrames(1);
    ASSERT_TRUE(camera->Render());
    Texture2D picture(kSize, kSize, TextureFormat::RGBA32);
    ASSERT_TRUE(picture.ReadPixels(Rect{0, 0, kSize, kSize}, 0, 0));
    ExpectPixel(picture, 16, 32, kBlack);
    ExpectPixel(picture, 48, 32, kBlue);
}

// At distance 4 a unit is 8 pixels. The beam at x -2 is centred on column 16 and, 0.5 wide, covers
// 14 to 18, so column 10 is clear of it. The ring's centre at x 1.5 falls on column 44.
TEST_F(GlRendererTest, LaserBeamAndItsReticleAreDrawn) {
    Camera* camera = MakeCamera();
    camera->SetFieldOfView(90);
    // The beam: up along the object's z from 4 below the view's centre, 8 long, at x -2 and distance 4.
    GameObject* beam = GameObject::Create("Beam");
    beam->transform()->SetPosition({-2, -4, 4});
    beam->transform()->SetEulerAngles({-90, 0, 0});
    beam->transform()->SetLocalScale({1, 1, 8});
    auto* line = beam->AddComponent<LineRenderer>();
    line->SetStartWidth(0.5f);
    line->SetEndWidth(0.5f);
    // The reticle: a ring between the inner and outer diameters at its distance along z.
    auto ring = std::make_shared<Mesh>();
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
    constexpr int kSegments = 32;
    // The loop includes kSegments itself: the last pair repeats the first one's angle, so the ring
    // closes without indices that wrap around. That makes 33 pairs, or 66 vertices.
    for (int i = 0; i <= kSegments; ++i) {
        const float a = static_cast<float>(i) / kSegments * 6.2831853f;
        // The two vertices of a pair differ only in z, and that is what lets the material put one
        // on the inner edge and the other on the outer.
        vertices.emplace_back(std::sin(a), std::cos(a), 0.0f);
        vertices.emplace_back(std::sin(a), std::cos(a), 1.0f);
    }
    // Segment j joins pair j to pair j + 1, that is vertices 2j to 2j + 3. The last segment, 31,
    // reaches vertex 65, the last one there is.
    for (int j = 0; j < kSegments; ++j)
        triangles.insert(triangles.end(), {2 * j + 1, 2 * j, 2 * j + 2, 2 * j + 1, 2 * j + 2, 2 * j + 3});
    ring->SetVertices(std::move(vertices));
    ring->SetTriangles(std::move(triangles));
    GameObject* dot = GameObject::Create("Dot");
    dot->transform()->SetPosition({1.5f, 0, 0});
    dot->AddComponent<MeshFilter>()->SetSharedMesh(ring);
    Material& reticle = dot->AddComponent<MeshRenderer>()->material();
    // The expected pixels treat both values as distances from the centre: 0.4 and 1.2 units are
    // 3.2 and 9.6 pixels, so row 38, about 6 above the centre, is on the ring and row 46, about 14
    // above, is past it.
    reticle.SetFloat("_InnerDiameter", 0.4f);
    reticle.SetFloat("_OuterDiameter", 1.2f);
    // The object itself stays at z 0; this value puts the ring 4 ahead.
    reticle.SetFloat("_DistanceInMeters", 4);
    auto picture = Draw(camera);
    ExpectPixel(*picture, 16, 32, kWhite);  // the beam
    ExpectPixel(*picture, 16, 12, kWhite);
    ExpectPixel(*picture, 10, 32, kBlack);  // beside it
    ExpectPixel(*picture, 44, 32, kBlack);  // the ring's hole at x 1.5
    ExpectPixel(*picture, 44, 38, kWhite);  // on the ring, 0.8 above its centre
    ExpectPixel(*picture, 44, 46, kBlack);  // past it
}

TEST_F(GlRendererTest, CameraWithoutTargetDrawsOverlaysOntoTheScreen) {
    Screen::SetResolution(kSize, kSize);
    Camera* camera = MakeCamera();
    camera->SetTargetTexture(nullptr);
    GameObject* overlay = MakeCanvas(nullptr, RenderMode::ScreenSpaceOverlay);
    AddImage(overlay, "Red", Color{1, 0, 0, 1}, {16, 16}, {32, 32});
    RunFrames(1);
    ASSERT_TRUE(camera->Render());
    Texture2D picture(kSize, kSize, TextureFormat::RGBA32);
    ASSERT_TRUE(picture.ReadPixels(Rect{0, 0, kSize, kSize}, 0, 0));  // no active target: the screen
    ExpectPixel(picture, 48, 48, kRed);
    ExpectPixel(picture, 16, 16, kBlack);

    // A camera with a target of its own draws no overlay.
    Camera* second = MakeCamera("Second");
    // The overlay canvas still exists, so black here means that it was left out of this camera's
    // picture.
    ExpectPixel(*Draw(second), 48, 48, kBlack);
}

// The test keeps its own pointer to the texture, so the object can still be asked for its GL name
// after Destroy. The image keeps its sprite too, and must then draw nothing at all instead of a
// plain white rectangle.
TEST_F(GlRendererTest, ADestroyedTextureLetsItsCopyGoAndIsNotDrawn) {
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    auto texture = Quadrants();
    AddImage(canvas, "Picture", Color::white(), {0, 0}, {kSize, kSize})->SetSprite(SpriteOver(texture, {0, 0, 2, 2}));
    ExpectPixel(*Draw(camera), 8, 56, kRed);
    ASSERT_NE(texture->gpuTexture().name, 0u);
    texture->Destroy();
    EXPECT_EQ(texture->gpuTexture().name, 0u);
    ExpectPixel(*Draw(camera), 8, 56, kBlack);
}

// The upload counter belongs to the renderer and not to this scene, so the test compares it with
// its value after the first picture, which has already uploaded what the scene needs.
TEST_F(GlRendererTest, FrameWithNothingChangedUploadsNothing) {
    Camera* camera = MakeCamera();
    GameObject* canvas = MakeCanvas(camera);
    auto texture = Quadrants();
    AddImage(canvas, "Picture", Color::white(), {0, 0}, {kSize, kSize})->SetSprite(SpriteOver(texture, {0, 0, 2, 2}));
    Draw(camera);
    const std::uint64_t uploads = GlRenderer::textureUploads();
    Draw(camera);
    EXPECT_EQ(GlRenderer::textureUploads(), uploads);
    texture->GetRawTextureData()[0] = 0;  // red becomes black once applied
    // Apply is what announces the changed bytes; the next picture must then upload exactly once.
    texture->Apply();
    auto picture = Draw(camera);
    EXPECT_EQ(GlRenderer::textureUploads(), uploads + 1);
    ExpectPixel(*picture, 8, 56, kBlack);
}

}  // namespace
}  // namespace NimboTest
