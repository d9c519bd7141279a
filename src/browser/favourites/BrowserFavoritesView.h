#pragma once

#include <string>
#include <vector>

#include "browser/favourites/IBrowserFavoritesView.h"
#include "engine/canvas/CanvasGroup.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The favourites page of a web window without a page (view 14), from the
// template "BrowserFavoritesView" of
// "AssetBundle/browserfavoritesview.assetbundle", under the object tagged
// "WindowUI" when no parent is given: the recycling list
// "PnlMain/ListContainer/List" of tiles (the row template "FavItem"), moved
// by the SwipeList on "PnlMain/ListContainer", under the title
// "BrowserFavorites". Showing fades the root in while it scales to 1,
// hiding fades it out while it grows to 1.5. Main thread only.
class BrowserFavoritesView : public VadevFramework::AnimViewBase<IBrowserFavoritesPresenter>,
                             public IBrowserFavoritesView {
public:
    static constexpr VadevFramework::ParentInfoAttribute kParentInfo{VadevFramework::FindType::FindWithTag, "WindowUI"};
    std::optional<VadevFramework::ParentInfoAttribute> ParentInfo() const override {
        return VadevFramework::ParentInfoOf<BrowserFavoritesView>();
    }
    static constexpr const char* kItemTemplate = "FavItem";

    static const std::vector<std::string>& TemplatePaths();

    VadevFramework::LoopListView* InfiList() const override { return m_InfiList.Get(); }
    VadevFramework::SwipeList* FingerSwipeList() const override { return m_FingerSwipeList.Get(); }

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<VadevFramework::LoopListView> m_InfiList;
    Engine::Ref<VadevFramework::SwipeList> m_FingerSwipeList;
};

}  // namespace Nimbo
