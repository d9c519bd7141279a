/*
 * Builds and clears the scene that the pointer tests share, and gives them helpers to act on it
 * and read it back. SetUp first resets the state that outlives a test, then creates the camera,
 * canvas root and laser, and last listens to the view events. A test sets up its control, calls
 * Activate, feeds gestures or events, and then checks the renderers and the recorded event texts.
 */
#include "ui/support/LaserScene.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/touch/GestureSource.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/settings/HVScreenManager.h"
#include "ui/settings/RaySettingMgr.h"
#include "ui/threedof/ThreeDofHelper.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {

using namespace Engine;
using VadevFramework::ViewEventID;

void LaserScene::SetUp() {
    EngineTest::SetUp();
    PlayerPrefs::DeleteAll();
    VadevFramework::EventSystemManager::Instance().OnCacheReset();
    Platform::GestureSource::Reset();
    VadevFramework::RaySettingMgr::Instance().Forget();
    VadevFramework::HVScreenManager::Instance().Forget();
    calls = RecordingShellCalls::Install();
    // Must follow the DeleteAll above, so that it reads an empty store and not the values of an
    // earlier test.
    VadevFramework::ThreeDofManager::Instance().ReadPreferences();
    VadevFramework::SwitchModeLogic::Instance().ChangeMode(VadevFramework::SwitchModeLogic::EMode::Window);
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(Camera::kMainCameraTag);
    camera = eye->AddComponent<Camera>();
    canvasRoot = GameObject::Create("CanvasRoot");
    canvasRoot->SetTag("CanvasRoot");
    canvasRoot->transform()->SetPosition({0, 0, 10});
    laserObject = GameObject::Create("LaserBeam");
    // Stays inactive while its children and LaserBeam are added, so the beam wakes only in
    // Activate, when the test has given it its control.
    laserObject->SetActive(false);
    laserObject->transform()->SetPosition(laserAt);
    // Both children take their names from LaserBeam's constants, which BeamShown and ReticleShown
    // use to find them.
    GameObject* dot = GameObject::Create(VadevFramework::LaserBeam::kDotName);
    dot->transform()->SetParent(laserObject->transform(), false);
    dot->AddComponent<MeshRenderer>();
    GameObject* line = GameObject::Create(VadevFramework::LaserBeam::kBeamName);
    line->transform()->SetParent(laserObject->transform(), false);
    line->AddComponent<LineRenderer>();
    laser = laserObject->AddComponent<VadevFramework::LaserBeam>();
    // Only the events listed here are recorded; a test that needs another one has to add it.
    for (ViewEventID id : {ViewEventID::OnReachCeiling, ViewEventID::OnLeaveCeiling, ViewEventID::OnReachFloor,
                           ViewEventID::OnLeaveFloor, ViewEventID::OnSpaceMode, ViewEventID::OnFollowCamera,
                           ViewEventID::CanvasRootResetPos, ViewEventID::ThreeDofResetPos, ViewEventID::JoyClick})
        m_Helper.Register(id, VadevFramework::OnEvent::Bind<&LaserScene::OnEvent>(this));
}

void LaserScene::TearDown() {
    // The handlers are bound to this fixture, so they come off the bus before anything else is
    // taken down.
    m_Helper.UnRegisterAll();
    EngineTest::TearDown();
    VadevFramework::ShellCallsHolder::Install(nullptr);
    Platform::GestureSource::Reset();
    VadevFramework::EventSystemManager::Instance().OnCacheReset();
    VadevFramework::ThreeDofHelper::Forget();
    PlayerPrefs::DeleteAll();
}

void LaserScene::Activate() {
    // Set again because a test may change laserAt after SetUp has placed the object.
    laserObject->transform()->SetPosition(laserAt);
    laserObject->SetActive(true);
}

void LaserScene::DriveFromCamera() {
    // The camera object is switched off while the control is added, so LaserCtrl wakes with its
    // beam and offset already set.
    camera->gameObject()->SetActive(false);
    auto* ctrl = camera->gameObject()->AddComponent<VadevFramework::LaserCtrl>();
    ctrl->SetLaserBeam(laserObject->transform());
    ctrl->SetOriOffset({0, 0, 0});
    camera->gameObject()->SetActive(true);
}

bool LaserScene::BeamShown() const {
    // Reads the renderer's own enabled flag, so the answer does not depend on whether the laser
    // object is active.
    return laserObject->transform()
        ->Find(VadevFramework::LaserBeam::kBeamName)
        ->gameObject()
        ->GetComponent<LineRenderer>()
        ->enabled();
}

bool LaserScene::ReticleShown() const {
    return laserObject->transform()
        ->Find(VadevFramework::LaserBeam::kDotName)
        ->gameObject()
        ->GetComponent<MeshRenderer>()
        ->enabled();
}

void LaserScene::Gesture(int fingers, int kind, float dx, float dy) {
    // The kind is cast without a check, so it must be a value of GestureKind. The gesture carries
    // no swipe direction, and dx and dy go in the last field.
    Platform::GestureSource::Feed(
        {fingers, static_cast<Platform::GestureKind>(kind), Platform::SwipeDirection::None, {0, 0}, {dx, dy}});
    RunFrames(1);
}

void LaserScene::Send(int id, const ObjectArray& param) {
    VadevFramework::EventSystemManager::Instance().Send(id, param);
}

void LaserScene::OnEvent(int key, const ObjectArray& param) {
    std::string text = EnumToString(static_cast<ViewEventID>(key));
    // Only the first parameter is written: a parameter that prints as 3 gives "Name(3)", and an
    // event without parameters gives just its name.
    if (!param.empty()) text += "(" + param[0].ToString() + ")";
    m_Events.push_back(text);
}

std::vector<std::string> LaserScene::TakeEvents() {
    std::vector<std::string> taken;
    // The swap empties the member, so each call returns only the events since the last one.
    taken.swap(m_Events);
    return taken;
}

}  // namespace NimboTest
