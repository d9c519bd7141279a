/*
 * Shows a web window's picture on a raw image and turns pointer and touch input over it into page
 * events. While a window is open, each frame fetches the model's texture. Hover notices record the
 * pointer's world position, which touches and taps then turn into a share of the page. Calls that
 * reach the web view go through Guarded, so a failure there is logged and the frame goes on.
 */
#include "browser/web/WebBrowserNode.h"

#include <exception>

#include "engine/assets/Texture2D.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/OnEvent.h"
#include "framework/events/ids/PointerRayEventID.h"
#include "shell/navigation/BackLogic.h"
#include "ui/input/SuperPointerListener.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::SuperPointerListener;

// Indices into the world corners; these two opposite corners are enough to span the page in
// SpacePercent.
constexpr int kTopLeft = 1, kBottomRight = 3;

// Adding and removing both build the callback here, so they name the same method and node. The tap
// and back helpers below serve the same purpose.
SuperPointerListener::HitNotice::Callback PageHoverOf(WebBrowserNode* node) {
    return SuperPointerListener::HitNotice::Callback::Bind<&WebBrowserNode::OnPointerHover>(node);
}

VadevFramework::OnEvent PageTapOf(WebBrowserNode* node) {
    return VadevFramework::OnEvent::Bind<&WebBrowserNode::OnSimpleTap>(node);
}

BackLogic::Action PageBackOf(WebBrowserNode* node) {
    return BackLogic::Action::Bind<&WebBrowserNode::OnBackBtnDown>(node);
}

}  // namespace

void WebBrowserNode::RegistComponentType() { Engine::ComponentTypes::Register<WebBrowserNode>("WebBrowserNode"); }

// Gives x from the left edge and y downwards from the top, while world y grows upwards. With top
// left (-2, 1) and bottom right (2, -1), a hover at (1, 0.5) gives (3/4, 0.5/2), that is (0.75,
// 0.25).
glm::vec2 WebBrowserNode::SpacePercent(glm::vec2 hover, const Corners& corners) {
    const glm::vec3& tl = corners[kTopLeft];
    const glm::vec3& br = corners[kBottomRight];
    return {(hover.x - tl.x) / (br.x - tl.x), (tl.y - hover.y) / (tl.y - br.y)};
}

// Only a one-finger move without the space ray gets its own code; a move with two fingers, or with
// the ray on, stays Moved, and other phases pass through unchanged.
int WebBrowserNode::Action(int phase, int touchCount, bool spaceRay) {
    constexpr int kMoved = static_cast<int>(Engine::TouchPhase::Moved);
    if (phase == kMoved && touchCount < 2 && !spaceRay) return kMoveOneFinger;
    return phase;
}

void WebBrowserNode::Awake() {
    m_Rect = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    m_Raw = Engine::Ref<Engine::RawImage>(GetComponent<Engine::RawImage>());
    // Taken before a page picture replaces it, so UpdateTexture can put it back when the model has
    // none.
    if (m_Raw) m_DefaultTexture = m_Raw->texture();
}

void WebBrowserNode::Guarded(const char* where, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Engine::Debug::LogError(std::string("WebBrowserNode.") + where + ": the web view failed: " + error.what());
    }
}

void WebBrowserNode::Update() {
    if (IsOpenWindow) UpdateTexture();
}

void WebBrowserNode::UpdateTexture() {
    if (!m_Model) return;
    // If this throws, the model still holds its previous texture, and the code below goes on
    // showing that.
    Guarded("UpdateTexture", [this] { m_Model->Update(); });
    if (!m_Raw) return;
    const std::shared_ptr<Engine::Texture2D>& texture = m_Model->Texture();
    if (texture)
        m_Raw->SetTexture(texture);
    else
        m_Raw->SetTexture(m_DefaultTexture);
}

void WebBrowserNode::OpenWindow(const std::shared_ptr<IWebBrowserModel>& model) {
    m_Model = model;
    // Opening again while open swaps the model but adds no second hover callback, so a hover is
    // not handled twice.
    if (!IsOpenWindow) {
        IsOpenWindow = true;
        SuperPointerListener::OnPointerHoverEvent.Add(PageHoverOf(this));
    }
    // Without an address the window still counts as open, but nothing is loaded.
    if (m_Model && m_Model->OriURL() && !m_Model->OriURL()->empty())
        Guarded("OpenWindow", [this] { m_Model->LoadUrl(); });
}

void WebBrowserNode::CloseWindow() {
    if (m_Model) Guarded("CloseWindow", [this] { m_Model->CloseWindow(); });
    // Stops the per-frame update, which would otherwise call the closed model and make it create a
    // new web view.
    IsOpenWindow = false;
    SuperPointerListener::OnPointerHoverEvent.Remove(PageHoverOf(this));
}

void WebBrowserNode::OnApplicationPause(bool pause) {
    // With no open window the call is skipped, since pausing a closed model would create a web
    // view just to pause it.
    if (!IsOpenWindow || !m_Model) return;
    Guarded(pause ? "onPause" : "onResume", [this, pause] { pause ? m_Model->onPause() : m_Model->onResume(); });
}

// The tap handler does not check what was tapped, so listening only from enter to exit is what
// ties a tap to this page.
void WebBrowserNode::OnPointerEnter(Engine::PointerEventData&) {
    VadevFramework::EventSystemManager::Instance().Register(VadevFramework::PointerRayEventID::OnSimpleTap,
                                                            PageTapOf(this));
}

void WebBrowserNode::OnPointerExit(Engine::PointerEventData&) {
    VadevFramework::EventSystemManager::Instance().UnRegister(VadevFramework::PointerRayEventID::OnSimpleTap,
                                                              PageTapOf(this));
}

// The node can be destroyed with its window open or the pointer still over it, so both
// subscriptions bound to it are removed here as well.
void WebBrowserNode::OnDestroy() {
    SuperPointerListener::OnPointerHoverEvent.Remove(PageHoverOf(this));
    VadevFramework::EventSystemManager::Instance().UnRegister(VadevFramework::PointerRayEventID::OnSimpleTap,
                                                              PageTapOf(this));
}

void WebBrowserNode::OnSimpleTap(int, const Engine::ObjectArray&) {
    // The tap's own arguments are ignored; it lands where the pointer last hovered over the page.
    const glm::vec2 at = GetSpacePercent();
    if (m_Model) Guarded("TapEvent", [this, at] { m_Model->TapEvent(at.x, at.y); });
}

void WebBrowserNode::OnPointerHover(const Engine::RaycastResult& hit, Engine::GameObject*) {
    // Hits on other objects are ignored, so the stored position stays the last one on this page.
    if (!m_Raw || hit.gameObject.Get() != m_Raw->gameObject()) return;
    m_HoverPos = {hit.worldPosition.x, hit.worldPosition.y};
    OnPointerStay();
}

void WebBrowserNode::OnPointerStay() {
    const int count = Engine::Input::touchCount();
    // Hovering with no finger down sends nothing. With several fingers only the first touch is
    // sent, and the count merely affects the action code.
    if (count == 0 || !m_Model) return;
    const glm::vec2 at = GetSpacePercent();
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const int action =
        Action(static_cast<int>(touch.phase), count, VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
    Guarded("SendWindowMessage", [&] {
        m_Model->SendWindowMessage(at.x, at.y, action, static_cast<int>(touch.position.x),
                                   static_cast<int>(touch.position.y));
    });
}

glm::vec2 WebBrowserNode::GetSpacePercent() {
    // The corners are read afresh for each event, so a panel that has moved or been resized still
    // maps correctly.
    CaluCorners();
    return SpacePercent(m_HoverPos, m_FourCornersArray);
}

void WebBrowserNode::CaluCorners() {
    if (m_Rect) m_FourCornersArray = m_Rect->GetWorldCorners();
}

void WebBrowserNode::RegisterBack() { BackLogic::Instance().PushNoContains(PageBackOf(this)); }

void WebBrowserNode::UnRegisterBack() { BackLogic::Instance().Pop(PageBackOf(this)); }

// Hands the back action to the page and leaves the window itself open.
void WebBrowserNode::OnBackBtnDown() {
    if (m_Model) Guarded("SendBackEvent", [this] { m_Model->SendBackEvent(); });
}

}  // namespace Nimbo
