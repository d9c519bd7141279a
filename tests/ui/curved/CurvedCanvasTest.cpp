/*
 * Checks a canvas bent into part of a cylinder: the pointer ray that has to find the flat canvas
 * point behind a bent one, and the mesh effect that draws graphics along the curve. The fixture
 * builds the scene with camera and pointer at the origin, and Bent computes where a flat point
 * should lie. Ray tests call the raycaster directly or turn the pointer with AimAt, run a frame
 * and read CurrentHit. Mesh tests add a graphic and its modifiers, run frames and look at the
 * vertices; the order in which components are added decides the order of the modifiers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/IMeshModifier.h"
#include "engine/rendering/VertexHelper.h"
#include "support/EngineTest.h"
#include "ui/curved/SuperArculaVertexEffect.h"
#include "ui/curved/SuperCurvedController.h"
#include "ui/curved/SuperCurvedGraphicRaycaster.h"
#include "ui/input/MonoForwardRay.h"
#include "ui/input/SuperInputModule.h"
#include "ui/input/SuperPhysicsRaycaster.h"

namespace VadevFramework {
namespace {

using namespace Engine;

constexpr int kCanvasLayer = 5;

// Counts the rebuilds of its graphic (it runs after the bending effect).
class RebuildCounter : public MonoBehaviour, public IMeshModifier {
public:
    int count = 0;
    void ModifyMesh(VertexHelper&) override { ++count; }
};

// Appends one triangle to its graphic's mesh (it runs before the bending effect).
class ExtraTriangle : public MonoBehaviour, public IMeshModifier {
public:
    void ModifyMesh(VertexHelper& vh) override {
        // Read before adding, because the triangle's corners are numbered after the vertices
        // already there: with 4 present it is (4, 5, 6).
        const int first = vh.currentVertCount();
        for (glm::vec3 p : {glm::vec3(0, 0, 0), glm::vec3(0, 10, 0), glm::vec3(10, 10, 0)}) {
            UIVertex v;
            v.position = p;
            vh.AddVert(v);
        }
        vh.AddTriangle(first, first + 1, first + 2);
    }
};

// A canvas 1000 x 500 units (10 x 5 world units) bent by 120 degrees around
// the main camera, which stands on the cylinder's axis; five columns of
// images 150 units wide at x -400, -200, 0, 200, 400.
class CurvedCanvasTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cameraObject = GameObject::Create("Main Camera");
        cameraObject->SetTag(Camera::kMainCameraTag);
        camera = cameraObject->AddComponent<Camera>();
        // Every layer but the canvas's: hits on the canvas are left to
        // SuperCurvedGraphicRaycaster, while other colliders, such as the blocker below, are still
        // reported here.
        cameraObject->AddComponent<SuperPhysicsRaycaster>()->SetEventMask(~(1 << kCanvasLayer));

        // The width becomes an arc: 1000 units over 120 degrees (2.094 radians) give a radius of
        // about 477.5.
        radius = 1000 / (kAngle / 360 * 2 * 3.14159265f);
        GameObject* canvasObject = GameObject::Create<RectTransform>("Curved");
        canvasObject->SetLayer(kCanvasLayer);
        rect = static_cast<RectTransform*>(canvasObject->transform());
        rect->SetSizeDelta({1000, 500});
        // Moved out by the scaled radius, about 4.77 world units, which puts the cylinder's axis
        // through the origin.
        rect->SetPosition({0, 0, radius * kScale});
        rect->SetLocalScale(glm::vec3(kScale));
        canvas = canvasObject->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::WorldSpace);
        controller = canvasObject->AddComponent<SuperCurvedController>();
        controller->SetAngle(kAngle);
        raycaster = canvasObject->AddComponent<SuperCurvedGraphicRaycaster>();
        for (int i = 0; i < 5; ++i) {
            GameObject* column = GameObject::Create<RectTransform>("Column" + std::to_string(i));
            column->transform()->SetParent(rect, false);
            auto* columnRect = static_cast<RectTransform*>(column->transform());
            columnRect->SetSizeDelta({150, 100});
            columnRect->SetAnchoredPosition({-400.0f + 200.0f * static_cast<float>(i), 0});
            column->AddComponent<Image>();
            columns.push_back(column);
        }
        GameObject* systemObject = GameObject::Create("EventSystem");
        systemObject->AddComponent<EventSystem>();
        module = systemObject->AddComponent<SuperInputModule>();
        pointer = GameObject::Create("Pointer")->AddComponent<MonoForwardRay>();
        RunFrames(1);
    }

    // The world point where the canvas point (x, y) lies once bent.
    glm::vec3 Bent(float x, float y) const {
        // The distance along the canvas becomes an angle, with y untouched. For x = 400 that is 48
        // degrees and the local point (354.8, y, -158.0): sideways less than 400, and z negative,
        // towards the axis.
        float theta = glm::radians(x / 1000 * kAngle);
        return rect->TransformPoint({radius * std::sin(theta), y, radius * std::cos(theta) - radius});
    }
    // Turns the pointer, which stands at the origin, towards a world point, with z as its forward
    // axis. The pitch takes -d.y because a positive turn around x tips the pointer down. The
    // target must not be the origin itself, which gives no direction.
    void AimAt(glm::vec3 target) {
        glm::vec3 d = glm::normalize(target);
        pointer->transform()->SetEulerAngles({glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
    }
    // Null when the pointer hits nothing. The value is that of the last frame, so run one after
    // AimAt or a change of the scene.
    GameObject* CurrentHit() const { return module->pointerEventData()->pointerCurrentRaycast.gameObject.Get(); }

    static constexpr float kAngle = 120;
    static constexpr float kScale = 0.01f;
    float radius = 0;
    Camera* camera = nullptr;
    RectTransform* rect = nullptr;
    Canvas* canvas = nullptr;
    SuperCurvedController* controller = nullptr;
    SuperCurvedGraphicRaycaster* raycaster = nullptr;
    std::vector<GameObject*> columns;
    SuperInputModule* module = nullptr;
    MonoForwardRay* pointer = nullptr;
};

// Sends a ray at the bent place of a canvas point and expects the screen position that the same
// point has on the flat canvas.
TEST_F(CurvedCanvasTest, AFlatPointBentAndHitComesBackAsItsOwnEventPosition) {
    PointerEventData record;
    for (float x = -380; x <= 380; x += 47.5f) {
        for (float y : {-200.0f, 0.0f, 150.0f}) {
            glm::vec3 target = Bent(x, y);
            std::optional<glm::vec2> position = raycaster->GetEventPosition(Ray({0, 0, 0}, target), camera, record);
            ASSERT_TRUE(position) << x << ", " << y;
            glm::vec3 flat = camera->WorldToScreenPoint(rect->TransformPoint({x, y, 0}));
            EXPECT_NEAR(position->x, flat.x, 0.05f) << x << ", " << y;
            // The collider is a strip of chords: a height comes back scaled
            // by the chord's distance (within 1 % here); the x is exact.
            EXPECT_NEAR(position->y, flat.y, 6.0f) << x << ", " << y;
        }
    }
}

TEST_F(CurvedCanvasTest, TheRayHitsEachColumnWhereItIsDrawn) {
    for (int i = 0; i < 5; ++i) {
        glm::vec3 target = Bent(-400.0f + 200.0f * static_cast<float>(i), 30);
        AimAt(target);
        RunFrames(1);
        EXPECT_EQ(CurrentHit(), columns[static_cast<size_t>(i)]) << "column " << i;
        const RaycastResult& hit = module->pointerEventData()->pointerCurrentRaycast;
        // On the bent collider: along the ray, on a chord just inside the cylinder.
        EXPECT_NEAR(glm::dot(glm::normalize(hit.worldPosition), glm::normalize(target)), 1, 1e-5f);
        EXPECT_NEAR(glm::length(hit.worldPosition) / glm::length(target), 1, 0.015f);
    }
}

// GetEventPosition has three outcomes in these tests: an empty optional when another collider
// stands in front, the pointer's own position when the ray hits nothing, and the flat position
// when it hits the canvas. Raycast adds no result in the first two.
TEST_F(CurvedCanvasTest, AColliderInFrontOfTheCanvasOrNoHitAddsNoResult) {
    GameObject* blocker = GameObject::Create("Blocker");
    blocker->transform()->SetPosition(Bent(0, 0) * 0.5f);
    blocker->AddComponent<BoxCollider>();
    PointerEventData record;
    record.position = {960, 540};
    std::vector<RaycastResult> results;
    AimAt(Bent(0, 0));
    RunFrames(1);
    EXPECT_FALSE(raycaster->GetEventPosition(Ray({0, 0, 0}, Bent(0, 0)), camera, record));
    raycaster->Raycast(record, results);
    EXPECT_TRUE(results.empty()) << "no hit on the screen corner";
    EXPECT_EQ(CurrentHit(), blocker) << "the physics raycaster reports the blocker itself";

    Object::Destroy(blocker);
    RunFrames(1);
    // Far too steep for the canvas: the ray climbs 10 for each unit forward and is at about y =
    // 47.7 where the cylinder lies, while the canvas ends at 2.5.
    AimAt({0, 10, 1});
    std::optional<glm::vec2> position = raycaster->GetEventPosition(Ray({0, 0, 0}, {0, 10, 1}), camera, record);
    ASSERT_TRUE(position);
    EXPECT_EQ(*position, record.position) << "no hit: the pointer's own position";
    raycaster->Raycast(record, results);
    EXPECT_TRUE(results.empty());
}

TEST_F(CurvedCanvasTest, TheEffectBendsTheEdgesOntoTheCylinderAndRebuildsOnlyOnChanges) {
    GameObject* band = GameObject::Create<RectTransform>("Band");
    band->transform()->SetParent(rect, false);
    // As wide as the canvas, so the edges lie at plus and minus 60 degrees, near x = 413.5 and z =
    // -238.7.
    static_cast<RectTransform*>(band->transform())->SetSizeDelta({1000, 100});
    auto* image = band->AddComponent<Image>();
    band->AddComponent<SuperArculaVertexEffect>();
    auto* counter = band->AddComponent<RebuildCounter>();
    RunFrames(3);
    const auto& vertices = image->meshVertices();
    ASSERT_FALSE(vertices.empty());
    float maxX = -1e9f;
    float zAtMax = 0;
    for (const UIVertex& v : vertices)
        if (v.position.x > maxX) {
            maxX = v.position.x;
            zAtMax = v.position.z;
        }
    float theta = glm::radians(kAngle / 2);
    EXPECT_NEAR(maxX, radius * std::sin(theta), 0.05f);
    EXPECT_NEAR(zAtMax, radius * std::cos(theta) - radius, 0.05f);
    EXPECT_GT(vertices.size(), 6u) << "the quad was subdivided";

    int settled = counter->count;
    RunFrames(5);
    EXPECT_EQ(counter->count, settled) << "nothing changed, nothing rebuilt";
    // The bend depends on x alone, so a shift along y leaves the curved shape as it is, while a
    // shift along x changes the angle of each vertex.
    band->transform()->SetLocalPosition(band->transform()->localPosition() + glm::vec3(0, 30, 0));
    RunFrames(2);
    EXPECT_EQ(counter->count, settled) << "a move along y alone";
    band->transform()->SetLocalPosition(band->transform()->localPosition() + glm::vec3(40, 0, 0));
    RunFrames(2);
    EXPECT_EQ(counter->count, settled + 1) << "a move along x re-curves once";
    image->SetColor({1, 0, 0, 1});
    RunFrames(2);
    EXPECT_GE(counter->count, settled + 2) << "a new colour";
}

TEST_F(CurvedCanvasTest, TextIsCurvedGlyphByGlyphWithoutSubdivision) {
    GameObject* label = GameObject::Create<RectTransform>("Label");
    label->transform()->SetParent(rect, false);
    static_cast<RectTransform*>(label->transform())->SetSizeDelta({600, 50});
    auto* text = label->AddComponent<Text>();
    text->SetFontSize(40);
    // The space has no quad, so four characters give 3 glyphs and 18 vertices.
    text->SetText("AB C");
    label->AddComponent<SuperArculaVertexEffect>();
    RunFrames(2);
    EXPECT_EQ(text->meshVertices().size(), 3u * 6) << "three glyphs, one quad each";
    EXPECT_LT(text->meshVertices().front().position.z, 0) << "bent towards the viewer";
}

TEST_F(CurvedCanvasTest, ACanvasWithoutAUsableWidthCurvesQuadsWhole) {
    GameObject* band = GameObject::Create<RectTransform>("Band");
    band->transform()->SetParent(rect, false);
    static_cast<RectTransform*>(band->transform())->SetSizeDelta({10, 10});
    auto* image = band->AddComponent<Image>();
    auto* effect = band->AddComponent<SuperArculaVertexEffect>();
    // No step size for cutting a quad can come from a width of zero, infinity or NaN; the quad has
    // to keep its 6 vertices.
    for (float width : {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        rect->SetSizeDelta({width, 500});
        effect->SetDirty();
        RunFrames(2);
        EXPECT_EQ(image->meshVertices().size(), 6u) << width;
    }
}

TEST_F(CurvedCanvasTest, TrianglesThatAreNotWholeQuadsAreAllCurvedAndKept) {
    GameObject* band = GameObject::Create<RectTransform>("Band");
    band->transform()->SetParent(rect, false);
    static_cast<RectTransform*>(band->transform())->SetSizeDelta({1000, 100});
    auto* image = band->AddComponent<Image>();
    // Added before the effect, which therefore gets 9 vertices, not a multiple of the 6 in a quad.
    // The same band is subdivided without this triangle; here its quad has to stay whole, since 9
    // come out again.
    band->AddComponent<ExtraTriangle>();
    band->AddComponent<SuperArculaVertexEffect>();
    RunFrames(2);
    const auto& vertices = image->meshVertices();
    ASSERT_EQ(vertices.size(), 9u) << "the quad's two triangles and the extra one";
    EXPECT_LT(vertices.front().position.z, 0) << "bent towards the viewer";
    EXPECT_NEAR(vertices.back().position.y, 10, 1e-3f) << "the extra triangle is kept";
}

TEST_F(CurvedCanvasTest, AFlatCurvedCanvasKeepsEveryXAndMapsTheRayStraightBack) {
    GameObject* band = GameObject::Create<RectTransform>("Band");
    band->transform()->SetParent(rect, false);
    static_cast<RectTransform*>(band->transform())->SetSizeDelta({1000, 100});
    auto* image = band->AddComponent<Image>();
    band->AddComponent<SuperArculaVertexEffect>();
    // radius and Bent still belong to 120 degrees, and the fixture's formula would divide by zero
    // at angle 0, so the target below is computed on the flat canvas instead. The three calls
    // after this one bring the controller and raycaster to the new angle.
    controller->SetAngle(0);
    controller->Refresh();
    controller->CreateCollider();
    raycaster->CyllinderMidPoint();
    RunFrames(2);
    for (const UIVertex& v : image->meshVertices()) {
        EXPECT_EQ(v.position.z, 0);
        EXPECT_TRUE(std::isfinite(v.position.x));
    }
    PointerEventData record;
    glm::vec3 target = rect->TransformPoint({250, 40, 0});
    std::optional<glm::vec2> position = raycaster->GetEventPosition(Ray({0, 0, 0}, target), camera, record);
    ASSERT_TRUE(position);
    glm::vec3 flat = camera->WorldToScreenPoint(target);
    EXPECT_NEAR(position->x, flat.x, 0.05f);
    // 0.05 is enough here, where the bent canvas needed 6: a flat collider has no chords that
    // scale the height.
    EXPECT_NEAR(position->y, flat.y, 0.05f);
}

TEST_F(CurvedCanvasTest, AnEffectWithoutControllerDisablesItself) {
    // Has no parent, so no SuperCurvedController can be found above it; the effect switches itself
    // off and leaves the quad unbent.
    GameObject* loose = GameObject::Create<RectTransform>("Loose");
    auto* image = loose->AddComponent<Image>();
    auto* effect = loose->AddComponent<SuperArculaVertexEffect>();
    RunFrames(1);
    EXPECT_FALSE(effect->enabled());
    EXPECT_EQ(image->meshVertices().size(), 6u) << "flat";
}

}  // namespace
}  // namespace VadevFramework
