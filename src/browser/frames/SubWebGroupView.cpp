/*
 * Builds the web window frame from a prefab and carries out the visual changes its presenter asks
 * for. Create loads the prefab, CreateFromTemplate instantiates it and looks up the parts by path,
 * and only then does the base class continue its own creation. The parts are held as references
 * that may be empty, so the setters skip what is absent instead of failing. Moving and scaling
 * both dim the same centre canvas and switch off the hover behaviour until they end. Sub-views are
 * placed under that centre canvas, while position, yaw and scale are applied to the root.
 */
#include "browser/frames/SubWebGroupView.h"

#include <cmath>
#include <stdexcept>

#include <glm/trigonometric.hpp>

#include "engine/assets/Prefab.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "engine/tween/Tweens.h"
#include "framework/core/Container.h"
#include "framework/resources/ResLoaderExtends.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/UniError.h"
#include "ui/UIComponentRegister.h"
#include "ui/views/NodeContainer.h"
#include "ui/views/UISetting.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr const char* kFrameClass = "SubWebGroupView";
constexpr const char* kTipKeys[] = {"Up", "Down", "Left", "Right", "Far", "Near"};
// Both folders hold a label for each of the keys above; the key is the child's name as well as its
// entry in the language table.
constexpr const char* kTipFolders[] = {"CenterCanvas/TipCanvas/TPTip/", "CenterCanvas/TipCanvas/3DofTip/"};

}  // namespace

SubWebGroupView::SubWebGroupView()
    : m_MaxScalcValue(4.0f),
      m_MinScalcValue(0.5f),
      m_MaxScalc(4, 4, 4),
      m_MinScalc(0.5f, 0.5f, 0.5f),
      m_ScalcSpeed(0.1f) {
    // The presenter is resolved at construction, so it exists before any part of the template
    // does.
    SetPresenter(VadevFramework::Container::Resolve<ISubWebGroupPresenter>());
}

SubWebGroupView::~SubWebGroupView() {
    // Clears the back pointer only if it still points here; a presenter that has been given
    // another view keeps that one.
    if (m_Presenter && m_Presenter->View() == static_cast<VadevFramework::IView*>(this)) m_Presenter->SetView(nullptr);
}

std::shared_ptr<VadevFramework::IAssetBundleLoader> SubWebGroupView::AssetBundleLoader() const {
    // The default loader is fetched on first use and then kept, so a loader already set in
    // m_AbLoader takes precedence.
    if (!m_AbLoader) m_AbLoader = VadevFramework::UISetting::DefaultAssetBundleLoader();
    return m_AbLoader;
}

void SubWebGroupView::Create(VadevFramework::Action callback) {
    // A repeated call does not load again, but its callback still runs, at once.
    if (m_Created) {
        if (callback) callback();
        return;
    }
    // The load may complete after this view is gone. The lambda holds a bare this, so it checks
    // the watcher before touching the object; in that case the callback is not run either.
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    VadevFramework::ResLoaderExtends::GetObjByResInfo(
        this,
        [this, life, callback](const std::string& abPath, const std::string&, std::shared_ptr<Engine::Prefab> prefab) {
            if (!life.expired()) CreateFromTemplate(abPath, prefab, callback);
        },
        VadevFramework::UISetting::DefaultAssetLoadParam());
}

void SubWebGroupView::CreateFromTemplate(const std::string& abPath, const std::shared_ptr<Engine::Prefab>& prefab,
                                         const VadevFramework::Action& callback) {
    // Two Create calls can both start a load before either has finished. The second one to arrive
    // finds the frame built and only runs its callback, so there is no second instance.
    if (m_Created) {
        if (callback) callback();
        return;
    }
    if (!prefab)
        throw std::runtime_error(std::string(" ## Uni Exception ## Cls:") + kFrameClass +
                                 " Func:Create Info:Load res failed !");
    VadevFramework::UIComponentRegister::RegistAll();
    Engine::GameObject* instance = Engine::Object::Instantiate(prefab, FindParentNode(), false);
    auto* root = instance ? dynamic_cast<Engine::RectTransform*>(instance->transform()) : nullptr;
    // The instance is destroyed before the throw, so a template whose root is not a RectTransform
    // leaves no stray object in the scene.
    if (!root) {
        Engine::Object::Destroy(instance);
        throw std::runtime_error(std::string(" ## Uni Exception ## Cls:") + kFrameClass +
                                 " Func:Create Info:Instantiate failed !");
    }
    m_Root = Engine::Ref<Engine::RectTransform>(root);
    Engine::CanvasGroup* canvas = instance->GetComponent<Engine::CanvasGroup>();
    // The root gets a CanvasGroup even if the template has none, so m_RootCanvas can be filled
    // either way.
    if (!canvas) canvas = instance->AddComponent<Engine::CanvasGroup>();
    m_RootCanvas = Engine::Ref<Engine::CanvasGroup>(canvas);
    FindParts();
    // Set only after the steps that can throw above, so a failed creation leaves the flag false
    // and Create can be tried again.
    m_Created = true;
    if (std::shared_ptr<VadevFramework::IAssetBundleLoader> loader = AssetBundleLoader()) loader->Unload(abPath, false);
    // Comes last so that the base class, and the callback it is given, find the root and the parts
    // in place.
    ViewGroup::Create(callback);
}

// A parent set explicitly wins over the tag lookup. If neither gives a node the result is null,
// which is logged and not treated as an error.
Engine::Transform* SubWebGroupView::FindParentNode() const {
    if (Engine::Transform* node = m_ParentNode.Get()) return node;
    const std::string tag(kParentInfo.param);
    Engine::Transform* node = VadevFramework::NodeContainer::FindNodeWithTag(tag);
    if (!node)
        VadevFramework::UniError::Log(kFrameClass, "Create",
                                      "No parent node \"" + tag + "\" (FindWithTag); placed at the scene root");
    return node;
}

// Looks up a component by its path below the root and returns an empty reference if the child or
// the component is absent. m_MissingParts limits the log to one entry per path, which matters for
// callers such as SetZoom that search again on each call.
template <class T>
Engine::Ref<T> SubWebGroupView::Part(const std::string& path) {
    Engine::Transform* child = m_Root ? m_Root->Find(path) : nullptr;
    T* part = child ? child->GetComponent<T>() : nullptr;
    if (!part && m_MissingParts.insert(path).second)
        VadevFramework::UniError::Log(kFrameClass, "FindPart", {{"Path", path}},
                                      "the template has no " + Engine::TypeName<T>());
    return Engine::Ref<T>(part);
}

// Needs m_Root to be set. The paths must match the template's hierarchy exactly; a renamed child
// shows up as a log entry and an empty reference, not as an exception.
void SubWebGroupView::FindParts() {
    m_CenterCanvas = Part<Engine::RectTransform>("CenterCanvas");
    m_CenterCanvasGroup = Part<Engine::CanvasGroup>("CenterCanvas");
    m_CanvasShowHide = Part<VadevFramework::UIOnHoverShowHide>("CenterCanvas");
    m_OnHoverEvent = Part<VadevFramework::UIOnHoverEvent>("CenterCanvas");
    m_TouchPadTipCanvas = Part<Engine::CanvasGroup>("CenterCanvas/TipCanvas/TPTip");
    m_3DOFTipCanvas = Part<Engine::CanvasGroup>("CenterCanvas/TipCanvas/3DofTip");
    m_ScaleTipCanvas = Part<Engine::CanvasGroup>("CenterCanvas/TipCanvas/Scale");
    // Fills twelve labels, six in each folder; a label that is absent is skipped and the others
    // still get their text.
    for (const char* folder : kTipFolders)
        for (const char* key : kTipKeys)
            if (Engine::Ref<Engine::Text> label = Part<Engine::Text>(std::string(folder) + key))
                label->SetText(VadevFramework::TDLanguageTable::Get(key));
    m_BottomCanvasGroup = Part<Engine::CanvasGroup>("CenterCanvas/BottomCanvas");
    m_AddBtn = Part<VadevFramework::UIOnHoverTap>("CenterCanvas/BottomCanvas/AddBtn");
    m_MoveBtn = Part<VadevFramework::UIOnHoverTap>("CenterCanvas/BottomCanvas/MoveBtn");
    m_CloseBtn = Part<VadevFramework::UIOnHoverTap>("CenterCanvas/BottomCanvas/CloseBtn");
    // The move dot is optional.
    if (Engine::Transform* dot = m_Root->Find("CenterCanvas/BottomCanvas/MoveBtn/MoveDot"))
        m_MoveDotCanvasGroup = Engine::Ref<Engine::CanvasGroup>(dot->GetComponent<Engine::CanvasGroup>());
    m_ScaleCanvasGroup = Part<Engine::CanvasGroup>("CenterCanvas/ScaleCanvas");
    m_SpriteTable = Part<VadevFramework::SpriteTable>("CenterCanvas/ScaleCanvas");
    if (m_SpriteTable) {
        m_SpriteHor = m_SpriteTable->Get(kSpriteHor);
        m_SpriteDef = m_SpriteTable->Get(kSpriteDef);
    }
    m_Region = Part<Engine::RectTransform>("CenterCanvas/ScaleCanvas/Region");
    // The corner's name is used twice in a path: for RightUp the image is found at
    // CenterCanvas/ScaleCanvas/RightUp/RightUpImage and the highlight at
    // CenterCanvas/ScaleCanvas/RightUp/RightUpHover.
    const std::pair<CornerParts*, const char*> corners[] = {
        {&m_RightUp, "RightUp"}, {&m_LeftUp, "LeftUp"}, {&m_RightBottom, "RightBottom"}, {&m_LeftBottom, "LeftBottom"}};
    for (auto [parts, name] : corners) {
        const std::string path = std::string("CenterCanvas/ScaleCanvas/") + name;
        parts->button = Part<VadevFramework::UIOnHoverTap>(path);
        parts->event = Part<VadevFramework::UIOnHoverEvent>(path);
        parts->image = Part<Engine::Image>(path + "/" + name + "Image");
        parts->hover = Part<Engine::CanvasGroup>(path + "/" + name + "Hover");
    }
    // While the ray is on the frame its controls show.
    if (m_CanvasShowHide) m_CanvasShowHide->m_ShowGroup = {m_BottomCanvasGroup, m_ScaleCanvasGroup};
}

// The sub-views are released only once the base class reports the hide as done, and before the
// caller's callback, which therefore sees an empty list. If the view has gone by then, neither
// step runs.
void SubWebGroupView::Hide(VadevFramework::Action callback) {
    ViewGroup::Hide([this, life = m_Life.Watch(), callback] {
        if (life.expired()) return;
        m_SubViews.clear();
        if (callback) callback();
    });
}

// The presenter is told before it is let go, and the root object is destroyed last. The root is
// read through its reference because it may not exist, for example if Create never completed.
void SubWebGroupView::Destroy() {
    ViewGroup::Destroy();
    if (m_Presenter) m_Presenter->OnDestroy();
    SetPresenter(nullptr);
    Engine::RectTransform* root = m_Root.Get();
    Engine::Object::Destroy(root ? root->gameObject() : nullptr);
}

// Entering the mode needs only the controls switched on; leaving it is decided by the presenter,
// which may be absent or of another type, hence the checked cast.
void SubWebGroupView::ChangeViewThreeDofState(bool isChange3Dof) {
    if (isChange3Dof) {
        SetShowHideEnable(true);
        return;
    }
    if (auto* presenter = dynamic_cast<ISubWebGroupPresenter*>(m_Presenter.get())) presenter->Close3Dof();
}

void SubWebGroupView::SetMovePos(float x, float y, float z) {
    Engine::RectTransform* root = m_Root.Get();
    if (!root) return;
    root->SetPosition({x, y, z});
    // The lift is added in local space and grows with the frame: at a y scale of 2 it is twice
    // kLift, at 0.5 half of it.
    root->SetLocalPosition(root->localPosition() + glm::vec3(0, kLift * root->localScale().y, 0));
    // The yaw depends on where the frame stands, so it is set after both position changes.
    SetLookAt();
}

void SubWebGroupView::SetLookAt() {
    Engine::RectTransform* root = m_Root.Get();
    Engine::Camera* camera = Engine::Camera::main();
    if (!root || !camera) return;
    const glm::vec3 c = camera->transform()->position();
    const glm::vec3 r = root->position();
    // Points from the camera to the frame with the height left out, so the frame stays upright.
    // With the camera at the origin and the frame at (5, 3, 5), d is (5, 0, 5) and the yaw is 45
    // degrees. A frame straight above or below the camera has no direction and gets 0.
    const glm::vec3 d(r.x - c.x, 0, r.z - c.z);
    // Facing along d with pitch and roll zero is the yaw of d itself.
    const float yaw = d.x == 0 && d.z == 0 ? 0.0f : glm::degrees(std::atan2(d.x, d.z));
    root->SetEulerAngles({0, yaw, 0});
}

void SubWebGroupView::SetDefaultScale() {
    if (Engine::RectTransform* root = m_Root.Get()) root->SetLocalScale({1, 1, 1});
}

// Goes further than SetShowHideActive: besides the hover behaviour it switches the objects of the
// corner handles and the bottom bar on or off.
void SubWebGroupView::SetShowHideEnable(bool active) {
    SetShowHideActive(active);
    if (Engine::CanvasGroup* scale = m_ScaleCanvasGroup.Get()) scale->gameObject()->SetActive(active);
    if (Engine::CanvasGroup* bottom = m_BottomCanvasGroup.Get()) bottom->gameObject()->SetActive(active);
}

void SubWebGroupView::SetShowHideActive(bool active) {
    if (VadevFramework::UIOnHoverShowHide* showHide = m_CanvasShowHide.Get()) showHide->SetActive(active);
}

void SubWebGroupView::SetMoveDotActive(bool active) {
    VadevFramework::CanvasGroupExtends::SetActive(m_MoveDotCanvasGroup.Get(), active);
}

void SubWebGroupView::Fade(std::shared_ptr<Engine::Tween>& tweener, Engine::CanvasGroup* group, float alpha) {
    // The running fade is stopped first, or two tweens would write the same alpha. The caller's
    // slot is taken by reference so that the next call can find the new tween; without a group the
    // slot is emptied.
    if (tweener) tweener->Kill();
    tweener = group ? Engine::Tweens::Fade(group, alpha, kFadeSeconds) : nullptr;
}

void SubWebGroupView::SetMoveState(bool isMove) {
    Fade(m_MoveAlphaTweener, m_CenterCanvasGroup.Get(), isMove ? kDimmedAlpha : 1.0f);
    // With the hover behaviour off during a move, the ray entering or leaving the frame does not
    // switch the controls.
    SetShowHideActive(!isMove);
    if (m_MoveDotCanvasGroup) SetMoveDotActive(isMove);
}

void SubWebGroupView::SetTouchPadMoveTipState(bool isOn) {
    Fade(m_TouchPadMoveTipTweener, m_TouchPadTipCanvas.Get(), isOn ? 1.0f : 0.0f);
}

void SubWebGroupView::Set3DofRayMoveTipState(bool isOn) {
    Fade(m_3DofRayMoveTipTweener, m_3DOFTipCanvas.Get(), isOn ? 1.0f : 0.0f);
}

// A null view is ignored and its callback is not run. The parent is set before the base class
// shows the view, so that it appears inside this frame.
void SubWebGroupView::AddAndShowSubView(std::shared_ptr<VadevFramework::IView> view, VadevFramework::Action callback) {
    if (!view) return;
    view->SetParentNode(m_CenterCanvas.Get());
    ViewGroup::AddAndShowSubView(std::move(view), std::move(callback));
}

// None and unknown values give null, which the accessors below pass on, so their callers must
// expect null both for such a type and for an absent part.
const SubWebGroupView::CornerParts* SubWebGroupView::CornerOf(ScaleType type) const {
    switch (type) {
        case ScaleType::RightUp: return &m_RightUp;
        case ScaleType::LeftUp: return &m_LeftUp;
        case ScaleType::RightBottom: return &m_RightBottom;
        case ScaleType::LeftBottom: return &m_LeftBottom;
        default: return nullptr;
    }
}

VadevFramework::UIOnHoverTap* SubWebGroupView::Corner(ScaleType type) const {
    const CornerParts* parts = CornerOf(type);
    return parts ? parts->button.Get() : nullptr;
}

VadevFramework::UIOnHoverEvent* SubWebGroupView::CornerEvent(ScaleType type) const {
    const CornerParts* parts = CornerOf(type);
    return parts ? parts->event.Get() : nullptr;
}

Engine::Image* SubWebGroupView::CornerImage(ScaleType type) const {
    const CornerParts* parts = CornerOf(type);
    return parts ? parts->image.Get() : nullptr;
}

Engine::CanvasGroup* SubWebGroupView::CornerHover(ScaleType type) const {
    const CornerParts* parts = CornerOf(type);
    return parts ? parts->hover.Get() : nullptr;
}

// The sprite is switched on all four corners together, not just on the grabbed one.
void SubWebGroupView::SetScaleImage(bool isShow) {
    const std::shared_ptr<Engine::Sprite>& sprite = isShow ? m_SpriteHor : m_SpriteDef;
    for (const CornerParts* parts : {&m_RightUp, &m_LeftUp, &m_RightBottom, &m_LeftBottom})
        if (Engine::Image* image = parts->image.Get()) image->SetSprite(sprite);
}

void SubWebGroupView::SetScaleState(bool isScale) {
    Fade(m_ScaleAlphaTweener, m_CenterCanvasGroup.Get(), isScale ? kDimmedAlpha : 1.0f);
    SetShowHideActive(!isScale);
}

void SubWebGroupView::SetScaleTipState(bool isOn) {
    Fade(m_ScaleTipTweener, m_ScaleTipCanvas.Get(), isOn ? 1.0f : 0.0f);
}

// The zoomIn text goes to the big label and zoomOut to the small one. The labels are looked up on
// each call and not kept by FindParts.
void SubWebGroupView::SetZoom(const std::string& zoomIn, const std::string& zoomOut) {
    if (Engine::Ref<Engine::Text> small = Part<Engine::Text>(kSmallLabel))
        small->SetText(VadevFramework::TDLanguageTable::Get(zoomOut));
    if (Engine::Ref<Engine::Text> big = Part<Engine::Text>(kBigLabel))
        big->SetText(VadevFramework::TDLanguageTable::Get(zoomIn));
}

void SubWebGroupView::SetScaleMax() {
    Engine::RectTransform* root = m_Root.Get();
    if (!root) return;
    glm::vec3 scale = root->localScale();
    // The x axis decides for all three. The limit is tested before the step, so a scale of 3.995
    // still goes to about 4.005, and the next call sets it back to exactly 4.
    if (scale.x >= m_MaxScalcValue) {
        root->SetLocalScale(m_MaxScalc);
        return;
    }
    // A step of m_ScalcSpeed blended in at that same factor, per axis.
    for (int axis = 0; axis < 3; ++axis) scale[axis] += ((scale[axis] + m_ScalcSpeed) - scale[axis]) * m_ScalcSpeed;
    // With a speed of 0.1 a step adds 0.1 * 0.1 = 0.01, so going from 1 to 4 takes about 300
    // calls.
    root->SetLocalScale(scale);
}

void SubWebGroupView::SetScaleMin() {
    Engine::RectTransform* root = m_Root.Get();
    if (!root) return;
    glm::vec3 scale = root->localScale();
    // Mirrors SetScaleMax: 0.505 steps down to about 0.495, and the following call settles it at
    // 0.5.
    if (scale.x <= m_MinScalcValue) {
        root->SetLocalScale(m_MinScalc);
        return;
    }
    // Subtracts the same fixed 0.01 from each axis; the step does not shrink with the frame, so
    // small frames change faster in proportion.
    for (int axis = 0; axis < 3; ++axis) scale[axis] += ((scale[axis] - m_ScalcSpeed) - scale[axis]) * m_ScalcSpeed;
    root->SetLocalScale(scale);
}

}  // namespace Nimbo
