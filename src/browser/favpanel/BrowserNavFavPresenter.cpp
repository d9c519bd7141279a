/*
 * Runs the favourites panel: it feeds the recycling list from the store and turns the shown page
 * into a record to save or pin. The list is set up empty on creation and gets its count at each
 * show and at each OnRefreshFav heard while shown. Both buttons go through ShownPageRecord, which
 * also writes the icon file, so a record names an icon only after the file was written. The toasts
 * hang on the store's events, not on the clicks.
 */
#include "browser/favpanel/BrowserNavFavPresenter.h"

#include <exception>

#include "browser/favpanel/BrowserNavFavItemRender.h"
#include "browser/favpanel/BrowserNavFavView.h"
#include "engine/assets/ImageConversion.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/AtomicFileWrite.h"
#include "engine/base/Base64.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/util/MD5.h"
#include "framework/util/UniError.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace {

using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;

// Turns a member function into a plain function of one common type, so that different handlers fit
// in one constant table.
template <void (BrowserNavFavPresenter::*M)(int, const Engine::ObjectArray&)>
OnEvent NavFavHandler(BrowserNavFavPresenter* presenter) {
    return OnEvent::Bind<M>(presenter);
}

// One event and the function that makes its handler. Showing and hiding walk the same table, so an
// event added there is both registered and unregistered.
struct NavFavRow {
    ViewEventID id;
    OnEvent (*handler)(BrowserNavFavPresenter*);
};
constexpr NavFavRow kNavFavRows[] = {
    {ViewEventID::OnRefreshFav, &NavFavHandler<&BrowserNavFavPresenter::OnRefreshFav>},
    {ViewEventID::OnSavWebSuc, &NavFavHandler<&BrowserNavFavPresenter::OnSavWebSuc>},
    {ViewEventID::OnAddHomeWebSuc, &NavFavHandler<&BrowserNavFavPresenter::OnAddHomeWebSuc>},
};

void NavFavAnalytics(const std::string& label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent("Nimbo_Browser", label, {});
}

void LogIconError(const std::string& info) {
    VadevFramework::UniError::Log("BrowserNavFavPresenter", "SaveIcon", info);
}

}  // namespace

void BrowserNavFavPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    fields.Field(listModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void BrowserNavFavPresenter::OnCreateCompleted() {
    if (listModel) m_WebModel = listModel->PickFirst();
    PresenterBase::OnCreateCompleted();
    // The list starts with no rows; RowAt is first needed when ShowCount sets a count above zero.
    if (VadevFramework::LoopListView* list = m_View ? m_View->InfiList() : nullptr)
        list->InitListView(
            0, [this](VadevFramework::LoopListView& listView, int index) { return RowAt(listView, index); });
}

void BrowserNavFavPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (VadevFramework::SwipeList* swipe = m_View ? m_View->FingerSwipeList() : nullptr) swipe->Enable();
    for (const NavFavRow& row : kNavFavRows) m_Listeners.Register(row.id, row.handler(this));
    // OnRefreshFav is not heard while the panel is hidden, so each show counts the store afresh.
    RefreshList();
    if (m_WebModel) m_WebModel->SetIsShowNavFav(true);
}

void BrowserNavFavPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (VadevFramework::SwipeList* swipe = m_View ? m_View->FingerSwipeList() : nullptr) {
        swipe->Disable();
        swipe->Active(false);
    }
    for (const NavFavRow& row : kNavFavRows) m_Listeners.UnRegister(row.id, row.handler(this));
    if (m_WebModel) m_WebModel->SetIsShowNavFav(false);
}

// ---- The list

void BrowserNavFavPresenter::RefreshList() { ShowCount(true); }

// Passes false for the reset, so saving or deleting a favourite does not ask the list to go back
// to its start.
void BrowserNavFavPresenter::OnRefreshFav(int, const Engine::ObjectArray&) { ShowCount(false); }

void BrowserNavFavPresenter::ShowCount(bool resetPos) {
    VadevFramework::LoopListView* list = m_View ? m_View->InfiList() : nullptr;
    if (!list) return;
    // The count goes first, then the rows on screen are bound again. After the record at index 2
    // is deleted, index 2 stands for what was at 3, so a row left alone would show the wrong
    // favourite. Without a store the list is empty.
    list->SetListItemCount(m_Model ? static_cast<int>(m_Model->DataList().size()) : 0, resetPos);
    list->RefreshAllShownItem();
}

VadevFramework::LoopListViewItem* BrowserNavFavPresenter::RowAt(VadevFramework::LoopListView& list, int index) {
    // The index is checked against the store as it is now, which may have shrunk since the list
    // was given its count. Null means no row for that index.
    if (!m_Model || index < 0 || static_cast<std::size_t>(index) >= m_Model->DataList().size()) return nullptr;
    VadevFramework::LoopListViewItem* item = list.NewListViewItem(BrowserNavFavView::kRowTemplate);
    if (!item) return nullptr;
    auto* row = item->gameObject()->GetComponent<BrowserNavFavItemRender>();
    // The row component is added the first time a pooled item is used and found again on later
    // uses.
    if (!row) row = item->gameObject()->AddComponent<BrowserNavFavItemRender>();
    row->OnRenderer(m_Model->DataList()[static_cast<std::size_t>(index)]);
    return item;
}

// ---- The store's answers

void BrowserNavFavPresenter::OnSavWebSuc(int, const Engine::ObjectArray&) {
    // Heard only between show and hide, so a save accepted while the panel is hidden brings no
    // toast from here.
    Toast::Show(VadevFramework::TDLanguageTable::Get("FavoritedPageSucceed"), kToastSeconds);
}

void BrowserNavFavPresenter::OnAddHomeWebSuc(int, const Engine::ObjectArray&) {
    Toast::Show(VadevFramework::TDLanguageTable::Get("HomePageSucceed"), kToastSeconds);
}

// ---- The buttons

void BrowserNavFavPresenter::OnFavBtnClick() {
    const auto record = ShownPageRecord();
    // There is no record only when the panel has no window; a page without a title or an icon
    // still gives one.
    if (!record) return;
    // The store takes the record before OnRefreshFav goes out, since this presenter's own answer
    // to that event reads the size of the store's list.
    if (m_Model) m_Model->Add(record->url, record);
    NavFavAnalytics("Browser_Collect");
    auto& bus = VadevFramework::EventSystemManager::Instance();
    bus.Send(ViewEventID::OnRefreshFav);
    bus.Send(ViewEventID::OnMoveEnd);
    bus.Send(ViewEventID::OnAddFav, {Engine::Value::FromObject(record)});
}

void BrowserNavFavPresenter::AddHomeBtnClick() {
    const auto record = ShownPageRecord();
    if (!record) return;
    // Before the store has it: the app library adds a tile only for an address not yet pinned.
    VadevFramework::EventSystemManager::Instance().Send(ViewEventID::AddHomeFav, {Engine::Value::FromObject(record)});
    if (m_Model) m_Model->AddHomeFav(record->url, record);
    NavFavAnalytics("Browser_Add_Applist");
}

bool BrowserNavFavPresenter::PageHasIcon() const {
    return m_WebModel && m_WebModel->CurrentIconPath() && !m_WebModel->CurrentIconPath()->empty();
}

std::shared_ptr<BrowserFavData> BrowserNavFavPresenter::ShownPageRecord() {
    if (!m_WebModel) return nullptr;
    auto record = std::make_shared<BrowserFavData>();
    record->url = m_WebModel->CurrentUrl().value_or("");
    // The name is empty only when the page has neither a title nor an address.
    record->name = m_WebModel->CurrentName().empty() ? record->url : m_WebModel->CurrentName();
    // SaveIcon builds its file name from the same current address through IconFile, so the path
    // put in the record is the file just written. If saving fails the path stays empty, and the
    // rows keep their default icon.
    if (PageHasIcon() && SaveIcon()) record->iconpath = IconFile(record->url);
    return record;
}

// ---- The icon file

std::string BrowserNavFavPresenter::ConvertKey(const std::string& url) {
    // The hash gives a file name of fixed length whatever characters the address holds. Since the
    // version is part of the text, the same address gets another file name after an update: "a" in
    // version 1.2 hashes "a_1.2".
    return VadevFramework::MD5::Get(url + "_" + Engine::Application::version());
}

std::string BrowserNavFavPresenter::IconFile(const std::string& url) {
    return Engine::Application::persistentDataPath() + "/" + ConvertKey(url) + ".png";
}

bool BrowserNavFavPresenter::SaveIcon() {
    // Checked here too because the method is public and reads m_WebModel below without another
    // test.
    if (!PageHasIcon()) return false;
    try {
        auto bytes = Engine::Base64Decode(m_WebModel->GetBitMap());
        if (!bytes) {
            LogIconError("the page's icon is no Base64 text: " + bytes.error());
            return false;
        }
        const int width = m_WebModel->GetBitMapWidth();
        const int height = m_WebModel->GetBitMapHeight();
        // The reported size is tested before a texture of that size is made. A side of 1 to 4096
        // passes; 0, a negative number or 4097 ends here with a log line.
        if (width <= 0 || height <= 0 || width > kMaxIconSide || height > kMaxIconSide) {
            LogIconError("the page's icon has no usable size: " + std::to_string(width) + " x " +
                         std::to_string(height));
            return false;
        }
        Engine::Texture2D texture(width, height);
        if (!texture.LoadImage(bytes.value())) {
            LogIconError("the page's icon is no image file");
            return false;
        }
        return SaveTextureToFile(texture, IconFile(m_WebModel->CurrentUrl().value_or("")));
    } catch (const std::exception& error) {
        // Standard exceptions from decoding, the texture or the writing end as a failed save, so
        // the button's work goes on with a record that has no icon.
        LogIconError(std::string("the page's icon could not be read: ") + error.what());
        return false;
    }
}

bool BrowserNavFavPresenter::SaveTextureToFile(const Engine::Texture2D& texture, const std::string& fileName) {
    // The picture is encoded whole in memory before the file is touched, so a failed encoding
    // leaves an earlier file of that name as it was.
    const std::vector<std::uint8_t> png = Engine::ImageConversion::EncodeToPNG(texture);
    if (png.empty()) {
        LogIconError("the icon could not be encoded as PNG");
        return false;
    }
    // The view only points into `png`, which must stay alive and unchanged until the call returns.
    auto written = Engine::AtomicFileWrite::Replace(
        fileName, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    if (!written) {
        LogIconError("the icon file " + fileName + " could not be written: " + written.error());
        return false;
    }
    return true;
}

}  // namespace Nimbo
