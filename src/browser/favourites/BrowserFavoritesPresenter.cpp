/*
 * Feeds the page's loop list from the favourites model: ShowCount tells the list how many rows
 * there are, and the list calls ItemAt back for the rows it needs. No copy of the favourites is
 * kept, so the count has to be set again after the model changes. The swipe list and the
 * OnRefreshFav listener are switched on in OnShowStart and off in OnHideStart, and the two must
 * stay paired.
 */
#include "browser/favourites/BrowserFavoritesPresenter.h"

#include "browser/favourites/BrowserFavItemRender.h"
#include "browser/favourites/BrowserFavoritesView.h"
#include "engine/core/GameObject.h"
#include "framework/events/ids/ViewEventID.h"

namespace Nimbo {

void BrowserFavoritesPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

void BrowserFavoritesPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // The list starts with no rows; this only installs the row callback, which must be in place
    // before the first show sets the real count.
    if (VadevFramework::LoopListView* list = m_View ? m_View->InfiList() : nullptr)
        list->InitListView(
            0, [this](VadevFramework::LoopListView& listView, int index) { return ItemAt(listView, index); });
}

void BrowserFavoritesPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (VadevFramework::SwipeList* swipe = m_View ? m_View->FingerSwipeList() : nullptr) swipe->Enable();
    m_Listeners.Register(VadevFramework::ViewEventID::OnRefreshFav,
                         VadevFramework::OnEvent::Bind<&BrowserFavoritesPresenter::OnRefreshFav>(this));
    RefreshList();
}

void BrowserFavoritesPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (VadevFramework::SwipeList* swipe = m_View ? m_View->FingerSwipeList() : nullptr) {
        swipe->Disable();
        swipe->Active(false);
    }
    // The binding names the same method and object as the one registered on show, so that it
    // matches that listener and removes it.
    m_Listeners.UnRegister(VadevFramework::ViewEventID::OnRefreshFav,
                           VadevFramework::OnEvent::Bind<&BrowserFavoritesPresenter::OnRefreshFav>(this));
}

void BrowserFavoritesPresenter::RefreshList() { ShowCount(true); }

void BrowserFavoritesPresenter::OnRefreshFav(int, const Engine::ObjectArray&) { ShowCount(false); }

// With resetPos the list returns to the top, as on a show; without it the position is kept, so
// deleting a favourite far down does not throw the user back to the start.
void BrowserFavoritesPresenter::ShowCount(bool resetPos) {
    VadevFramework::LoopListView* list = m_View ? m_View->InfiList() : nullptr;
    if (!list) return;
    list->SetListItemCount(m_Model ? static_cast<int>(m_Model->DataList().size()) : 0, resetPos);
    // A new count alone does not give the visible tiles their new records: once the second of five
    // favourites is deleted, the second row must show what was the third.
    list->RefreshAllShownItem();
}

VadevFramework::LoopListViewItem* BrowserFavoritesPresenter::ItemAt(VadevFramework::LoopListView& list, int index) {
    // With five favourites, indices 0 to 4 get a row; anything else gets null, meaning no row.
    if (!m_Model || index < 0 || static_cast<std::size_t>(index) >= m_Model->DataList().size()) return nullptr;
    VadevFramework::LoopListViewItem* item = list.NewListViewItem(BrowserFavoritesView::kItemTemplate);
    if (!item) return nullptr;
    auto* render = item->gameObject()->GetComponent<BrowserFavItemRender>();
    // A pooled row keeps the component from its earlier use, so it is added only the first time
    // the row appears.
    if (!render) render = item->gameObject()->AddComponent<BrowserFavItemRender>();
    render->OnRenderer(m_Model->DataList()[static_cast<std::size_t>(index)]);
    return item;
}

}  // namespace Nimbo
