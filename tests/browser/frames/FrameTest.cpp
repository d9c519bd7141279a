#include "browser/frames/FrameTest.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/canvas/RectTransform.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/rendering/LineRenderer.h"
#include "engine/rendering/Renderer.h"
#include "framework/core/Container.h"
#include "framework/events/ids/EngineEventID.h"
#include "platform/touch/GestureSource.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {
namespace {

// A hosted view of the frame that only records what it is told.
template <int Id>
class StandInView : public VadevFramework::IView {
public:
    std::shared_ptr<VadevFramework::IPresenter> Presenter() const override { return nullptr; }
    void SetPresenter(std::shared_ptr<VadevFramework::IPresenter>) override {}
    Engine::Transform* ParentNode() const override { return m_Parent; }
    void SetParentNode(Engine::Transform* node) override { m_Parent = node; }
    bool Active() const override { return m_Active; }
    void SetActive(bool active) override { m_Active = active; }
    void Create(VadevFramework::Action callback) override { Done("Create", callback); }
    void Preload(VadevFramework::Action callback, bool) override { Done("Preload", callback); }
    void Show(VadevFramework::Action callback) override {
        m_Active = true;
        Done("Show", callback);
    }
    void Hide(VadevFramework::Action callback) override {
        m_Active = false;
        Done("Hide", callback);
    }
    void Focus() override {}
    void UnFocus() override {}
    void Destroy() override { Done("Destroy", {}); }

private:
    static void Done(const char* call, const VadevFramework::Action& callback) {
        FrameTest::subViewCalls.push_back(std::to_string(Id) + " " + call);
        // `Destroy` hands over an empty callback, which this check skips.
        if (callback) callback();
    }

    Engine::Transform* m_Parent = nullptr;
    bool m_Active = false;
};

}  // namespace

void FrameTest::SetUp() {
    BrowserTest::SetUp();
    // Cleared before `ReadPreferences`, so the manager reads empty storage and not what an earlier
    // test saved.
    Engine::PlayerPrefs::DeleteAll();
    Platform::GestureSource::Reset();
    VadevFramework::ThreeDofManager::Instance().ReadPreferences();
    SetModes(false, false);
    subViewCalls.clear();
    laserObject = Engine::GameObject::Create("LaserBeam");
    // Inactive until the dot, the line and the `LaserBeam` component are in place, so the object
    // is never active half built.
    laserObject->SetActive(false);
    Engine::GameObject* dot = Engine::GameObject::Create(VadevFramework::LaserBeam::kDotName);
    dot->transform()->SetParent(laserObject->transform(), false);
    dot->AddComponent<Engine::MeshRenderer>();
    Engine::GameObject* line = Engine::GameObject::Create(VadevFramework::LaserBeam::kBeamName);
    line->transform()->SetParent(laserObject->transform(), false);
    line->AddComponent<Engine::LineRenderer>();
    laser = laserObject->AddComponent<VadevFramework::LaserBeam>();
    laserObject->SetActive(true);
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    // Likewise switched on only once the tag, the beam and the offset are set.
    eye->SetActive(false);
    eye->SetTag(Engine::Camera::kMainCameraTag);
    camera = eye->AddComponent<Engine::Camera>();
    laserCtrl = eye->AddComponent<VadevFramework::LaserCtrl>();
    laserCtrl->SetLaserBeam(laserObject->transform());
    laserCtrl->SetOriOffset({0, 0, 0});
    eye->SetActive(true);
    windowUI = Engine::GameObject::Create<Engine::RectTransform>("WindowUI");
    windowUI->SetTag("WindowUI");
    windowUI->transform()->SetPosition({0, 0, 10});
    // One canvas unit becomes 0.01 world units here, so a lift of 814 units comes to 8.14.
    // Expected positions in the tests depend on this scale.
    windowUI->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    // The template argument must equal the registered id, since it is what the log prints.
    VadevFramework::Container::Regist<VadevFramework::IView, StandInView<18>>(18);
    VadevFramework::Container::Regist<VadevFramework::IView, StandInView<14>>(14);
    VadevFramework::Container::Regist<VadevFramework::IView, StandInView<22>>(22);
    VadevFramework::TouchEventController::Instance();
    RunFrames(1);
}

void FrameTest::TearDown() {
    // A test may destroy a frame that is still in this list; `Created()` keeps it from being
    // destroyed again.
    for (const auto& frame : frames)
        if (frame->Created()) frame->Destroy();
    frames.clear();
    SetModes(false, false);
    BrowserTest::TearDown();
    Platform::GestureSource::Reset();
    Engine::PlayerPrefs::DeleteAll();
}

void FrameTest::EnterBaseView() {
    VadevFramework::Container::Regist<VadevFramework::IView, StandInView<45>>(45);
    VadevFramework::UIManager::Instance().Enter(45, VadevFramework::EnterOptions::PushStack);
}

std::shared_ptr<Nimbo::SubWebGroupView> FrameTest::AddFrame() {
    auto frame = std::dynamic_pointer_cast<Nimbo::SubWebGroupView>(
        VadevFramework::Container::Resolve<VadevFramework::ViewGroup>(47));
    // Stored before `Create`, so `TearDown` reaches the frame even if the test stops early.
    frames.push_back(frame);
    List()->CreateNewWebModel(std::nullopt);
    // Selected before the frame is created: tests count on the newest frame's model being the
    // current one.
    List()->SelectAsFirst(List()->WebModelList().back());
    frame->Create({});
    frame->Show({});
    return frame;
}

Nimbo::SubWebGroupPresenter& FrameTest::PresenterOf(const Nimbo::SubWebGroupView& frame) {
    // The reference owns nothing and holds only as long as the presenter lives. A presenter of
    // another type throws `std::bad_cast`.
    return dynamic_cast<Nimbo::SubWebGroupPresenter&>(*frame.Presenter());
}

void FrameTest::SetModes(bool threeDof, bool ray) {
    auto& modes = VadevFramework::ThreeDofManager::Instance();
    modes.SetIsThreeDofRayEnable(ray);
    modes.SetIsThreeDofEnable(threeDof);
    modes.SetIsSpaceRayEnable(threeDof && ray);
}

void FrameTest::Gesture(int fingers, int kind, float dx, float dy) {
    // Fed before the frame runs, so that frame can pick it up. With two fingers down and dy 50, a
    // following frame at distance 120 goes to 170.
    Platform::GestureSource::Feed(
        {fingers, static_cast<Platform::GestureKind>(kind), Platform::SwipeDirection::None, {0, 0}, {dx, dy}});
    RunFrames(1);
    LateUpdate();
}

void FrameTest::LateUpdate() {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::ON_LATEUPDATE);
}

void FrameTest::PointAt(glm::vec3 point) {
    // The point must differ from the laser's position, as a zero vector has no direction to
    // normalize.
    const glm::vec3 d = glm::normalize(point - laserObject->transform()->position());
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    // Negated because a positive pitch turns the ray down. From the origin, (0, 1, 1) gives d.y of
    // about 0.707 and so pitch -45, yaw 0; (1, 0, 1) gives yaw 45, pitch 0.
    const float pitch = glm::degrees(-std::asin(d.y));
    laserObject->transform()->SetEulerAngles({pitch, yaw, 0});
}

std::vector<std::string> FrameTest::Take(std::vector<std::string>& lines) {
    std::vector<std::string> taken;
    // The swap leaves the caller's list empty, so each call returns only the lines added since the
    // last one.
    taken.swap(lines);
    return taken;
}

}  // namespace NimboTest
