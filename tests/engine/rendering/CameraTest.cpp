/*
 * Checks how the main camera is found, how points map between world, screen and viewport, how set
 * matrices override the computed ones, and which objects hear OnWillRenderObject before a render.
 * The render tests attach a recorder component that appends its object's name to one static
 * string, so both the order and the number of calls can be compared as text. A callback on the
 * recorder lets a test start a second render from inside the first.
 */
#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "engine/rendering/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraTest : public NimboTest::EngineTest {};

// Writes "<object>" to `seen` each time a camera is about to draw its object;
// `during` runs inside that call.
class WillRenderRecorder : public MonoBehaviour {
public:
    // Shared by all recorders so that calls on several objects form one sequence. It outlives a
    // single render, so it has to be cleared before each render that is compared.
    static inline std::string seen;
    std::function<void()> during;

private:
    void OnWillRenderObject() override {
        // The name goes in before `during` runs, so names written by a nested render come after
        // the object that started it.
        seen += gameObject()->name() + " ";
        if (during) during();
    }
};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    // An enabled camera without the tag is created first, so a lookup that took just any camera
    // would fail here.
    GameObject::Create("Untagged")->AddComponent<Camera>();
    GameObject* object = GameObject::Create("Main");
    object->SetTag(Camera::kMainCameraTag);
    auto* camera = object->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    // The untagged camera is still enabled, but it is no fallback for the tagged one.
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, WorldScreenAndRayRoundTrip) {
    Screen::SetResolution(1280, 720);
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetEulerAngles({10, 30, 0});
    auto* camera = object->AddComponent<Camera>();
    // A point 5 units along the forward axis lands in the middle of 1280 by 720, and the z of the
    // result is its distance in front of the camera in world units, not a depth from 0 to 1.
    glm::vec3 centre =
        camera->WorldToScreenPoint(object->transform()->position() + object->transform()->forward() * 5.0f);
    EXPECT_NEAR(centre.x, 640, 1e-2f);
    EXPECT_NEAR(centre.y, 360, 1e-2f);
    EXPECT_NEAR(centre.z, 5, 1e-4f);
    for (glm::vec3 world : {glm::vec3(2, 3, 9), glm::vec3(-1, 0, 12), glm::vec3(4, 1, 6)}) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(screen) - world), 0, 1e-3f);
        Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        // The direction is measured from the ray's own origin, so the check holds whether the ray
        // starts at the camera or further along.
        glm::vec3 along = glm::normalize(world - ray.origin);
        EXPECT_NEAR(glm::dot(along, ray.direction), 1, 1e-5f);
        glm::vec3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(viewport.x, screen.x / 1280, 1e-5f);
    }
    // The top edge of the view is half the field of view up.
    glm::vec3 top = camera->ScreenToWorldPoint({640, 720, 1});
    // Undoing position and rotation puts the point in the camera's space. At depth 1 its y is the
    // tangent of half the view angle, tan 30° or about 0.577, so a new camera's vertical field of
    // view is 60 degrees.
    glm::vec3 local = glm::inverse(object->transform()->rotation()) * (top - object->transform()->position());
    EXPECT_NEAR(local.y, std::tan(glm::radians(30.0f)), 1e-5f);
}

TEST_F(CameraTest, SetMatricesAreUsedUntilReset) {
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition({1, 2, 3});
    auto* camera = object->AddComponent<Camera>();
    // Both are taken before anything is set: `followed` belongs to position (1, 2, 3) and must
    // differ from the matrix after the move, while `projection` must come back unchanged after the
    // reset.
    const glm::mat4 followed = camera->worldToCameraMatrix();
    const glm::mat4 projection = camera->projectionMatrix();
    const glm::mat4 view = glm::translate(glm::mat4(1.0f), {0, 0, 5});
    const glm::mat4 custom = glm::mat4(2.0f);
    camera->SetWorldToCameraMatrix(view);
    camera->SetProjectionMatrix(custom);
    object->transform()->SetPosition({4, 5, 6});  // a set matrix no longer follows the object
    EXPECT_EQ(camera->worldToCameraMatrix(), view);
    EXPECT_EQ(camera->projectionMatrix(), custom);
    camera->ResetWorldToCameraMatrix();
    camera->ResetProjectionMatrix();
    // The reset view is computed from where the object is now, (4, 5, 6), not from where it was
    // when the custom matrix was set. With no rotation it is a plain translation by the negated
    // position.
    EXPECT_EQ(camera->worldToCameraMatrix(), glm::translate(glm::mat4(1.0f), {-4, -5, -6}));
    EXPECT_EQ(camera->projectionMatrix(), projection);
    EXPECT_NE(camera->worldToCameraMatrix(), followed);

    // An eye's projection is the camera's until the eye gets its own.
    using Eye = Camera::StereoscopicEye;
    const glm::mat4 right = glm::mat4(3.0f);
    camera->SetStereoProjectionMatrix(Eye::Right, right);
    EXPECT_EQ(camera->GetStereoProjectionMatrix(Eye::Left), projection);
    EXPECT_EQ(camera->GetStereoProjectionMatrix(Eye::Right), right);
    camera->SetFieldOfView(90);
    // The left eye was never given a matrix, so it must follow the new field of view and not hold
    // on to an earlier projection.
    EXPECT_EQ(camera->GetStereoProjectionMatrix(Eye::Left), camera->projectionMatrix());
    camera->ResetStereoProjectionMatrices();
    EXPECT_EQ(camera->GetStereoProjectionMatrix(Eye::Right), camera->projectionMatrix());
}

TEST_F(CameraTest, ObjectsAboutToBeDrawnAreToldBeforeEachRender) {
    // Returns the recorder, not the object. The calls below vary one condition at a time: layer,
    // presence of a renderer, renderer enabled, recorder enabled, object active.
    auto makeObject = [](const char* name, int layer, bool renderer) {
        GameObject* object = GameObject::Create(name);
        object->SetLayer(layer);
        if (renderer) object->AddComponent<MeshRenderer>();
        return object->AddComponent<WillRenderRecorder>();
    };
    makeObject("Drawn", 0, true);
    makeObject("OtherLayer", 5, true);
    makeObject("NoRenderer", 0, false);
    makeObject("RendererOff", 0, true)->GetComponent<MeshRenderer>()->SetEnabled(false);
    // SetEnabled acts on the returned recorder, so here the renderer stays on and only the
    // listener is off, the reverse of the line before.
    makeObject("BehaviourOff", 0, true)->SetEnabled(false);
    WillRenderRecorder* inactive = makeObject("Inactive", 0, true);
    inactive->gameObject()->SetActive(false);
    makeObject("OnLayerFive", 5, true);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Bit 5 is cleared first and later is the only one set, so the same scene gives opposite
    // results. The two objects on layer 5 are then named in the order they were created.
    camera->SetCullingMask(~(1 << 5));
    WillRenderRecorder::seen.clear();
    camera->Render();
    EXPECT_EQ(WillRenderRecorder::seen, "Drawn ");

    camera->SetCullingMask(1 << 5);
    WillRenderRecorder::seen.clear();
    camera->Render();
    EXPECT_EQ(WillRenderRecorder::seen, "OtherLayer OnLayerFive ");
}

TEST_F(CameraTest, AnObjectMayRenderAnotherCameraBeforeItIsDrawn) {
    GameObject* surface = GameObject::Create("Surface");
    surface->AddComponent<MeshRenderer>();
    auto* recorder = surface->AddComponent<WillRenderRecorder>();
    GameObject* figure = GameObject::Create("Figure");
    figure->SetLayer(3);
    figure->AddComponent<MeshRenderer>();
    figure->AddComponent<WillRenderRecorder>();
    auto* main = GameObject::Create("Main")->AddComponent<Camera>();
    main->SetCullingMask(1 << 0);
    auto* second = GameObject::Create("Second")->AddComponent<Camera>();
    // The masks must not overlap. If this camera also saw layer 0, its render would call Surface's
    // recorder, which would render it again without end.
    second->SetCullingMask(1 << 3);
    recorder->during = [second] { second->Render(); };
    WillRenderRecorder::seen.clear();
    main->Render();
    EXPECT_EQ(WillRenderRecorder::seen, "Surface Figure ");
}

}  // namespace
}  // namespace Engine
