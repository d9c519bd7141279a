/*
 * Runs one app window: the rotation and size of its picture, the touches sent to the app, the
 * finger markers and the button bar. Awake looks the children up once, and later code checks for
 * the ones that were not found. OnEnable subscribes to the hover and ceiling events and fills up
 * the markers; OnDisable only unsubscribes, and Clear gives the markers back to the pool. A hover
 * notice leads to UpdateFingers for a single window that is not in portrait, and otherwise to
 * SendTouch. m_IsBtnRootShow decides whether the ceiling event may open the bar and whether a
 * hover callback may close it.
 */
#include "home/windows/WindowNode.h"

#include <algorithm>
#include <optional>

#include "engine/assets/Material.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/ComponentTypes.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/OnEvent.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/pools/GameObjectPoolMgr.h"
#include "ui/input/SuperPointerListener.h"

namespace Nimbo {
namespace {

using VadevFramework::GameObjectPoolMgr;
using VadevFramework::SuperPointerListener;

// A 9:16 window 1060 high, so 1060 * 9 / 16 = 596.25 wide.
constexpr float kPortraitWidth = 1060.0f * 9 / 16;
constexpr float kWindowHeight = 1060;
constexpr glm::vec2 kLandscapeSize{1920, 1080};

constexpr float kBarShowSeconds = 0.15f;
constexpr float kBarSeconds = 0.2f;
constexpr float kBarDelay = 0.1f;
constexpr float kButtonSmall = 0.6f;
constexpr float kEffectSeconds = 0.5f;
constexpr float kEffectScale = 100.0f / 134;
constexpr float kEffectEndAlpha = 0.2f;

// The event argument has no fixed type, so float, double and int are tried in turn. Anything else
// gives nullopt, and OnReachCeiling then ignores the event.
std::optional<float> PointerX(const Engine::Value& value) {
    if (const float* x = value.As<float>()) return *x;
    if (const double* x = value.As<double>()) return static_cast<float>(*x);
    if (const int* x = value.As<int>()) return static_cast<float>(*x);
    return std::nullopt;
}

void SetAlpha(Engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetColor(graphic->color().WithAlpha(alpha));
}

// Shared by OnEnable and OnDisable, so that the callback removed is built from the same method and
// node as the one added. CeilingOf does the same for the ceiling event.
SuperPointerListener::HitNotice::Callback HoverOf(WindowNode* node) {
    return SuperPointerListener::HitNotice::Callback::Bind<&WindowNode::OnPointerHover>(node);
}

VadevFramework::OnEvent CeilingOf(WindowNode* node) {
    return VadevFramework::OnEvent::Bind<&WindowNode::OnReachCeiling>(node);
}

}  // namespace

void WindowNode::RegistComponentType() { Engine::ComponentTypes::Register<WindowNode>("WindowNode"); }

void WindowNode::Awake() {
    m_Rect = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    m_Raw = Engine::Ref<Engine::RawImage>(GetComponent<Engine::RawImage>());
    if (m_Raw) {
        // Each node makes its own material, so turning one app's picture leaves the other windows
        // alone. The starting angle of 90 is the one SetRawState uses for Portrait, which is also
        // the initial m_CurrentOri.
        m_Mat = std::make_shared<Engine::Material>("UI/AppWindow");
        m_Mat->SetFloat(kRotationAngle, 90);
        m_Raw->SetMaterial(m_Mat);
    }
    // The second parameter exists only so that T can be deduced, which is why the calls pass a
    // typed nullptr. A missing child or component gives an empty Ref.
    auto find = [this]<class T>(const char* path, T*) {
        Engine::Transform* found = transform()->Find(path);
        return Engine::Ref<T>(found ? found->GetComponent<T>() : nullptr);
    };
    m_BtnRoot = find("BtnRoot", static_cast<VadevFramework::UIOnHoverTap*>(nullptr));
    m_BtnRootHover = find("BtnRoot", static_cast<VadevFramework::UIOnHoverEvent*>(nullptr));
    m_BtnRootImage = find("BtnRoot", static_cast<Engine::Image*>(nullptr));
    m_BtnBack = find("BtnRoot/BtnBack", static_cast<VadevFramework::UIOnHoverTap*>(nullptr));
    m_BtnClose = find("BtnRoot/BtnClose", static_cast<VadevFramework::UIOnHoverTap*>(nullptr));
    m_BtnBackImage = find("BtnRoot/BtnBack", static_cast<Engine::CanvasGroup*>(nullptr));
    m_BtnCloseImage = find("BtnRoot/BtnClose", static_cast<Engine::CanvasGroup*>(nullptr));
    // The first action is left empty; the second closes the bar. The life Ref is tested before any
    // member is touched, for a callback that arrives after the node is gone.
    if (m_BtnRootHover)
        m_BtnRootHover->SetAction({}, [this, life = Engine::Ref<WindowNode>(this)] {
            if (life && m_IsBtnRootShow) HideBtnRoot();
        });
}

void WindowNode::OnEnable() {
    SuperPointerListener::OnPointerHoverEvent.Add(HoverOf(this));
    VadevFramework::EventSystemManager::Instance().Register(VadevFramework::ViewEventID::OnReachCeiling,
                                                            CeilingOf(this));
    // Tops the list up to kMaxFingers instead of adding a new set, because OnDisable keeps the
    // markers. After a disable and enable without a Clear, a full list makes the loop do nothing.
    while (static_cast<int>(m_TouchPointArray.size()) < kMaxFingers) {
        Engine::GameObject* marker = GameObjectPoolMgr::Instance().Allocate(kFingerItemName);
        if (!marker) break;  // the pool has logged it
        marker->SetActive(false);
        marker->transform()->SetParent(transform(), false);
        marker->transform()->SetLocalScale(glm::vec3(1));
        m_TouchPointArray.emplace_back(marker);
    }
}

void WindowNode::OnDisable() {
    SuperPointerListener::OnPointerHoverEvent.Remove(HoverOf(this));
    VadevFramework::EventSystemManager::Instance().UnRegister(VadevFramework::ViewEventID::OnReachCeiling,
                                                              CeilingOf(this));
}

Engine::RawImage* WindowNode::Raw() { return m_Raw.Get(); }

void WindowNode::SetRawState(AppOrientation ori) {
    // Must run before m_CurrentOri changes, because SingleLandscape still has to see the old
    // orientation. Once the window is portrait, hover notices no longer reach UpdateFingers, so
    // markers left on would stay on.
    if (ori == AppOrientation::Portrait && SingleLandscape() && ShownFingers() > 0) HideFingers(0);
    m_CurrentOri = ori;
    float angle = 0;
    glm::vec2 size = kLandscapeSize;
    switch (ori) {
        case AppOrientation::Portrait:
            angle = 90;
            size = {kPortraitWidth, kWindowHeight};
            break;
        case AppOrientation::LandScapeRight: angle = 0; break;
        case AppOrientation::LandScapeLeft: angle = 180; break;
        // An orientation without a case is still kept in m_CurrentOri, but angle, size and image
        // stay as they were. SingleLandscape counts every value other than Portrait as landscape.
        default: return;
    }
    if (m_Mat) m_Mat->SetFloat(kRotationAngle, angle);
    if (m_Rect) m_Rect->SetSizeDelta(size);
    if (m_Raw) {
        // The angle was set on the material and not through the raw image, so the image is told to
        // refresh itself.
        m_Raw->SetMaterialDirty();
        m_Raw->SetVerticesDirty();
    }
}

// m_IsSingle, m_CurrentOri and the rect's size are not reset here; SetIsSingle and SetRawState set
// them for the next app. The marker list is refilled only by the next OnEnable.
void WindowNode::Clear() {
    if (m_Raw) m_Raw->SetTexture(nullptr);
    if (m_Mat) m_Mat->SetFloat(kRotationAngle, 90);
    if (m_BtnBack) m_BtnBack->SetTapEvent({});
    if (m_BtnClose) m_BtnClose->SetTapEvent({});
    WindowMessage = nullptr;
    m_IsBtnRootShow = false;
    for (auto* part :
         {static_cast<Engine::Component*>(m_BtnRoot.Get()), static_cast<Engine::Component*>(m_BtnBack.Get()),
          static_cast<Engine::Component*>(m_BtnClose.Get())})
        if (part) part->gameObject()->SetActive(false);
    for (const Engine::Ref<Engine::GameObject>& marker : m_TouchPointArray)
        if (marker) GameObjectPoolMgr::Instance().Recycle(kFingerItemName, marker.Get());
    // The markers now belong to the pool, which may lend them to another window, so this node must
    // drop its references.
    m_TouchPointArray.clear();
    m_CurrentTouchCount = 0;
}

int WindowNode::ShownFingers() const {
    return static_cast<int>(std::count_if(m_TouchPointArray.begin(), m_TouchPointArray.end(),
                                          [](const auto& marker) { return marker && marker->activeSelf(); }));
}

// Read from the rect on every call, because the window moves and changes width. Without a rect the
// stored corners are returned.
WindowTouch::Corners WindowNode::Corners() {
    if (m_Rect) m_FourCornersArray = m_Rect->GetWorldCorners();
    return m_FourCornersArray;
}

// ---- The ray and the phone's touches

void WindowNode::OnPointerHover(const Engine::RaycastResult& hit, Engine::GameObject* hovered) {
    // Here the object that was hit does not matter: the markers follow the phone's touches
    // wherever the ray points. A touch of the app, below, needs the ray on this very object; a hit
    // on one of its children does not count.
    if (SingleLandscape()) {
        UpdateFingers();
        return;
    }
    if (hovered != gameObject()) return;
    m_HoverPos = {hit.worldPosition.x, hit.worldPosition.y};
    SendTouch();
}

// The place in the window comes from the ray, while the phase comes from the phone's first finger.
// That finger's own position is passed along too, cut to whole pixels. With no finger down there
// is no touch to read and nothing is sent.
void WindowNode::SendTouch() {
    const int count = Engine::Input::touchCount();
    if (count == 0) return;
    const glm::vec2 ratio = WindowTouch::Ratio(m_HoverPos, Corners());
    const Engine::Touch touch = Engine::Input::GetTouch(0);
    const int action = WindowTouch::Action(touch.phase, count);
    if (WindowMessage)
        WindowMessage(ratio.x, ratio.y, action, static_cast<int>(touch.position.x), static_cast<int>(touch.position.y));
}

void WindowNode::UpdateFingers() {
    const int count = std::min(Engine::Input::touchCount(), kMaxFingers);
    m_CurrentTouchCount = count;
    if (count == 0) {
        HideFingers(0);
        return;
    }
    const WindowTouch::Corners corners = Corners();
    // Marker i stands for touch i. The second bound matters when the pool supplied fewer than
    // kMaxFingers markers.
    for (int i = 0; i < count && i < static_cast<int>(m_TouchPointArray.size()); ++i) {
        Engine::GameObject* marker = m_TouchPointArray[static_cast<std::size_t>(i)].Get();
        if (!marker) continue;
        const Engine::Touch touch = Engine::Input::GetTouch(i);
        const glm::vec3 point = WindowTouch::PhonePoint(touch.position, corners);
        switch (touch.phase) {
            // Only Began switches a marker on. Moved and Stationary just place it, so a finger
            // whose start was not handled here moves a hidden marker.
            case Engine::TouchPhase::Began:
                marker->transform()->SetPosition(point);
                marker->SetActive(true);
                PlayTouchEffect(point);
                break;
            case Engine::TouchPhase::Moved:
            case Engine::TouchPhase::Stationary: marker->transform()->SetPosition(point); break;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled: marker->SetActive(false); break;
        }
    }
    // Switches off the markers beyond the current touches: with two fingers, HideFingers(2) hides
    // the third marker. At three, the maximum, none is left over.
    if (count <= 2) HideFingers(count);
}

void WindowNode::HideFingers(int from) {
    for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < m_TouchPointArray.size(); ++i)
        if (Engine::GameObject* marker = m_TouchPointArray[i].Get()) marker->SetActive(false);
}

// Plays one ripple with a pooled object: it grows from 100 / 134, about 0.75, to full scale while
// its image fades from 1 to 0.2, both over half a second. A reused object still has the values its
// last run ended with, so scale, rotation and alpha are set again first.
void WindowNode::PlayTouchEffect(glm::vec3 point) {
    Engine::GameObject* effect = GameObjectPoolMgr::Instance().Allocate(kFingerEffectName);
    if (!effect) return;
    Engine::Transform* place = effect->transform();
    place->SetParent(transform(), false);
    effect->SetActive(true);
    place->SetLocalScale(glm::vec3(kEffectScale));
    place->SetLocalRotation(glm::quat(1, 0, 0, 0));
    place->SetPosition(point);
    // The end of the scale tween returns the object to the pool. The Ref covers an object
    // destroyed before then.
    Engine::Tweens::Scale(place, 1.0f, kEffectSeconds)->OnComplete([life = Engine::Ref<Engine::GameObject>(effect)] {
        if (life) GameObjectPoolMgr::Instance().Recycle(kFingerEffectName, life.Get());
    });
    if (auto* image = effect->GetComponent<Engine::Image>()) {
        SetAlpha(image, 1);
        Engine::Tweens::Fade(image, kEffectEndAlpha, kEffectSeconds);
    }
}

// ---- The button bar

void WindowNode::OnReachCeiling(int, const Engine::ObjectArray& param) {
    if (param.empty() || m_IsBtnRootShow || SingleLandscape()) return;
    const std::optional<float> x = PointerX(param[0]);
    if (!x) return;
    const WindowTouch::Corners corners = Corners();
    // Both edges count as inside. Only x is compared, so two opposite corners are enough.
    if (*x < corners[WindowTouch::kBottomLeft].x || *x > corners[WindowTouch::kTopRight].x) return;
    ShowBtnRoot();
    m_IsBtnRootShow = true;
}

void WindowNode::ShowBtnRoot() {
    if (!m_BtnRoot || !m_BtnBack || !m_BtnClose) return;
    m_BtnRoot->gameObject()->SetActive(true);
    SetAlpha(m_BtnRootImage.Get(), 0.3f);
    for (VadevFramework::UIOnHoverTap* button : {m_BtnBack.Get(), m_BtnClose.Get(), m_BtnRoot.Get()})
        button->SetInteractable(true);
    for (VadevFramework::UIOnHoverTap* button : {m_BtnBack.Get(), m_BtnClose.Get()}) {
        button->gameObject()->SetActive(true);
        button->transform()->SetLocalScale(glm::vec3(kButtonSmall));
    }
    for (Engine::CanvasGroup* group : {m_BtnBackImage.Get(), m_BtnCloseImage.Get()})
        if (group) group->SetAlpha(0);
    // m_Tweener holds the bar's latest fade. A hide still in progress would end by switching the
    // bar off, so it is killed before the new fade starts.
    if (m_Tweener) m_Tweener->Kill();
    if (m_BtnRootImage) m_Tweener = Engine::Tweens::Fade(m_BtnRootImage.Get(), 1, kBarShowSeconds);
    for (VadevFramework::UIOnHoverTap* button : {m_BtnBack.Get(), m_BtnClose.Get()})
        Engine::Tweens::Scale(button->transform(), 1.0f, kBarSeconds)->SetDelay(kBarDelay);
    for (Engine::CanvasGroup* group : {m_BtnBackImage.Get(), m_BtnCloseImage.Get()})
        if (group) Engine::Tweens::Fade(group, 1, kBarSeconds)->SetDelay(kBarDelay);
}

void WindowNode::HideBtnRoot() {
    // Cleared before the fade, so the ceiling event can open the bar again while it is still
    // closing.
    m_IsBtnRootShow = false;
    if (!m_BtnRoot || !m_BtnBack || !m_BtnClose) return;
    // Turned off right away, since the buttons stay active and visible until the fade ends.
    for (VadevFramework::UIOnHoverTap* button : {m_BtnBack.Get(), m_BtnClose.Get(), m_BtnRoot.Get()})
        button->SetInteractable(false);
    for (VadevFramework::UIOnHoverTap* button : {m_BtnBack.Get(), m_BtnClose.Get()})
        Engine::Tweens::Scale(button->transform(), kButtonSmall, kBarSeconds);
    for (Engine::CanvasGroup* group : {m_BtnBackImage.Get(), m_BtnCloseImage.Get()})
        if (group) Engine::Tweens::Fade(group, 0, kBarSeconds);
    if (m_Tweener) m_Tweener->Kill();
    if (!m_BtnRootImage) return;
    // The bar fades only to 0.5 and is then switched off, while the buttons reach 0 in the same
    // 0.2 s. The completion holds the bar's object and not the node, so it needs nothing from this
    // class.
    m_Tweener = Engine::Tweens::Fade(m_BtnRootImage.Get(), 0.5f, kBarSeconds);
    m_Tweener->OnComplete([bar = Engine::Ref<Engine::GameObject>(m_BtnRoot->gameObject())] {
        if (bar) bar->SetActive(false);
    });
}

}  // namespace Nimbo
