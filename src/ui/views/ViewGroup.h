#pragma once

#include <memory>
#include <vector>

#include "engine/base/LifetimeToken.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace VadevFramework {

// A composite view: its sub-views (m_SubViews, in order; an empty slot is
// allowed) are created, shown, hidden and preloaded together, each group
// operation completing once, when every sub-view has reported (an empty
// slot reports at once, an empty group completes at once). Its own
// presenter, set by the subclass or the caller (the group resolves none),
// hears create, show and hide, not focus or destroy. Active is true while
// any sub-view is; setting it sets them all. Deferred completions fall
// silent once the group object is gone. Main thread only.
class ViewGroup : public virtual IView {
public:
    ViewGroup() = default;
    explicit ViewGroup(std::vector<std::shared_ptr<IView>> subViews) : m_SubViews(std::move(subViews)) {}

    std::shared_ptr<IPresenter> Presenter() const override { return m_Presenter; }
    void SetPresenter(std::shared_ptr<IPresenter> presenter) override;
    Engine::Transform* ParentNode() const override { return m_ParentNode.Get(); }
    void SetParentNode(Engine::Transform* node) override { m_ParentNode = Engine::Ref<Engine::Transform>(node); }
    bool Active() const override;
    void SetActive(bool active) override;

    void Create(Action callback) override;
    // Each sub-view is destroyed; the group's presenter stays installed.
    void Destroy() override;
    void Show(Action callback) override;
    void Hide(Action callback) override;
    void Focus() override;
    void UnFocus() override;
    void Preload(Action callback, bool instantiate) override;

    // Creates the view, then shows it with the callback and adds it to the
    // sub-views. A null view: nothing.
    void AddAndShowSubView(std::shared_ptr<IView> view, Action callback);
    // Hides the view with the callback and takes it out of the sub-views; it
    // is not destroyed. A null view: nothing.
    void RemoveAndHideSubView(const std::shared_ptr<IView>& view, Action callback);

    const std::vector<std::shared_ptr<IView>>& SubViews() const { return m_SubViews; }

protected:
    std::shared_ptr<IPresenter> m_Presenter;
    Engine::Ref<Engine::Transform> m_ParentNode;
    std::vector<std::shared_ptr<IView>> m_SubViews;

private:
    template <class... Args>
    void ForEach(void (IView::*operation)(Args...), Args... args);
    // Tells each sub-view `operation` with one counting completion, then `done`.
    template <class Operation>
    void ForEachCounted(Operation operation, Action done);
    // A completion that tells the group's presenter `hook`, then runs the callback.
    Action ThenPresenter(void (IPresenter::*hook)(), Action callback);

    Engine::LifetimeToken m_Life;
};

}  // namespace VadevFramework
