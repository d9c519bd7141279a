/*
 * Tests the favourites panel, view 22, that opens over a web page: saving the page, pinning it to
 * the home, writing its icon to a file, and opening or deleting a favourite from its row. A test
 * puts a window into the browser's list with ShowPage, opens the panel with OpenPanel and then
 * calls the presenter's button handlers or a row's methods. The outcome is read from the store,
 * the toasts, the voice words, the recorded events and the icon file. IconPageModel stands for the
 * window so that a test can choose the icon data the phone would report.
 */
#include "browser/favpanel/BrowserNavFavPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "browser/BrowserTest.h"
#include "browser/favpanel/BrowserNavFavItemRender.h"
#include "browser/favpanel/BrowserNavFavView.h"
#include "browser/web/WebBrowserModel.h"
#include "engine/assets/Texture2D.h"
#include "engine/base/Base64.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/Application.h"
#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/textures/TextureLoader.h"
#include "shell/toast/Toast.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/PictureServer.h"
#include "support/TestImages.h"
#include "support/TextureAnswer.h"
#include "ui/widgets/SpriteTable.h"

namespace NimboTest {
namespace {

using Nimbo::BrowserNavFavPresenter;
using VadevFramework::ViewEventID;

// A window whose page reported the icon the test gives, as the phone hands it over.
class IconPageModel : public Nimbo::WebBrowserModel {
public:
    std::string GetBitMap() override { return bitmap; }
    int GetBitMapWidth() override { return width; }
    int GetBitMapHeight() override { return height; }

    // Base64 text of an image file, as the presenter expects it. The reported size is kept apart
    // from it, so a test can pair a good picture with an unusable size.
    std::string bitmap;
    int width = 16;
    int height = 16;
};

// Adds the window and panel helpers. The panel works on the current window, so tests call ShowPage
// before OpenPanel.
class BrowserNavFavPresenterTest : public BrowserTest {
protected:
    // A shown page in a new current window: its address, title and whether it reported an icon.
    std::shared_ptr<IconPageModel> ShowPage(const std::string& url, const std::string& title, bool icon) {
        auto page = std::make_shared<IconPageModel>();
        // Derives the window's id from the address, so windows for different pages can be told
        // apart in the events.
        page->SetID(url + "#window");
        page->SetCurrentUrl(url);
        page->SetCurrentName(title);
        // A set icon path is what marks the page as having reported an icon. The bitmap below is
        // filled in either way, so a page shown without an icon also checks that the presenter
        // goes by this mark.
        page->SetCurrentIconPath(icon ? std::optional<std::string>("1") : std::nullopt);
        const auto png = EncodePng(16, 16, 4);
        page->bitmap = Engine::Base64Encode(png);
        List()->WebModelList().push_back(page);
        return page;
    }
    // Creates and shows a new panel and keeps it in m_Panel, which Presenter, Rows and Titles then
    // use. Tests that open several panels destroy the previous one first.
    Nimbo::BrowserNavFavView& OpenPanel() {
        auto view = VadevFramework::Container::Resolve<VadevFramework::IView>(22);
        m_Panel = view;
        view->Create({});
        RunFrames(2);
        view->Show({});
        RunFrames(2);
        return dynamic_cast<Nimbo::BrowserNavFavView&>(*view);
    }
    // Needs an open panel, as m_Panel is null before OpenPanel; a presenter of another type would
    // make the cast throw.
    BrowserNavFavPresenter& Presenter() { return dynamic_cast<BrowserNavFavPresenter&>(*m_Panel->Presenter()); }
    std::vector<Nimbo::BrowserNavFavItemRender*> Rows() {
        std::vector<Nimbo::BrowserNavFavItemRender*> rows;
        auto& panel = dynamic_cast<Nimbo::BrowserNavFavView&>(*m_Panel);
        for (auto [index, item] : panel.InfiList()->ShownItems())
            rows.push_back(item->gameObject()->GetComponent<Nimbo::BrowserNavFavItemRender>());
        return rows;
    }
    static std::string Title(Nimbo::BrowserNavFavItemRender* row) {
        return row->transform()->Find("Root/TitleText")->GetComponent<Engine::Text>()->text();
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (auto* row : Rows()) titles.push_back(Title(row));
        return titles;
    }
    // Accepts exactly 32 characters, each a digit or a letter from a to f; capitals fail.
    static bool IsLowerHex32(const std::string& text) {
        return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
    }

    // Null until OpenPanel has run.
    std::shared_ptr<VadevFramework::IView> m_Panel;
};

TEST_F(BrowserNavFavPresenterTest, TheTemplateHoldsEveryPathAndTheWindowKnowsWhileThePanelShows) {
    AddFavourite("A", "https://a.example/");
    auto page = ShowPage("https://p.example/", "P", false);
    Nimbo::BrowserNavFavView& panel = OpenPanel();
    for (const std::string& path : Nimbo::BrowserNavFavView::TemplatePaths())
        EXPECT_NE(panel.Root()->Find(path), nullptr) << path;
    // The flag sits on the window's model and must follow the panel: set while it is shown,
    // cleared again after Hide and two frames.
    EXPECT_TRUE(page->IsShowNavFav());
    EXPECT_EQ(Titles(), (std::vector<std::string>{"A"}));
    panel.Hide({});
    RunFrames(2);
    EXPECT_FALSE(page->IsShowNavFav());
}

// Saving a page adds its row at the end, named by its title or, without
// one, by its address; the toast shows and the bar gets the voice word at
// once. Saving it again stores nothing and shows no toast, but the lists
// still refresh and scroll to the end.
TEST_F(BrowserNavFavPresenterTest, SavingAPageAddsItsRowToastsAndRegistersItsVoiceWordOnce) {
    // `name` is the expected row title: the page's title, or its address when the title is empty.
    struct Page {
        std::string url;
        std::string title;
        std::string name;
    };
    // The same steps run once for a titled and once for an untitled page. Each round expects a
    // store with nothing but "A" in it, so the end of the loop has to undo everything the round
    // added.
    for (const Page& shown : {Page{"https://titled.example/", "Titled", "Titled"},
                              Page{"https://untitled.example/", "", "https://untitled.example/"}}) {
        AddFavourite("A", "https://a.example/");
        ShowPage(shown.url, shown.title, false);
        // The navigation bar, view 18, has to be up before the click, because the voice word is
        // expected through it.
        auto bar = VadevFramework::Container::Resolve<VadevFramework::IView>(18);
        bar->Create({});
        bar->Show({});
        RunFrames(20);
        List()->SelectAsFirst(List()->PickFirst());
        OpenPanel();
        // Drops what the round before recorded; its listeners are already gone, so Record
        // registers each id just once.
        events.clear();
        Record({static_cast<int>(ViewEventID::OnRefreshFav), static_cast<int>(ViewEventID::OnMoveEnd)});
        Presenter().OnFavBtnClick();
        RunFrames(2);
        EXPECT_EQ(Titles(), (std::vector<std::string>{"A", shown.name}));
        EXPECT_EQ(TextToast(), "FavoritedPageSucceed");
        // One click adds exactly one phrase after A's. A second registration would make the list
        // longer and fail here.
        EXPECT_EQ(m_Voice->Phrases(), (std::vector<std::string>{"OpenVoice A", "OpenVoice " + shown.name}));
        EXPECT_EQ(m_Favs->DataList().back()->iconpath, "") << "the page reported no icon";

        // The first toast has to be gone before the second click, or its text would be taken for a
        // new one. The assertion stops the test if thirty frames were not enough.
        Nimbo::Toast::Hide();
        RunFrames(30);
        ASSERT_EQ(TextToast(), "");
        Presenter().OnFavBtnClick();
        RunFrames(2);
        EXPECT_EQ(m_Favs->DataList().size(), 2u);
        EXPECT_EQ(TextToast(), "");
        // One pair of events per click: the second click stores nothing, yet still refreshes the
        // lists and moves them to the end.
        EXPECT_EQ(events, (std::vector<std::string>{"OnRefreshFav()", "OnMoveEnd()", "OnRefreshFav()", "OnMoveEnd()"}));

        // Bar and panel are destroyed before the store is emptied, so neither reacts to the
        // removals.
        bar->Destroy();
        m_Panel->Destroy();
        RunFrames(2);
        m_Events.UnRegisterAll();
        // Walks over a copy, since Remove changes the list the loop would otherwise be reading.
        for (const auto& record : std::vector(m_Favs->DataList())) m_Favs->Remove(record->url, record);
        List()->WebModelList().clear();
        m_Voice->phrases.clear();
    }
}

TEST_F(BrowserNavFavPresenterTest, APageWithAnIconGetsItsIconFileNamedByTheAddressKey) {
    auto page = ShowPage("https://icon.example/", "Icon", true);
    OpenPanel();
    Presenter().OnFavBtnClick();
    // The file name comes from the address through ConvertKey. Addresses that differ just in their
    // path get different keys, so pages of one site don't share an icon file.
    const std::string key = BrowserNavFavPresenter::ConvertKey("https://icon.example/");
    EXPECT_TRUE(IsLowerHex32(key)) << key;
    EXPECT_NE(key, BrowserNavFavPresenter::ConvertKey("https://icon.example/x"));
    const std::string file = Engine::Application::persistentDataPath() + "/" + key + ".png";
    ASSERT_EQ(m_Favs->DataList().size(), 1u);
    EXPECT_EQ(m_Favs->DataList()[0]->iconpath, file);
    // Starts at 1 x 1, so the 16 x 16 below can only come from the file that was written.
    Engine::Texture2D written(1, 1);
    ASSERT_TRUE(written.LoadImage(ReadFile(file)));
    EXPECT_EQ(written.width(), 16);
    EXPECT_EQ(written.height(), 16);
}

// The phone's icon is outside data: a text that is no Base64, Base64 of
// no image, or no usable size writes no file and leaves the record without
// an icon path.
TEST_F(BrowserNavFavPresenterTest, AnIconThatDoesNotDecodeWritesNothingAndLeavesNoIconPath) {
    const std::string text = "not an image at all";
    struct Bad {
        std::string bitmap;
        int width;
        int height;
        std::string log;
    };
    // Each case breaks one thing. A bitmap of "valid" is a mark that keeps the good picture from
    // ShowPage, so that only the size is wrong: a width of 0, or a height of 1 << 20 = 1048576.
    const Bad cases[] = {
        {"@@not base64@@", 16, 16, "no Base64 text"},
        {Engine::Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())), 16, 16,
         "no image file"},
        {"", 16, 16, "no image file"},
        {"valid", 0, 16, "no usable size"},
        {"valid", 16, 1 << 20, "no usable size"},
    };
    int n = 0;
    for (const Bad& bad : cases) {
        // A separate address per case gives each its own record and its own icon file, so no case
        // sees what another left.
        const std::string url = "https://bad" + std::to_string(n++) + ".example/";
        auto page = ShowPage(url, "Bad", true);
        if (bad.bitmap != "valid") page->bitmap = bad.bitmap;
        page->width = bad.width;
        page->height = bad.height;
        OpenPanel();
        // Capturing starts after the panel is open, so the messages checked below come from the
        // click.
        LogCapture log;
        Presenter().OnFavBtnClick();
        // A bad icon must not cost the favourite: the record is stored all the same, just without
        // an icon path.
        ASSERT_FALSE(m_Favs->DataList().empty()) << url;
        EXPECT_EQ(m_Favs->DataList().back()->iconpath, "") << url;
        EXPECT_FALSE(std::filesystem::exists(BrowserNavFavPresenter::IconFile(url))) << url;
        // The first text shows that SaveIcon did the reporting, the second that it gave the reason
        // for this very case.
        EXPECT_TRUE(log.Contains("Cls:BrowserNavFavPresenter Func:SaveIcon Info:")) << url;
        EXPECT_TRUE(log.Contains(bad.log)) << url;
        m_Panel->Destroy();
        RunFrames(1);
    }
}

// Pinning a new page sends the tile request before the store has it, and
// toasts; pinning it again stores nothing and shows no toast.
TEST_F(BrowserNavFavPresenterTest, PinningAPageOnceStoresItAndToastsAndAgainDoesNothingVisible) {
    ShowPage("https://pin.example/", "Pin", false);
    OpenPanel();
    // Records from before the first click, as the count at the end covers both clicks.
    Record({static_cast<int>(ViewEventID::AddHomeFav)});
    Presenter().AddHomeBtnClick();
    RunFrames(2);
    EXPECT_EQ(TextToast(), "HomePageSucceed");
    // Pinning fills two lists, the addresses and the records. Neither is the list of saved
    // favourites, which stays empty.
    EXPECT_EQ(m_Favs->HomeWebFavStrList(), (std::vector<std::string>{"https://pin.example/"}));
    ASSERT_TRUE(m_Favs->WebFavList());
    EXPECT_EQ(m_Favs->WebFavList()->size(), 1u);
    EXPECT_TRUE(m_Favs->DataList().empty()) << "pinning is not saving";

    Nimbo::Toast::Hide();
    RunFrames(30);
    ASSERT_EQ(TextToast(), "");
    Presenter().AddHomeBtnClick();
    RunFrames(2);
    EXPECT_EQ(TextToast(), "");
    EXPECT_EQ(m_Favs->WebFavList()->size(), 1u);
    // One event per click although the store took just one page: the request goes out before the
    // store is asked, so whoever receives it has to cope with a repeat.
    EXPECT_EQ(events.size(), 2u) << "the app library itself skips a page pinned already";
}

TEST_F(BrowserNavFavPresenterTest, ARowTapClosesThePanelFirstThenOpensTheSiteAndDeleteTellsTheLists) {
    AddFavourite("A", "https://a.example/");
    AddFavourite("B", "https://b.example/");
    auto page = ShowPage("https://p.example/", "P", false);
    OpenPanel();
    Record({static_cast<int>(ViewEventID::OpenNavFav), static_cast<int>(ViewEventID::OpenWebBrowser),
            static_cast<int>(ViewEventID::OnRefreshFav), static_cast<int>(ViewEventID::OnDelectFav)});
    // Row 1 is B. The window has the new address right after the tap, with no frame run in
    // between.
    Rows()[1]->OnSimpleTap();
    EXPECT_EQ(page->OriURL(), "https://b.example/");
    // Row 0 is still A, since the tap left the rows as they were.
    Rows()[0]->Delete();
    RunFrames(2);
    const std::string id = page->ID();
    // The panel is told to close before the site is opened, and for the deletion the refresh comes
    // before the event with the name. Both window events carry the same id.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenNavFav(" + id + ",False)", "OpenWebBrowser(" + id + ")",
                                                "OnRefreshFav()", "OnDelectFav(A)"}));
    EXPECT_EQ(Titles(), (std::vector<std::string>{"B"}));
}

// A row rebound before its icon arrived keeps the new record's default icon.
TEST_F(BrowserNavFavPresenterTest, AnIconArrivingAfterTheRowWasReboundIsDropped) {
    PictureServer server;
    AddFavourite("Old", "https://old.example/", server.Url("/icon.png"));
    ShowPage("https://p.example/", "P", false);
    OpenPanel();
    Nimbo::BrowserNavFavItemRender* row = Rows()[0];
    // The new record has an empty icon path, so a picture on this row could only be the late
    // answer for the old record.
    row->OnRenderer(std::make_shared<Nimbo::BrowserFavData>(Nimbo::BrowserFavData{"New", "", "https://new.example/"}));
    TextureAnswer witness;
    VadevFramework::TextureLoader::Load(server.Url("/icon.png"), witness.Callback(),
                                        VadevFramework::CacheLevel::Cache_0);
    // The second load of the same address shows when the picture has arrived; the two frames after
    // it give the row's own answer time to come in and be dropped.
    ASSERT_TRUE(RunFramesUntil([&] { return witness.calls > 0; }));
    RunFrames(2);
    const auto sprite = row->GetComponentInParent<VadevFramework::SpriteTable>()->Get("DefaultIcon");
    ASSERT_TRUE(sprite);
    Engine::Transform* icon = row->transform()->Find("Root/IconBg/Icon");
    EXPECT_EQ(icon->GetComponent<Engine::RawImage>()->texture(), sprite->texture());
    // The box is checked as well as the texture, as a late picture could also have resized it; the
    // default icon's box here is 24 x 30.
    EXPECT_EQ(icon->GetComponent<Engine::RectTransform>()->sizeDelta(), glm::vec2(24, 30));
}

}  // namespace
}  // namespace NimboTest
