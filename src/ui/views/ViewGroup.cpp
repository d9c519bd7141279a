/*
 * Passes each operation on to the sub-views and merges their completions into one. Create, Show,
 * Hide and Preload go through ForEachCounted, which gives the sub-views a shared counting
 * callback, while the other operations use the plain ForEach. Both walk a copy of m_SubViews,
 * which also keeps a view alive if it is removed during the walk.
 */
#include "ui/views/ViewGroup.h"

#include <algorithm>

#include "ui/views/CountingCompletion.h"

namespace VadevFramework {

void ViewGroup::SetPresenter(std::shared_ptr<IPresenter> presenter) {
    if (m_Presenter) m_Presenter->Uninstall();
    m_Presenter = std::move(presenter);
    if (!m_Presenter) return;
    // The view is set before Install() so that the presenter can already reach it there.
    m_Presenter->SetView(this);
    m_Presenter->Install();
}

// Empty slots count as inactive, so a group with no views is inactive.
bool ViewGroup::Active() const {
    return std::any_of(m_SubViews.begin(), m_SubViews.end(), [](const auto& view) { return view && view->Active(); });
}

void ViewGroup::SetActive(bool active) { ForEach(&IView::SetActive, active); }

template <class... Args>
void ViewGroup::ForEach(void (IView::*operation)(Args...), Args... args) {
    for (const std::shared_ptr<IView>& view : std::vector(m_SubViews))  // the operations may change the list
        if (view) (view.get()->*operation)(args...);
}

template <class Operation>
void ViewGroup::ForEachCounted(Operation operation, Action done) {
    std::vector<std::shared_ptr<IView>> views = m_SubViews;  // the operations may change the list
    // The count includes empty slots, which is why they must report too: with three slots, one of
    // them empty, done waits for two views and one immediate report.
    Action report = CountingCompletion::Make(static_cast<int>(views.size()), std::move(done));
    for (const std::shared_ptr<IView>& view : views) {
        if (view)
            operation(*view, report);
        else
            report();
    }
}

Action ViewGroup::ThenPresenter(void (IPresenter::*hook)(), Action callback) {
    return [this, life = m_Life.Watch(), hook, callback] {
        // A sub-view may finish loading after the group is gone, so this test comes before
        // m_Presenter is touched.
        if (life.expired()) return;
        if (m_Presenter) (m_Presenter.get()->*hook)();
        if (callback) callback();
    };
}

void ViewGroup::Create(Action callback) {
    ForEachCounted([](IView& view, const Action& report) { view.Create(report); },
                   ThenPresenter(&IPresenter::OnCreateCompleted, std::move(callback)));
}

void ViewGroup::Destroy() { ForEach(&IView::Destroy); }

void ViewGroup::Show(Action callback) {
    if (m_Presenter) m_Presenter->OnShowStart();
    ForEachCounted([](IView& view, const Action& report) { view.Show(report); },
                   ThenPresenter(&IPresenter::OnShowCompleted, std::move(callback)));
}

void ViewGroup::Hide(Action callback) {
    if (m_Presenter) m_Presenter->OnHideStart();
    ForEachCounted([](IView& view, const Action& report) { view.Hide(report); },
                   ThenPresenter(&IPresenter::OnHideCompleted, std::move(callback)));
}

void ViewGroup::Focus() { ForEach(&IView::Focus); }

void ViewGroup::UnFocus() { ForEach(&IView::UnFocus); }

void ViewGroup::Preload(Action callback, bool instantiate) {
    ForEachCounted([instantiate](IView& view, const Action& report) { view.Preload(report, instantiate); },
                   std::move(callback));
}

void ViewGroup::AddAndShowSubView(std::shared_ptr<IView> view, Action callback) {
    if (!view) return;
    // The view joins the list after its creation, so group operations in the meantime pass it by.
    // The lambda holds the view until then.
    view->Create([this, life = m_Life.Watch(), view, callback] {
        if (life.expired()) return;
        view->Show(callback);
        // Show may run the callback at once, and that callback may destroy the group, hence the
        // second test before m_SubViews is used.
        if (!life.expired()) m_SubViews.push_back(view);
    });
}

void ViewGroup::RemoveAndHideSubView(const std::shared_ptr<IView>& view, Action callback) {
    if (!view) return;
    // The view leaves the list without waiting for the hide to finish. A view that is not in the
    // list is hidden all the same.
    view->Hide(std::move(callback));
    std::erase(m_SubViews, view);
}

}  // namespace VadevFramework
