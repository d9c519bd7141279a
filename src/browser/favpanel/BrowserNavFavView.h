#pragma once

#include <string>
#include <vector>

#include "browser/favpanel/IBrowserNavFavView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The favourites panel over a window's page (view 22), from the template
// "BrowserNavFavView" of "AssetBundle/browsernavfavview.assetbundle", under
// the object tagged "WindowUI" when no parent is given: the
// save and add-to-home buttons and the recycling list
// "PnlMain/BG/ListContainer/List" of rows (the row template "FavRow"),
// moved by the SwipeList on "PnlMain/BG", which also carries the panel's
// hover events. Shown and hidden at once. Main thread only.
class BrowserNavFavView : public VadevFramework::ViewBase<IBrowserNavFavPresenter>, public IBrowserNavFavView {
public:
    static constexpr VadevFramework::ParentInfoAttribute kParentInfo{VadevFramework::FindType::FindWithTag, "WindowUI"};
    std::optional<VadevFramework::ParentInfoAttribute> ParentInfo() const override {
        return VadevFramework::ParentInfoOf<BrowserNavFavView>();
    }
    static constexpr const char* kRowTemplate = "FavRow";

    static const std::vector<std::string>& TemplatePaths();

    VadevFramework::LoopListView* InfiList() const override { return m_InfiList.Get(); }
    VadevFramework::SwipeList* FingerSwipeList() const override { return m_FingerSwipeList.Get(); }
    VadevFramework::UIOnHoverEvent* HoverEvent() const override { return m_HoverEvent.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<VadevFramework::LoopListView> m_InfiList;
    Engine::Ref<VadevFramework::SwipeList> m_FingerSwipeList;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_HoverEvent;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_SaveBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_AddHomeBtn;
};

}  // namespace Nimbo
