#include "engine/rendering/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/rendering/Screen.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class CameraTest : public NimboTest::EngineTest {};

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledTaggedOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("Untagged")->AddComponent<Camera>();
    GameObject* object = GameObject::Create("Main");
    object->SetTag(Camera::kMainCameraTag);
    auto* camera = object->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, WorldScreenAndRayRoundTrip) {
    Screen::SetResolution(1280, 720);
    GameObject* object = GameObject::Create("Camera");
    object->transform()->SetPosition({1, 2, 3});
    object->transform()->SetEulerAngles({10, 30, 0});
    auto* camera = object->AddComponent<Camera>();
    glm::vec3 centre =
        camera->WorldToScreenPoint(object->transform()->position() + object->transform()->forward() * 5.0f);
    EXPECT_NEAR(centre.x, 640, 1e-2f);
    EXPECT_NEAR(centre.y, 360, 1e-2f);
    EXPECT_NEAR(centre.z, 5, 1e-4f);
    for (glm::vec3 world : {glm::vec3(2, 3, 9), glm::vec3(-1, 0, 12), glm::vec3(4, 1, 6)}) {
        glm::vec3 screen = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(glm::length(camera->ScreenToWorldPoint(screen) - world), 0, 1e-3f);
        Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
        glm::vec3 along = glm::normalize(world - ray.origin);
        EXPECT_NEAR(glm::dot(along, ray.direction), 1, 1e-5f);
        glm::vec3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_NEAR(viewport.x, screen.x / 1280, 1e-5f);
    }
    // The top edge of the view is half the field of view up.
    glm::vec3 top = camera->ScreenToWorldPoint({640, 720, 1});
    glm::vec3 local = glm::inverse(object->transform()->rotation()) * (top - object->transform()->position());
    EXPECT_NEAR(local.y, std::tan(glm::radians(30.0f)), 1e-5f);
}

}  // namespace
}  // namespace Engine
