#pragma once

#include <memory>

#include "browser/favourites/IBrowserFavoritesView.h"
#include "engine/base/Value.h"
#include "shell/services/IBrowserFavModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The favourites page's presenter: the list shows the store's live list of
// favourites, one tile a row, from the top on every show; while shown,
// OnRefreshFav (a favourite deleted or saved anywhere) lays the tiles out
// again where the list stands. The swipe list moves it only while shown.
// Main thread only.
class BrowserFavoritesPresenter : public VadevFramework::PresenterBase<IBrowserFavoritesView>,
                                  public IBrowserFavoritesPresenter {
public:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void RefreshList();
    void OnRefreshFav(int key, const Engine::ObjectArray& param);

private:
    VadevFramework::LoopListViewItem* ItemAt(VadevFramework::LoopListView& list, int index);
    void ShowCount(bool resetPos);

    std::shared_ptr<IBrowserFavModel> m_Model;
};

}  // namespace Nimbo
