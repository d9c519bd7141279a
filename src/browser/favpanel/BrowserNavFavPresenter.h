#pragma once

#include <memory>
#include <string>

#include "browser/favpanel/IBrowserNavFavView.h"
#include "browser/web/IWebBrowserListModel.h"
#include "engine/base/Value.h"
#include "shell/services/IBrowserFavModel.h"
#include "ui/views/PresenterBase.h"

namespace Engine {
class Texture2D;
}

namespace Nimbo {

// The favourites panel's presenter. It keeps the window that was current
// when the panel was made, marks it (IsShowNavFav) while shown, lists the
// store's live favourites and refreshes them on OnRefreshFav, and answers
// the store's accepted saves and pins with their toasts. Both buttons make
// the record of the shown page: its address, its title (the address when
// it has none) and, when the page reported an icon, the icon file
// "<data folder>/<ConvertKey(address)>.png" written from the phone's
// picture. The picture is outside data: when it is no Base64 text of an
// image, nothing is written and the record keeps no icon path. Main thread
// only.
class BrowserNavFavPresenter : public VadevFramework::PresenterBase<IBrowserNavFavView>,
                               public IBrowserNavFavPresenter {
public:
    static constexpr float kToastSeconds = 3;
    // The largest icon side taken from the phone.
    static constexpr int kMaxIconSide = 4096;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void OnFavBtnClick() override;
    void AddHomeBtnClick() override;

    void RefreshList();
    void OnRefreshFav(int key, const Engine::ObjectArray& param);
    void OnSavWebSuc(int key, const Engine::ObjectArray& param);
    void OnAddHomeWebSuc(int key, const Engine::ObjectArray& param);
    // Writes the page's icon file; false (with a log line) when nothing was written.
    bool SaveIcon();
    // The MD5 of the address, "_" and the app's version: 32 lower-case hexadecimal digits.
    static std::string ConvertKey(const std::string& url);
    static bool SaveTextureToFile(const Engine::Texture2D& texture, const std::string& fileName);
    static std::string IconFile(const std::string& url);

    const std::shared_ptr<IWebBrowserModel>& WebModel() const { return m_WebModel; }

private:
    std::shared_ptr<BrowserFavData> ShownPageRecord();
    bool PageHasIcon() const;
    VadevFramework::LoopListViewItem* RowAt(VadevFramework::LoopListView& list, int index);
    void ShowCount(bool resetPos);

    std::shared_ptr<IBrowserFavModel> m_Model;
    std::shared_ptr<IWebBrowserListModel> listModel;
    std::shared_ptr<IWebBrowserModel> m_WebModel;
};

}  // namespace Nimbo
