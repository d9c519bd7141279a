/*
 * Turns a template into a live view and drives it through show, hide and destruction, telling the
 * presenter at each stage. Create and Preload load the template in different ways but meet in
 * CreateFromTemplate, which instantiates it, fills m_Root and m_RootCanvas and sets m_Created.
 * Show and Hide wrap the caller's callback in ThenPresenter, so that the presenter hears of
 * completion before the caller does. Work that may finish later captures a watcher of m_Life
 * beside the raw this pointer and tests it first.
 */
#include "ui/views/ViewBaseCore.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "framework/resources/ResLoaderExtends.h"
#include "framework/util/UniError.h"
#include "ui/UIComponentRegister.h"
#include "ui/views/NodeContainer.h"
#include "ui/views/UISetting.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace VadevFramework {

std::shared_ptr<IAssetBundleLoader> ViewBaseCore::AssetBundleLoader() const {
    if (!m_AbLoader) m_AbLoader = UISetting::DefaultAssetBundleLoader();
    return m_AbLoader;
}

bool ViewBaseCore::Active() const { return CanvasGroupExtends::IsActive(m_RootCanvas.Get()); }

void ViewBaseCore::SetActive(bool active) { CanvasGroupExtends::SetActive(m_RootCanvas.Get(), active); }

void ViewBaseCore::Create(Action callback) {
    HookPresenter();  // a view's first use installs its presenter
    if (m_Created) {
        if (callback) callback();
        return;
    }
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    ResLoaderExtends::GetObjByResInfo(
        this,
        [this, life, callback](const std::string& abPath, const std::string&, std::shared_ptr<Engine::Prefab> prefab) {
            if (!life.expired()) CreateFromTemplate(abPath, prefab, callback);
        },
        UISetting::DefaultAssetLoadParam());
}

void ViewBaseCore::Preload(Action callback, bool instantiate) {
    HookPresenter();
    if (m_Created) return;
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    ResLoaderExtends::GetObjAsyncByResInfo(
        this,
        [this, life, callback, instantiate](const std::string& abPath, const std::string&,
                                            std::shared_ptr<Engine::Prefab> prefab) {
            if (life.expired()) return;
            // The completion hides the new instance before the caller's callback runs, so a
            // preloaded view stays invisible until it is shown.
            if (instantiate) CreateFromTemplate(abPath, prefab, [this] { SetActive(false); });
            if (callback) callback();
        },
        UISetting::DefaultAssetLoadParam());
}

void ViewBaseCore::CreateFromTemplate(const std::string& abPath, const std::shared_ptr<Engine::Prefab>& prefab,
                                      const Action& completion) {
    // Create and Preload can both be waiting for a load. The second arrival runs its completion
    // and returns, so the view gets one instance.
    if (m_Created) {  // an earlier load of this view arrived first
        if (completion) completion();
        return;
    }
    const std::string className = ResLoaderExtends::ClassName(*this);
    if (!prefab)
        throw std::runtime_error(" ## Uni Exception ## Cls:" + className + " Func:Create Info:Load res failed !");
    UIComponentRegister::RegistAll();
    Engine::GameObject* instance = Engine::Object::Instantiate(prefab, FindParentNode(className), false);
    auto* root = instance ? dynamic_cast<Engine::RectTransform*>(instance->transform()) : nullptr;
    if (!root) {
        Engine::Object::Destroy(instance);
        throw std::runtime_error(" ## Uni Exception ## Cls:" + className + " Func:Create Info:Instantiate failed !");
    }
    m_Root = Engine::Ref<Engine::RectTransform>(root);
    // Active and SetActive work through the canvas group, so a template without one is given one
    // here.
    Engine::CanvasGroup* canvas = instance->GetComponent<Engine::CanvasGroup>();
    if (!canvas) canvas = instance->AddComponent<Engine::CanvasGroup>();
    m_RootCanvas = Engine::Ref<Engine::CanvasGroup>(canvas);
    // OnCreate runs before the presenter hears of creation, so OnCreateCompleted finds the widgets
    // already looked up. Created() is still false inside OnCreate.
    OnCreate();
    m_Created = true;
    Tell(&IPresenter::OnCreateCompleted);
    // The completion may destroy this view object. The watcher is a local, so it can still be
    // tested afterwards, before AssetBundleLoader() touches a member.
    const Engine::LifetimeToken::Watcher life = m_Life.Watch();
    if (completion) completion();
    if (life.expired()) return;
    if (std::shared_ptr<IAssetBundleLoader> loader = AssetBundleLoader()) loader->Unload(abPath, false);
}

// The first source that applies wins: the node set on the view, then the class's ParentInfo(),
// then UISetting's default, then ParentParam::Default. With no node, no ParentInfo() and an empty
// default, the search is by name for "Canvas".
Engine::Transform* ViewBaseCore::FindParentNode(const std::string& className) const {
    if (Engine::Transform* node = m_ParentNode.Get()) return node;
    ParentParam param = UISetting::DefaultParentParam().value_or(ParentParam::Default);
    if (std::optional<ParentInfoAttribute> info = ParentInfo()) param = {info->type, std::string(info->param)};
    Engine::Transform* node = nullptr;
    switch (param.findType) {
        case FindType::FindWithName: node = NodeContainer::FindNodeWithName(param.param); break;
        case FindType::FindWithTag: node = NodeContainer::FindNodeWithTag(param.param); break;
        // No search was asked for, so null is returned without the log line that a failed search
        // gets.
        default: return nullptr;
    }
    if (!node)
        UniError::Log(className, "Create",
                      "No parent node \"" + param.param + "\" (" + Engine::EnumToString(param.findType) +
                          "); placed at the scene root");
    return node;
}

void ViewBaseCore::LogMissingPart(const std::string& path, const std::string& type) {
    // The path alone is the key, so asking for a second component type at a path already logged
    // adds no line.
    if (!m_MissingParts.insert(path).second) return;
    UniError::Log(ResLoaderExtends::ClassName(*this), "FindPart", {{"Path", path}}, "the template has no " + type);
}

// In ViewBase, HookPresenter() resolves and installs the presenter on first use, so any hook sent
// through here, even OnFocus, can be what brings it in.
void ViewBaseCore::Tell(void (IPresenter::*hook)()) const {
    if (IPresenter* presenter = HookPresenter()) (presenter->*hook)();
}

Action ViewBaseCore::ThenPresenter(void (IPresenter::*hook)(), Action callback) const {
    return [this, life = m_Life.Watch(), hook, callback] {
        if (life.expired()) return;
        Tell(hook);
        if (callback) callback();
    };
}

void ViewBaseCore::Show(Action callback) {
    // The start hook goes out before OnShow, so the presenter can refresh the widgets while the
    // view is still hidden.
    Tell(&IPresenter::OnShowStart);
    OnShow(ThenPresenter(&IPresenter::OnShowCompleted, std::move(callback)));
}

void ViewBaseCore::Hide(Action callback) {
    Tell(&IPresenter::OnHideStart);
    OnHide(ThenPresenter(&IPresenter::OnHideCompleted, std::move(callback)));
}

void ViewBaseCore::Focus() { Tell(&IPresenter::OnFocus); }

void ViewBaseCore::UnFocus() { Tell(&IPresenter::OnUnFocus); }

void ViewBaseCore::Destroy() {
    // The view's own clean-up and then the presenter's run while the widgets still exist.
    // SetPresenter(nullptr) follows, which in ViewBase uninstalls the presenter and keeps a new
    // one from being resolved, and the scene object goes last.
    OnDestroy();
    Tell(&IPresenter::OnDestroy);
    SetPresenter(nullptr);
    Engine::RectTransform* root = m_Root.Get();
    Engine::Object::Destroy(root ? root->gameObject() : nullptr);
}

// An override has to run the callback itself once its showing is finished. Otherwise
// OnShowCompleted is not sent and a ViewGroup counting this view does not complete.
void ViewBaseCore::OnShow(Action callback) {
    SetActive(true);
    if (callback) callback();
}

void ViewBaseCore::OnHide(Action callback) {
    SetActive(false);
    if (callback) callback();
}

}  // namespace VadevFramework
