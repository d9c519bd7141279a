/*
 * Runs one web window frame: it puts up the sub views, shows or hides them on events that name its
 * window, and lets the user drag the frame along the laser ray. A drag sets m_IsMove and
 * m_Distance, then registers the touch handlers and the late update that keeps the frame on the
 * ray; EndMove undoes all of it. Two input modes share this path, told apart by FrameSpaceRay. The
 * window's model is bound in OnShowCompleted, and until then events that name a window are
 * ignored.
 */
#include "browser/frames/SubWebGroupPresenter.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "browser/frames/SubWebGroupView.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Camera.h"
#include "engine/routines/Routine.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tasks/Task.h"
#include "shell/registry/ViewId.h"
#include "ui/input/LaserBeam.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::EngineEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;
using FrameGesture = Engine::Delegate<void()>;

// Chooses the way of dragging. True: a touch on the move button starts it, one finger pushes or
// pulls, lifting the finger ends it. False: a tap starts it, two fingers push or pull, another tap
// ends it.
bool FrameSpaceRay() { return VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable(); }

// Waits one frame, then runs `then` unless its owner has gone.
Engine::Routine FrameRegisterMove(Engine::LifetimeToken::Watcher life, std::function<void()> then) {
    // Both arguments are taken by value, so the routine owns them across the wait.
    co_yield nullptr;
    if (!life.expired()) then();
}

}  // namespace

// The touch controller is shared and can outlive this presenter, and its handlers are bound to
// `this`, so they must be off before the object goes.
SubWebGroupPresenter::~SubWebGroupPresenter() { DetachGestureHandlers(); }

void SubWebGroupPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) { fields.Field(listModel); }

void SubWebGroupPresenter::OnCreateCompleted() {
    m_View = dynamic_cast<SubWebGroupView*>(m_BaseView);
    // With another kind of view nothing is wired or registered, which is why the handlers set up
    // below may use m_View without a test.
    if (!m_View) return;
    WireControls();
    // These four stay registered from creation to OnDestroy, so a hidden frame still answers them;
    // ThreeDofResetPos is heard only between show and hide.
    m_Listeners.Register(ViewEventID::OpenWebBrowser, OnEvent::Bind<&SubWebGroupPresenter::OpenWebBrowser>(this));
    m_Listeners.Register(ViewEventID::CloseWebBrowser, OnEvent::Bind<&SubWebGroupPresenter::CloseWebBrowser>(this));
    m_Listeners.Register(ViewEventID::OpenFav, OnEvent::Bind<&SubWebGroupPresenter::OpenFav>(this));
    m_Listeners.Register(ViewEventID::OpenNavFav, OnEvent::Bind<&SubWebGroupPresenter::OpenNavFav>(this));
    SetInitView();
}

void SubWebGroupPresenter::WireControls() {
    // The controls go with the frame's root object; the presenter may go first.
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    // Wraps a call so that it runs only while the presenter lives. The call gets the presenter as
    // its argument, so the lambdas below capture at most the corner.
    auto guarded = [this, life](auto call) {
        return [this, life, call] {
            if (!life.expired()) call(*this);
        };
    };
    for (ScaleType type : {ScaleType::RightUp, ScaleType::LeftUp, ScaleType::RightBottom, ScaleType::LeftBottom}) {
        if (VadevFramework::UIOnHoverTap* corner = m_View->Corner(type)) {
            corner->m_TapEvent = guarded([type](SubWebGroupPresenter& p) { p.OnWebScale(type); });
            corner->SetTouchStartEvent(guarded([type](SubWebGroupPresenter& p) { p.OnWebScaleTouchStart(type); }));
        }
        if (VadevFramework::UIOnHoverEvent* hover = m_View->CornerEvent(type))
            hover->SetAction(guarded([type](SubWebGroupPresenter& p) { p.OnHover(true, type); }),
                             guarded([](SubWebGroupPresenter& p) { p.OnHover(false, ScaleType::None); }));
    }
    if (VadevFramework::UIOnHoverTap* add = m_View->AddBtn())
        add->m_TapEvent = guarded([](SubWebGroupPresenter& p) { p.AddBtnClick(); });
    // Both the tap and the touch start are bound whatever the mode is; each handler tests the mode
    // itself, so just one of them starts a move and the mode may change without rewiring.
    if (VadevFramework::UIOnHoverTap* move = m_View->MoveBtn()) {
        move->m_TapEvent = guarded([](SubWebGroupPresenter& p) { p.MoveBtnClick(); });
        move->SetTouchStartEvent(guarded([](SubWebGroupPresenter& p) { p.MoveBtnTouchStart(); }));
    }
    if (VadevFramework::UIOnHoverTap* close = m_View->CloseBtn())
        close->m_TapEvent = guarded([](SubWebGroupPresenter& p) { p.CloseBtnClick(); });
    if (VadevFramework::UIOnHoverEvent* centre = m_View->OnHoverEvent())
        centre->SetAction(guarded([](SubWebGroupPresenter& p) { p.OnCenterEnter(); }), {});
}

void SubWebGroupPresenter::SetInitView() {
    // In 3DoF mode a new frame hangs on the ray at once until the user sets it down; otherwise it
    // gets a fixed place in front of the camera.
    if (VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable()) {
        m_View->SetShowHideEnable(true);
        OnCreateFollow();
        return;
    }
    m_View->SetShowHideEnable(false);
    PlaceFixed();
    m_View->SetDefaultScale();
}

void SubWebGroupPresenter::PlaceFixed() {
    m_Distance = kFixedDistance;
    Engine::Camera* camera = Engine::Camera::main();
    // Without a main camera the frame is placed as if seen from the origin along +z.
    const glm::vec3 p = camera ? camera->transform()->position() : glm::vec3(0.0f);
    const glm::vec3 f = camera ? camera->transform()->forward() : glm::vec3(0, 0, 1);
    // Only x and z follow the camera; the height is a constant. A camera at (1, 5, 2) looking
    // along (0, 0, 1) puts the frame at x = 1, z = 2 + kFixedDistance and y = kFixedHeight,
    // whatever the camera's own height.
    m_View->SetMovePos(p.x + f.x * kFixedDistance, kFixedHeight, p.z + f.z * kFixedDistance);
}

void SubWebGroupPresenter::OnCreateFollow() {
    // Must be set before the first late update, since SetSubViewPos leaves the frame alone without
    // it. It also keeps the move button from starting a second move.
    m_IsMove = true;
    m_Distance = kNewFrameDistance;
    // The gesture handlers wait one frame while following starts now. Registered at once, they
    // could take a tap still being handled as the one that sets the frame down.
    VadevFramework::Task::CreateTask(FrameRegisterMove(m_Life.Watch(), [this] { RegisterFingerEvent(); }), true);
    RegisterViewFollow();
    ShowMoveTip();
}

void SubWebGroupPresenter::OnShowStart() {
    m_Listeners.Register(ViewEventID::ThreeDofResetPos, OnEvent::Bind<&SubWebGroupPresenter::ThreeDofResetPos>(this));
}

void SubWebGroupPresenter::OnShowCompleted() {
    if (!m_View || !listModel || listModel->WebModelList().empty()) return;
    // The frame takes the last model of the list as its own, so its window must be the newest one
    // when the show completes. With an empty list m_Model stays null and NamesMyWindow refuses
    // each event.
    m_Model = listModel->WebModelList().back();
    m_View->SetID(m_Model->ID());
    // The navigation bar and the favourites page are put up here; the web page and the favourites
    // panel are made when first opened.
    browserNavView = ResolveSubView(static_cast<int>(ViewId::BrowserNavView));
    m_View->AddAndShowSubView(browserNavView, {});
    browserFavoritesView = ResolveSubView(static_cast<int>(ViewId::BrowserFavoritesView));
    m_View->AddAndShowSubView(browserFavoritesView, {});
}

std::shared_ptr<VadevFramework::IView> SubWebGroupPresenter::ResolveSubView(int viewId) {
    return VadevFramework::Container::Resolve<VadevFramework::IView>(viewId);
}

void SubWebGroupPresenter::OnHideStart() {
    // A frame can be hidden in the middle of a gesture. Ending it here turns edge detection and
    // the laser ray back on, which are shared with the rest of the program.
    CancleScale();
    UnRegisterFingerEvent();
    UnRegisterViewFollow();
    m_Listeners.UnRegister(ViewEventID::ThreeDofResetPos, OnEvent::Bind<&SubWebGroupPresenter::ThreeDofResetPos>(this));
}

void SubWebGroupPresenter::OnDestroy() {
    m_Listeners.UnRegister(ViewEventID::OpenWebBrowser, OnEvent::Bind<&SubWebGroupPresenter::OpenWebBrowser>(this));
    m_Listeners.UnRegister(ViewEventID::CloseWebBrowser, OnEvent::Bind<&SubWebGroupPresenter::CloseWebBrowser>(this));
    m_Listeners.UnRegister(ViewEventID::OpenFav, OnEvent::Bind<&SubWebGroupPresenter::OpenFav>(this));
    m_Listeners.UnRegister(ViewEventID::OpenNavFav, OnEvent::Bind<&SubWebGroupPresenter::OpenNavFav>(this));
    // Normally gone when a move ends or the frame hides; removed here as well so that no late
    // update reaches a destroyed frame.
    m_Listeners.UnRegister(EngineEventID::ON_LATEUPDATE, OnEvent::Bind<&SubWebGroupPresenter::OnLaterUpdate>(this));
    DetachGestureHandlers();
    m_IsMove = false;
    m_IsScalc = false;
}

// True when the event has at least `needed` arguments and the first is the ID of this frame's
// window. Each frame hears the events of all windows, so each handler asks this first. The size is
// tested before param[0] is read, and a first argument that is no string counts as no match.
bool SubWebGroupPresenter::NamesMyWindow(const Engine::ObjectArray& param, std::size_t needed) const {
    if (param.size() < needed || !m_Model) return false;
    const std::string* id = param[0].As<std::string>();
    return id && *id == m_Model->ID();
}

void SubWebGroupPresenter::OpenWebBrowser(int, const Engine::ObjectArray& param) {
    if (!NamesMyWindow(param, 1)) return;
    if (browserFavoritesView) browserFavoritesView->Hide({});
    // The page is made at the first opening and only hidden by CloseWebBrowser, so later openings
    // show the same view again.
    if (webBrowserView) {
        webBrowserView->Show({});
    } else {
        webBrowserView = ResolveSubView(static_cast<int>(ViewId::WebBrowserView));
        m_View->AddAndShowSubView(webBrowserView, {});
    }
    // Sent last, after the favourites were told to hide and the page to show.
    EventSystemManager::Instance().Send(ViewEventID::OnOpenWeb);
}

void SubWebGroupPresenter::CloseWebBrowser(int, const Engine::ObjectArray& param) {
    if (!NamesMyWindow(param, 1)) return;
    if (webBrowserView) webBrowserView->Hide({});
    if (browserFavoritesView) browserFavoritesView->Show({});
}

void SubWebGroupPresenter::OpenNavFav(int, const Engine::ObjectArray& param) {
    if (!NamesMyWindow(param, 2)) return;
    // The second argument is the flag, as in {ID, false} from FavouriteActions::CloseNavFav.
    // Without a readable flag nothing changes.
    const std::optional<bool> show = VadevFramework::EventFlag(param, "SubWebGroupPresenter.OpenNavFav", 1);
    if (!show) return;
    if (!*show) {
        // Hiding a panel that was never opened does nothing and does not create it.
        if (browserNavFavView) browserNavFavView->Hide({});
    } else if (browserNavFavView) {
        browserNavFavView->Show({});
    } else {
        browserNavFavView = ResolveSubView(static_cast<int>(ViewId::BrowserNavFavView));
        m_View->AddAndShowSubView(browserNavFavView, {});
    }
}

void SubWebGroupPresenter::OpenFav(int, const Engine::ObjectArray& param) {
    // The favourites page is not made here: before OnShowCompleted has put it up, the event is
    // dropped.
    if (!NamesMyWindow(param, 2) || !browserFavoritesView) return;
    const std::optional<bool> show = VadevFramework::EventFlag(param, "SubWebGroupPresenter.OpenFav", 1);
    if (!show) return;
    if (*show)
        browserFavoritesView->Show({});
    else
        browserFavoritesView->Hide({});
}

void SubWebGroupPresenter::ThreeDofResetPos(int, const Engine::ObjectArray&) {
    if (m_View) m_View->SetLookAt();
}

void SubWebGroupPresenter::OnLaterUpdate(int, const Engine::ObjectArray&) {
    // The frame moves first because the beam's length is measured to the move button, which
    // travels with it; the other way round the beam would lag by one update.
    SetSubViewPos();
    auto& laser = VadevFramework::SwitchModeLogic::Instance();
    if (VadevFramework::LaserBeam* beam = laser.LaserBeam(); beam && m_View && m_View->MoveBtn())
        beam->SetDistance(glm::distance(laser.LaserOriPos(), m_View->MoveBtn()->transform()->position()));
    SetSubViewScale();
}

void SubWebGroupPresenter::MoveBtnClick() {
    // With the space ray on, MoveBtnTouchStart does this job. A tap during a move is ignored here,
    // so the handlers are not registered twice.
    if (FrameSpaceRay() || m_IsMove) return;
    m_IsMove = true;
    // The drag begins at the laser's present distance; the value left from an earlier move would
    // make the frame jump along the ray.
    m_Distance = VadevFramework::SwitchModeLogic::Instance().LaserDistance();
    RegisterFingerEvent();
    RegisterViewFollow();
    ShowMoveTip();
}

void SubWebGroupPresenter::MoveBtnTouchStart() {
    // The counterpart of MoveBtnClick for the space ray: the drag starts when the finger goes down
    // and lasts until it is lifted.
    if (!FrameSpaceRay() || m_IsMove) return;
    m_IsMove = true;
    m_Distance = VadevFramework::SwitchModeLogic::Instance().LaserDistance();
    RegisterFingerEvent();
    RegisterViewFollow();
    ShowMoveTip();
}

VadevFramework::TouchEventController& SubWebGroupPresenter::Touch() {
    // The controller is remembered at first use. The removing methods read only m_Touch, so they
    // do not ask for the instance, and do nothing to it when no handler was ever added.
    if (VadevFramework::TouchEventController* touch = m_Touch.Get()) return *touch;
    VadevFramework::TouchEventController& touch = VadevFramework::TouchEventController::Instance();
    m_Touch = Engine::Ref<VadevFramework::TouchEventController>(&touch);
    return touch;
}

void SubWebGroupPresenter::RegisterFingerEvent() {
    VadevFramework::TouchEventController& touch = Touch();
    touch.OnTouchDown.AddListener(FrameGesture::Bind<&SubWebGroupPresenter::OnTouchDown>(this));
    touch.OnTouchDown2Fingers.AddListener(FrameGesture::Bind<&SubWebGroupPresenter::OnTouchDownTwoFingers>(this));
    // Both ways of ending a move are registered; the handlers test the mode, so only the fitting
    // one acts.
    touch.OnSimpleTap.AddListener(FrameGesture::Bind<&SubWebGroupPresenter::OnMoveSimpleTap>(this));
    touch.OnTouchUp.AddListener(FrameGesture::Bind<&SubWebGroupPresenter::OnMoveTouchUp>(this));
    // Edge detection stays off as long as touches belong to the move; UnRegisterFingerEvent turns
    // it on again, so the two must be paired.
    EventSystemManager::Instance().Send(ViewEventID::OpenEdgeDetection, {false});
}

void SubWebGroupPresenter::UnRegisterFingerEvent() {
    if (VadevFramework::TouchEventController* touch = m_Touch.Get()) {
        touch->OnTouchDown.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnTouchDown>(this));
        touch->OnTouchDown2Fingers.RemoveListener(
            FrameGesture::Bind<&SubWebGroupPresenter::OnTouchDownTwoFingers>(this));
        touch->OnSimpleTap.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnMoveSimpleTap>(this));
        touch->OnTouchUp.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnMoveTouchUp>(this));
    }
    // Sent even when the touch controller is gone or was never used, so edge detection is never
    // left off.
    EventSystemManager::Instance().Send(ViewEventID::OpenEdgeDetection, {true});
}

// Removes the move and the scale handlers together. Unlike UnRegisterFingerEvent it sends no
// event, so the destructor can use it without calling into listeners.
void SubWebGroupPresenter::DetachGestureHandlers() {
    VadevFramework::TouchEventController* touch = m_Touch.Get();
    if (!touch) return;
    touch->OnTouchDown.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnTouchDown>(this));
    touch->OnTouchDown2Fingers.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnTouchDownTwoFingers>(this));
    touch->OnSimpleTap.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnMoveSimpleTap>(this));
    touch->OnTouchUp.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnMoveTouchUp>(this));
    touch->OnSimpleTap.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnScaleSimpleTap>(this));
    touch->OnTouchUp.RemoveListener(FrameGesture::Bind<&SubWebGroupPresenter::OnScaleTouchUp>(this));
}

void SubWebGroupPresenter::SetRayCasting(bool active) {
    auto& laser = VadevFramework::SwitchModeLogic::Instance();
    if (VadevFramework::LaserCtrl* ctrl = laser.LaserCtrl()) ctrl->ActiveRay(active);
    if (VadevFramework::LaserBeam* beam = laser.LaserBeam())
        if (Engine::GameObject* dot = beam->DotObj()) dot->SetActive(active);
}

// Ties the frame to the ray: from now on each late update places it, while the ray and its dot are
// hidden. UnRegisterViewFollow reverses each of these steps, so a step added here needs its
// opposite there.
void SubWebGroupPresenter::RegisterViewFollow() {
    m_View->SetMoveState(true);
    m_Listeners.Register(EngineEventID::ON_LATEUPDATE, OnEvent::Bind<&SubWebGroupPresenter::OnLaterUpdate>(this));
    EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnRayFixedShow, {true});
    SetRayCasting(false);
}

void SubWebGroupPresenter::UnRegisterViewFollow() {
    // The view is tested because hiding also comes here when OnCreateCompleted found no fitting
    // view.
    if (m_View) m_View->SetMoveState(false);
    m_Listeners.UnRegister(EngineEventID::ON_LATEUPDATE, OnEvent::Bind<&SubWebGroupPresenter::OnLaterUpdate>(this));
    EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnRayFixedShow, {false});
    SetRayCasting(true);
}

void SubWebGroupPresenter::ShowMoveTip() {
    if (FrameSpaceRay())
        m_View->Set3DofRayMoveTipState(true);
    else
        m_View->SetTouchPadMoveTipState(true);
}

void SubWebGroupPresenter::OnTouchDown() {
    if (FrameSpaceRay()) SetViewDistance();
}

void SubWebGroupPresenter::OnTouchDownTwoFingers() {
    if (!FrameSpaceRay()) SetViewDistance();
}

void SubWebGroupPresenter::SetViewDistance() {
    const std::optional<Platform::Gesture>& gesture = Touch().CurrentGestureure();
    // No current gesture counts as no movement, which leaves just the limits to apply.
    const float dy = gesture ? gesture->deltaPosition.y : 0.0f;
    // Movements up to the threshold are ignored, so a resting finger does not make the frame
    // creep. An accepted step may pass a limit and is cut back: from kMaxDistance - 0.1, a step of
    // 0.3 gives kMaxDistance + 0.2 and ends at kMaxDistance.
    if (std::abs(dy) > kPushThreshold) m_Distance += dy;
    if (m_Distance > kMaxDistance)
        m_Distance = kMaxDistance;
    else if (m_Distance < kMinDistance)
        m_Distance = kMinDistance;
    // Applies the new distance at once instead of at the next late update.
    SetSubViewPos();
}

void SubWebGroupPresenter::SetSubViewPos() {
    // Late updates come here too, and without a move in progress the frame must stay where it was
    // put.
    if (!m_IsMove || !m_View) return;
    auto& laser = VadevFramework::SwitchModeLogic::Instance();
    // The point on the ray at the kept distance: from (0, 1, 0) along (0, 0, 1) with a distance of
    // 2 it is (0, 1, 2).
    const glm::vec3 at = laser.LaserOriPos() + laser.LaserDir() * m_Distance;
    m_View->SetMovePos(at.x, at.y, at.z);
}

void SubWebGroupPresenter::OnMoveSimpleTap() {
    if (!FrameSpaceRay() && m_IsMove) EndMove();
}

void SubWebGroupPresenter::OnMoveTouchUp() {
    if (FrameSpaceRay() && m_IsMove) EndMove();
}

void SubWebGroupPresenter::EndMove() {
    // Cleared first, so that nothing called below can place the frame on the ray again.
    m_IsMove = false;
    // Both tips are turned off, whichever was shown, so a change of mode during the move leaves
    // none behind.
    m_View->SetTouchPadMoveTipState(false);
    m_View->Set3DofRayMoveTipState(false);
    UnRegisterFingerEvent();
    UnRegisterViewFollow();
}

void SubWebGroupPresenter::OnCenterEnter() {
    // Pointing at the frame asks the list to put its window first. PickFirst is what the favourite
    // actions and Close3Dof take as the current window, so a favourite tapped next opens in this
    // one.
    if (auto list = VadevFramework::Container::Resolve<IWebBrowserListModel>(); list && m_Model)
        list->SelectAsFirst(m_Model);
}

void SubWebGroupPresenter::AddBtnClick() { EventSystemManager::Instance().Send(ViewEventID::AddSubWebGroup); }

// Closes in a fixed order: sub views, model, the event to the group, then the frame itself. The
// loop takes the front sub view until none is left, so it relies on each removal shortening the
// list.
void SubWebGroupPresenter::CloseBtnClick() {
    if (!m_View) return;
    // The group forgets the frame on CloseSubWebGroup; both live until the close is done.
    const std::shared_ptr<SubWebGroupView> frame = m_View->shared_from_this();
    const std::shared_ptr<VadevFramework::IPresenter> self = frame->Presenter();
    while (!frame->SubViews().empty()) frame->RemoveAndHideSubView(frame->SubViews().front(), {});
    // The model leaves the list before CloseSubWebGroup is sent, so listeners that look at the
    // list should no longer find the closed window.
    if (listModel) listModel->RemoveWebModel(m_Model);
    EventSystemManager::Instance().Send(ViewEventID::CloseSubWebGroup, {frame->ID()});
    frame->Hide({});
    frame->Destroy();
}

void SubWebGroupPresenter::Close3Dof() {
    // Calls the tap handlers as if the user had tapped, which ends a scale or move begun by a tap.
    // A move left running would pull the frame off its fixed place at the next late update.
    OnScaleSimpleTap();
    OnMoveSimpleTap();
    if (!m_View) return;
    // Only the frame of the current window stays when 3DoF mode ends; any other closes itself, and
    // so does each frame when there is no list to ask.
    if (!listModel || listModel->PickFirst() != m_Model) {
        CloseBtnClick();
        return;
    }
    // From here the frame gets the same settings as one created outside 3DoF mode in SetInitView.
    m_View->SetShowHideEnable(false);
    m_View->SetDefaultScale();
    PlaceFixed();
}

}  // namespace Nimbo
