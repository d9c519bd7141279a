// The frame's scale gesture by its corner handles: started by a tap (the ray
// steered on the touch pad) or a touch start (the space ray), read from the
// touch pad's drag or from the ray's point on the frame's plane, counted only
// along the grabbed corner's diagonal, and ended by a short tap or by lifting
// the finger.
#include <glm/geometric.hpp>

#include "browser/frames/SubWebGroupPresenter.h"
#include "browser/frames/SubWebGroupView.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/util/MathHelper.h"
#include "ui/input/LaserCtrl.h"
#include "ui/input/SwitchModeLogic.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;
using ScaleGesture = Engine::Delegate<void()>;

// Compared with a squared length, so the limit on the drag itself is 1e-5. It also keeps a zero
// vector away from the normalize in OnScale.
constexpr float kScaleZeroSquared = 1e-10f;  // a drag shorter than this counts as none

bool ScaleSpaceRay() { return VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable(); }

void ScaleLaserDot(bool shown) {
    if (VadevFramework::LaserBeam* beam = VadevFramework::SwitchModeLogic::Instance().LaserBeam())
        if (Engine::GameObject* dot = beam->DotObj()) dot->SetActive(shown);
}

void ScaleRayCasting(bool active) {
    if (VadevFramework::LaserCtrl* ctrl = VadevFramework::SwitchModeLogic::Instance().LaserCtrl())
        ctrl->ActiveRay(active);
    ScaleLaserDot(active);
}

// +1 grows, -1 shrinks, 0 ignores a drag whose direction has no zero component.
int ScaleDirection(ScaleType type, glm::vec2 d) {
    // Zero counts as not positive here, which is why OnScale drops drags along a single axis
    // before it asks. For the direction (-0.6, 0.8) right is false and up is true, so LeftUp gives
    // 1, RightBottom gives -1 and the other two corners give 0.
    const bool right = d.x > 0;
    const bool up = d.y > 0;
    switch (type) {
        case ScaleType::RightUp: return right == up ? (right ? 1 : -1) : 0;
        case ScaleType::LeftBottom: return right == up ? (right ? -1 : 1) : 0;
        case ScaleType::LeftUp: return right != up ? (up ? 1 : -1) : 0;
        case ScaleType::RightBottom: return right != up ? (right ? 1 : -1) : 0;
        default: return 0;
    }
}

}  // namespace

// A tap on a handle while a gesture runs neither restarts it nor changes the grabbed corner, but
// the labels are still set for the tapped one.
void SubWebGroupPresenter::OnWebScale(ScaleType type) {
    if (ScaleSpaceRay()) return;
    if (!m_IsScalc) WebScale(type);
    if (!m_View) return;
    // Growing means dragging up at the upper corners and down at the lower ones (see
    // ScaleDirection), so the two text keys swap places between the pairs.
    if (type == ScaleType::RightUp || type == ScaleType::LeftUp)
        m_View->SetZoom("ZoomOut", "ZoomIn");
    else if (type == ScaleType::RightBottom || type == ScaleType::LeftBottom)
        m_View->SetZoom("ZoomIn", "ZoomOut");
}

void SubWebGroupPresenter::OnWebScaleTouchStart(ScaleType type) {
    // The m_IsScalc test keeps startPoint fixed for the whole gesture; a second touch start would
    // otherwise move the point the drag is measured from.
    if (!ScaleSpaceRay() || m_IsScalc) return;
    WebScale(type);
    startPoint = RayPointOnPlane();
}

void SubWebGroupPresenter::WebScale(ScaleType type) {
    if (!m_View) return;
    m_IsScalc = true;
    m_View->SetScaleImage(true);
    m_CurScaleType = type;
    // IsRayVisableInWeb tests against the bounds stored here, not against the frame's size at the
    // time of the test.
    CaluCorners();
    m_View->SetScaleState(true);
    VadevFramework::TouchEventController& touch = Touch();
    // Removing before adding leaves one registration however often this runs. Both endings are
    // registered in both modes, and the handlers themselves check which mode applies.
    touch.OnSimpleTap.RemoveListener(ScaleGesture::Bind<&SubWebGroupPresenter::OnScaleSimpleTap>(this));
    touch.OnSimpleTap.AddListener(ScaleGesture::Bind<&SubWebGroupPresenter::OnScaleSimpleTap>(this));
    touch.OnTouchUp.RemoveListener(ScaleGesture::Bind<&SubWebGroupPresenter::OnScaleTouchUp>(this));
    touch.OnTouchUp.AddListener(ScaleGesture::Bind<&SubWebGroupPresenter::OnScaleTouchUp>(this));
    m_Listeners.Register(VadevFramework::EngineEventID::ON_LATEUPDATE,
                         OnEvent::Bind<&SubWebGroupPresenter::OnLaterUpdate>(this));
    // CancleScale puts back the changes made from here on, so a step added here needs its opposite
    // there.
    EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnRayFixedShow, {true});
    ScaleRayCasting(false);
    ShowScaleTip();
    OnHover(true, type);
    EventSystemManager::Instance().Send(ViewEventID::OpenEdgeDetection, {false});
}

void SubWebGroupPresenter::CaluCorners() {
    Engine::RectTransform* region = m_View ? m_View->Region() : nullptr;
    if (!region) return;
    m_FourCornersArray = region->GetWorldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Top-left and bottom-right together give both limits on both axes, in world x and y. Without
    // a region the former values stay.
    m_LeftX = m_FourCornersArray[1].x;
    m_RightX = m_FourCornersArray[3].x;
    m_LowerY = m_FourCornersArray[3].y;
    m_UpperY = m_FourCornersArray[1].y;
}

// The plane passes through the root's position with the root's forward as its normal. Without a
// frame or a laser control the result is the world origin, which callers can't tell from a real
// hit there.
glm::vec3 SubWebGroupPresenter::RayPointOnPlane() const {
    Engine::RectTransform* root = m_View ? m_View->RootTran() : nullptr;
    VadevFramework::SwitchModeLogic& laser = VadevFramework::SwitchModeLogic::Instance();
    VadevFramework::LaserCtrl* ctrl = laser.LaserCtrl();
    if (!root || !ctrl) return glm::vec3(0.0f);
    return VadevFramework::MathHelper::GetIntersectWithLineAndPlane(laser.LaserOriPos(), ctrl->Ray().direction,
                                                                    root->forward(), root->position());
}

bool SubWebGroupPresenter::IsRayVisableInWeb() const {
    const glm::vec3 p = RayPointOnPlane();
    return m_LeftX <= p.x && p.x <= m_RightX && m_LowerY <= p.y && p.y <= m_UpperY;
}

// Turns the current drag into deltaPosition and passes it on only if it is long enough. The ray
// must also lie within the stored bounds, edges included.
void SubWebGroupPresenter::SetSubViewScale() {
    if (!m_IsScalc || m_CurScaleType == ScaleType::None || !IsRayVisableInWeb()) return;
    if (ScaleSpaceRay()) {
        curPoint = RayPointOnPlane();
        // Measured from the gesture's start and not from the last call, so a ray held away from
        // startPoint keeps scaling on each further call.
        deltaPosition = {curPoint.x - startPoint.x, curPoint.y - startPoint.y};
        // The distance test below includes z, so it could pass with no movement in x and y; this
        // test stops such a drag before it is normalized.
        if (glm::dot(deltaPosition, deltaPosition) < kScaleZeroSquared) return;
        // From a start at (0, 0), a point at (2, 2) in the same depth is about 2.83 away and is
        // ignored, while (3, 1) is about 3.16 away and counts.
        if (glm::distance(curPoint, startPoint) <= kScaleStartRadius) return;
    } else {
        const std::optional<Platform::Gesture>& gesture = Touch().CurrentGestureure();
        if (!gesture) return;
        deltaPosition = gesture->deltaPosition;
        if (glm::dot(deltaPosition, deltaPosition) < kScaleZeroSquared) return;
    }
    OnScale();
}

// Only the signs of the drag matter: a long drag and a short one both give a single step per call.
void SubWebGroupPresenter::OnScale() {
    deltaPositionDir = glm::normalize(deltaPosition);
    if (deltaPositionDir.x == 0 || deltaPositionDir.y == 0) return;
    const int direction = ScaleDirection(m_CurScaleType, deltaPositionDir);
    if (direction > 0)
        m_View->SetScaleMax();
    else if (direction < 0)
        m_View->SetScaleMin();
}

// In space ray mode a tap is ignored, since there the gesture ends in OnScaleTouchUp.
void SubWebGroupPresenter::OnScaleSimpleTap() {
    if (!ScaleSpaceRay()) CancleScale();
}

void SubWebGroupPresenter::OnScaleTouchUp() {
    if (ScaleSpaceRay()) CancleScale();
}

void SubWebGroupPresenter::CancleScale() {
    // Makes a repeated call harmless: the ray, the edge detection and the hover state are touched
    // only if a gesture was running.
    if (!m_IsScalc) return;
    // Must be cleared before OnHover(false) below, which returns early while scaling and would
    // leave the corner lit and the laser dot hidden. m_CurScaleType keeps its value, so m_IsScalc
    // is what tells whether a gesture runs.
    m_IsScalc = false;
    if (m_View) {
        m_View->SetScaleImage(false);
        m_View->SetScaleState(false);
    }
    startPoint = glm::vec3(0.0f);
    curPoint = glm::vec3(0.0f);
    if (VadevFramework::TouchEventController* touch = m_Touch.Get()) {
        touch->OnSimpleTap.RemoveListener(ScaleGesture::Bind<&SubWebGroupPresenter::OnScaleSimpleTap>(this));
        touch->OnTouchUp.RemoveListener(ScaleGesture::Bind<&SubWebGroupPresenter::OnScaleTouchUp>(this));
    }
    m_Listeners.UnRegister(VadevFramework::EngineEventID::ON_LATEUPDATE,
                           OnEvent::Bind<&SubWebGroupPresenter::OnLaterUpdate>(this));
    EventSystemManager::Instance().Send(VadevFramework::PointerRayEventID::OnRayFixedShow, {false});
    ScaleRayCasting(true);
    OnHover(false, ScaleType::None);
    if (m_View) m_View->SetScaleTipState(false);
    EventSystemManager::Instance().Send(ViewEventID::OpenEdgeDetection, {true});
}

void SubWebGroupPresenter::OnHover(bool isHover, ScaleType type) {
    if (!m_View) return;
    if (isHover) {
        VadevFramework::CanvasGroupExtends::SetActive(m_View->CornerHover(type), true);
        ScaleLaserDot(false);
        return;
    }
    // While scaling, the ray may leave the handle; the grabbed corner stays lit until CancleScale.
    if (m_IsScalc) return;
    // Clears all four corners because the type passed in may be None, as it is from CancleScale.
    for (ScaleType corner : {ScaleType::RightUp, ScaleType::LeftUp, ScaleType::RightBottom, ScaleType::LeftBottom})
        VadevFramework::CanvasGroupExtends::SetActive(m_View->CornerHover(corner), false);
    ScaleLaserDot(true);
}

void SubWebGroupPresenter::ShowScaleTip() {
    if (m_View) m_View->SetScaleTipState(true);
}

}  // namespace Nimbo
