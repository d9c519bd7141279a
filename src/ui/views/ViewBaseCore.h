#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "engine/base/LifetimeToken.h"
#include "engine/base/TypeName.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "framework/resources/IResLoader.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/views/ParentInfoAttribute.h"

namespace Engine {
class Prefab;
}

namespace VadevFramework {

// What every view loaded from its own template shares, whatever its
// presenter's type (ViewBase<TPresenter> adds the presenter): the template
// load, the instance under the parent node, and showing and hiding through
// the canvas group on the instance's root.
//
// The template is the asset named like the view's class in the bundle
// "AssetBundle/<class name in lower case>.assetbundle", loaded at once,
// unless the class names others through its ResInfoAttribute (IResLoader::
// ResInfo). It is placed under ParentNode when one is set and alive, else
// under the node UISetting's default parent parameter finds ("Canvas" by
// name), unless the class declares a ParentInfoAttribute, which a view
// hands over by overriding ParentInfo:
//
//   static constexpr ParentInfoAttribute kParentInfo{FindType::FindWithTag, "WindowUI"};
//   std::optional<ParentInfoAttribute> ParentInfo() const override { return ParentInfoOf<SubWebGroupView>(); }
//
// A parent that the scene does not have is logged and the view goes to the
// scene root. A missing template, or one whose root is not a RectTransform
// (that instance is destroyed again), raises std::runtime_error and leaves
// the view uncreated. After creation the bundle is unloaded, keeping the
// loaded objects.
//
// The interface operations are fixed; screens override OnCreate (their
// widget look-ups, by path under Root() through FindPart), and OnShow, OnHide, OnDestroy
// and Active when they show themselves differently. Presenter hooks are
// skipped while there is no presenter. Deferred completions fall silent once
// the view object is gone. Main thread only.
class ViewBaseCore : public virtual IView, public IResLoader {
public:
    ~ViewBaseCore() override = default;

    Engine::Transform* ParentNode() const final { return m_ParentNode.Get(); }
    void SetParentNode(Engine::Transform* node) final { m_ParentNode = Engine::Ref<Engine::Transform>(node); }
    // The loader installed, else (and from then on) UISetting's default.
    std::shared_ptr<IAssetBundleLoader> AssetBundleLoader() const final;
    void SetAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader) final { m_AbLoader = std::move(loader); }

    bool Active() const override;
    void SetActive(bool active) override;
    // Already created: the callback runs at once and nothing is loaded.
    void Create(Action callback) final;
    // Loads the template over frames; already created: nothing, not even the
    // callback. Without instantiate the template stays loaded and its bundle open.
    void Preload(Action callback, bool instantiate) final;
    void Show(Action callback) final;
    void Hide(Action callback) final;
    void Focus() final;
    void UnFocus() final;
    // The root scene object goes at once, with everything under it.
    void Destroy() final;

    // The class's ParentInfoAttribute, for views that declare one.
    virtual std::optional<ParentInfoAttribute> ParentInfo() const { return std::nullopt; }
    // The template's root scene object; null before creation.
    Engine::RectTransform* Root() const { return m_Root.Get(); }

protected:
    ViewBaseCore() = default;

    virtual void OnCreate() = 0;
    // Active true, then the callback.
    virtual void OnShow(Action callback);
    // Active false, then the callback.
    virtual void OnHide(Action callback);
    virtual void OnDestroy() {}

    // The presenter the hooks go to, or null.
    virtual IPresenter* HookPresenter() const = 0;

    Engine::CanvasGroup* RootCanvas() const { return m_RootCanvas.Get(); }
    bool Created() const { return m_Created; }
    // Expires with the view object, for completions that may outlive it.
    Engine::LifetimeToken::Watcher LifeToken() const { return m_Life.Watch(); }

    // The part of the template at `path` under Root(): the component T of
    // the object there, or the object itself for T = GameObject. A part the
    // template lacks is an empty Ref, and the view logs each such path once:
    //   "## Uni Error ## Cls:<class> Func:FindPart Path:<path> Info:the template has no <T>"
    template <class T>
    Engine::Ref<T> FindPart(const std::string& path) {
        Engine::Transform* child = Root() ? Root()->Find(path) : nullptr;
        T* part = nullptr;
        if constexpr (std::is_same_v<T, Engine::GameObject>)
            part = child ? child->gameObject() : nullptr;
        else
            part = child ? child->GetComponent<T>() : nullptr;
        if (!part) LogMissingPart(path, Engine::TypeName<T>());
        return Engine::Ref<T>(part);
    }

private:
    // The creation step, once the template has arrived.
    void CreateFromTemplate(const std::string& abPath, const std::shared_ptr<Engine::Prefab>& prefab,
                            const Action& completion);
    Engine::Transform* FindParentNode(const std::string& className) const;
    void LogMissingPart(const std::string& path, const std::string& type);
    // Tells the presenter, when there is one.
    void Tell(void (IPresenter::*hook)()) const;
    // A completion that tells the presenter `hook`, then runs the callback.
    Action ThenPresenter(void (IPresenter::*hook)(), Action callback) const;

    Engine::Ref<Engine::RectTransform> m_Root;
    Engine::Ref<Engine::CanvasGroup> m_RootCanvas;
    mutable std::shared_ptr<IAssetBundleLoader> m_AbLoader;
    bool m_Created = false;
    Engine::Ref<Engine::Transform> m_ParentNode;
    Engine::LifetimeToken m_Life;
    std::set<std::string> m_MissingParts;  // the paths logged by FindPart
};

}  // namespace VadevFramework
