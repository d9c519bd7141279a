/*
 * Assembles the start scene in code, object by object, and hands nothing back: later code finds
 * the objects by name, tag or component. The laser comes first because the camera's LaserCtrl is
 * given its transform, and the canvas root is placed before the canvases are hung under it. The
 * laser, the camera and the curved canvas are kept inactive while their components are added and
 * set up, and are activated once complete.
 */
#include "StartScene.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/events/EventSystem.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/MeshFilter.h"
#include "engine/rendering/Renderer.h"
#include "ui/curved/SuperCurvedController.h"
#include "ui/curved/SuperCurvedGraphicRaycaster.h"
#include "ui/input/LaserBeam.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/SuperGraphicRaycaster.h"
#include "ui/input/SuperInputModule.h"
#include "ui/threedof/RayRotate.h"
#include "ui/threedof/ThreeDofResetRoot.h"
#include "ui/threedof/ThreeDofRotate.h"

namespace NimboHost {
namespace {

using namespace Engine;

constexpr float kCanvasDistance = 10;
// World units per canvas unit: a canvas of 1920 x 1080 becomes 19.2 x 10.8 world units.
constexpr float kCanvasScale = 0.01f;
constexpr float kWindowAngle = 60;

// Makes a world-space canvas under the given root, placed relative to it. The caller adds the
// raycaster, since the flat and the curved canvas need different ones.
GameObject* MakeCanvas(const char* name, Transform* root) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    object->transform()->SetParent(root, false);
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<RectTransform*>(object->transform());
    rect->SetSizeDelta({1920, 1080});
    rect->SetLocalScale(glm::vec3(kCanvasScale));
    object->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
    return object;
}

// Builds the pointer with its dot and beam as children, named by LaserBeam's own constants so that
// both sides agree on the names. The laser is activated last, so its components never become
// active without the two children and their renderers in place.
GameObject* MakeLaser() {
    GameObject* laser = GameObject::Create("LaserBeam");
    laser->SetActive(false);
    GameObject* dot = GameObject::Create(VadevFramework::LaserBeam::kDotName);
    dot->transform()->SetParent(laser->transform(), false);
    dot->AddComponent<MeshFilter>();
    dot->AddComponent<MeshRenderer>();
    GameObject* beam = GameObject::Create(VadevFramework::LaserBeam::kBeamName);
    beam->transform()->SetParent(laser->transform(), false);
    beam->AddComponent<LineRenderer>();
    laser->AddComponent<VadevFramework::LaserBeam>();
    laser->AddComponent<VadevFramework::RayRotate>();
    // Added but switched off, which leaves RayRotate as the only enabled one of the two rotation
    // controls at the start.
    laser->AddComponent<VadevFramework::ThreeDofRotate>()->SetEnabled(false);
    laser->SetActive(true);
    return laser;
}

}  // namespace

void StartScene::Build() {
    GameObject* laser = MakeLaser();

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetActive(false);
    eye->SetTag(Camera::kMainCameraTag);
    eye->AddComponent<Camera>()->SetFieldOfView(60);
    eye->AddComponent<VadevFramework::LaserCtrl>()->SetLaserBeam(laser->transform());
    eye->SetActive(true);

    GameObject* root = GameObject::Create("CanvasRoot");
    root->SetTag("CanvasRoot");
    root->transform()->SetPosition({0, 0, kCanvasDistance});
    root->AddComponent<VadevFramework::ThreeDofResetRoot>();
    MakeCanvas("Canvas", root->transform())->AddComponent<VadevFramework::SuperGraphicRaycaster>();
    GameObject* windows = MakeCanvas("WindowUI", root->transform());
    windows->SetTag("WindowUI");
    // Inactive until the bend angle is set and the raycaster added, so the curved canvas does not
    // become active with a different angle.
    windows->SetActive(false);
    windows->AddComponent<VadevFramework::SuperCurvedController>()->SetAngle(kWindowAngle);
    windows->AddComponent<VadevFramework::SuperCurvedGraphicRaycaster>();
    windows->SetActive(true);

    // The screenshot's white flash: a screen-space layer, clear until a capture
    // (made after the views' "Canvas", which is found by name first).
    GameObject* flash = GameObject::Create<RectTransform>("Canvas");
    flash->transform()->SetParent(eye->transform(), false);
    flash->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);
    // The image below is opaque white and covers the view as soon as this alpha rises; only the
    // group's alpha of 0 keeps it invisible.
    flash->AddComponent<CanvasGroup>()->SetAlpha(0);
    flash->AddComponent<Image>()->SetColor(Color::white());

    // The screen-space UI root: the capture overlays (countdowns, the recording panel).
    GameObject* screen = GameObject::Create<RectTransform>("ScreenUI");
    screen->SetTag("ScreenUI");
    // Unlike the world-space canvases this one gets no scale, because a screen-space overlay is
    // not laid out in world units.
    static_cast<RectTransform*>(screen->transform())->SetSizeDelta({1920, 1080});
    screen->AddComponent<Canvas>()->SetRenderMode(RenderMode::ScreenSpaceOverlay);

    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    events->AddComponent<VadevFramework::SuperInputModule>();
}

}  // namespace NimboHost
