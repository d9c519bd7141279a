/*
 * Builds the scene the pointer tests share and carries out the few moves they make in it: aim,
 * press, release, and ask what is hit. SetUp runs the base fixture first, then creates the camera,
 * canvases, collider, event system and ray pointer. The recorders write into one shared log, so
 * its order is the order in which events arrived across objects. Aiming changes nothing by itself
 * until a frame runs and the input module looks again, while Press and Release run that frame
 * themselves.
 */
#include "PointerScene.h"

#include <cmath>

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/events/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Camera.h"
#include "ui/input/MonoForwardRay.h"
#include "ui/input/OrrinInputKeyHandler.h"
#include "ui/input/SuperGraphicRaycaster.h"
#include "ui/input/SuperInputModule.h"
#include "ui/input/SuperPhysicsRaycaster.h"

namespace VadevFramework {

using namespace Engine;

Canvas* PointerScene::MakeCanvas(const char* name, float z) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta({1000, 1000});
    rect->SetPosition({0, 0, z});
    // The scale turns canvas units into world units: a width of 1000 becomes 10, and an element at
    // x -200 lies at world x -2.
    rect->SetLocalScale(glm::vec3(0.01f));
    auto* canvas = object->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    object->AddComponent<SuperGraphicRaycaster>();
    return canvas;
}

GameObject* PointerScene::MakeElement(const char* name, GameObject* parent, glm::vec2 size, glm::vec2 at) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    // With false the local values are kept, so the element takes on the canvas's scale and place.
    object->transform()->SetParent(parent->transform(), false);
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    object->AddComponent<Image>();
    object->AddComponent<EventRecorder>()->log = &log;
    return object;
}

GameObject* PointerScene::MakePlain(glm::vec2 at) {
    GameObject* object = GameObject::Create<RectTransform>("Plain");
    object->transform()->SetParent(nearCanvas->transform(), false);
    static_cast<RectTransform*>(object->transform())->SetAnchoredPosition(at);
    // With no EventRecorder here, the image can be hit but leaves no line in the log.
    object->AddComponent<Image>();
    return object;
}

void PointerScene::SetUp() {
    EngineTest::SetUp();
    // The drag switch is static and outlives the scene, so it is set both here and in TearDown; a
    // test that turns drag off cannot affect the next one.
    SuperInputModule::SetEnabledDrag(true);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    camera = cameraObject->AddComponent<Camera>();
    cameraObject->AddComponent<SuperPhysicsRaycaster>();

    nearCanvas = MakeCanvas("Near", 10);
    panel = MakeElement("Panel", nearCanvas->gameObject(), {1000, 1000}, {0, 0});
    button = MakeElement("Button", nearCanvas->gameObject(), {200, 100}, {-200, 0});
    button->AddComponent<Button>();
    farCanvas = MakeCanvas("Far", 20);
    back = MakeElement("Back", farCanvas->gameObject(), {1000, 1000}, {0, 0});

    GameObject* boxObject = GameObject::Create("Box");
    boxObject->transform()->SetPosition({3, 0, 5});
    box = boxObject->AddComponent<BoxCollider>();
    boxObject->AddComponent<EventRecorder>()->log = &log;

    GameObject* systemObject = GameObject::Create("EventSystem");
    eventSystem = systemObject->AddComponent<EventSystem>();
    module = systemObject->AddComponent<SuperInputModule>();
    GameObject::Create(OrrinInputKeyHandler::kObjectName)->AddComponent<OrrinInputKeyHandler>();
    pointer = GameObject::Create("Pointer")->AddComponent<MonoForwardRay>();
}

void PointerScene::TearDown() {
    SuperInputModule::SetEnabledDrag(true);
    EngineTest::TearDown();
}

void PointerScene::AimAt(glm::vec3 target) {
    // The pitch is negated because a positive turn about x looks down. For the target (-2, 0, 10)
    // seen from the origin, the pitch is 0 and the yaw atan2(-2, 10), about -11.3 degrees. The
    // target must differ from the pointer's position, or there is no direction to normalize.
    glm::vec3 d = glm::normalize(target - pointer->transform()->position());
    pointer->transform()->SetEulerAngles({glm::degrees(std::asin(-d.y)), glm::degrees(std::atan2(d.x, d.z)), 0});
}

void PointerScene::Press() {
    Input::SetMouseButton(0, true);
    RunFrames(1);
}

void PointerScene::Release() {
    Input::SetMouseButton(0, false);
    RunFrames(1);
}

GameObject* PointerScene::CurrentHit() const {
    // Null means either that the module has no event record or that the record's raycast holds no
    // object.
    PointerEventData* record = module->pointerEventData();
    return record ? record->pointerCurrentRaycast.gameObject.Get() : nullptr;
}

}  // namespace VadevFramework
