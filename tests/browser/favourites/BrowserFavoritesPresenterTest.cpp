/*
 * Tests the favourites page, view 14, through its real template: listing, deleting, the delete
 * button that a long press brings up, opening a site, and the tiles' icons. Tests fill the store
 * with AddFavourite first, then open the page with OpenPage, and reach the tiles through Tiles,
 * which reads the page opened last. Input arrives either as simulated gestures on a hovered tile
 * or by calling a tile's methods directly. Effects are checked on the tiles, in the store and in
 * the recorded events.
 */
#include "browser/favourites/BrowserFavoritesPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "browser/BrowserTest.h"
#include "browser/favourites/BrowserFavItemRender.h"
#include "browser/favourites/BrowserFavoritesView.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/core/Application.h"
#include "framework/core/Container.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/textures/TextureLoader.h"
#include "platform/touch/GestureSource.h"
#include "support/FrameWait.h"
#include "support/PictureServer.h"
#include "support/TestImages.h"
#include "support/TextureAnswer.h"
#include "ui/widgets/SpriteTable.h"

namespace NimboTest {
namespace {

using Nimbo::BrowserFavItemRender;
using VadevFramework::ViewEventID;

// Adds the page helpers to the browser surroundings. The gesture source is static, so it is reset
// before and after each test and no gesture or listener carries over.
class BrowserFavoritesPresenterTest : public BrowserTest {
protected:
    void SetUp() override {
        BrowserTest::SetUp();
        Platform::GestureSource::Reset();
    }
    void TearDown() override {
        Platform::GestureSource::Reset();
        BrowserTest::TearDown();
    }

    // Creates and shows a new page and keeps it in m_Page. The two frames after Create and the
    // twenty after Show give the template and the list time to build their tiles. A second call
    // replaces m_Page, so Tiles and Names then describe the new page.
    Nimbo::BrowserFavoritesView& OpenPage() {
        auto view = VadevFramework::Container::Resolve<VadevFramework::IView>(14);
        m_Page = view;
        view->Create({});
        RunFrames(2);
        view->Show({});
        RunFrames(20);
        return dynamic_cast<Nimbo::BrowserFavoritesView&>(*view);
    }
    // The tiles in sight, top first.
    std::vector<BrowserFavItemRender*> Tiles() {
        std::vector<BrowserFavItemRender*> tiles;
        auto& page = dynamic_cast<Nimbo::BrowserFavoritesView&>(*m_Page);
        // Holds just the tiles the list currently shows, which can be fewer than the store's
        // records. The pointers belong to the page, so they must not be used once it is destroyed.
        for (auto [index, item] : page.InfiList()->ShownItems())
            tiles.push_back(item->gameObject()->GetComponent<BrowserFavItemRender>());
        return tiles;
    }
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (BrowserFavItemRender* tile : Tiles())
            names.push_back(tile->transform()->Find("BG/TitleText")->GetComponent<Engine::Text>()->text());
        return names;
    }
    static Engine::GameObject* DeleteButton(BrowserFavItemRender* tile) {
        return tile->transform()->Find("DeleteBtnBG")->gameObject();
    }
    // A tile that must ignore taps has an empty tap callback, so a set callback means a tap would
    // open the site.
    static bool Tappable(BrowserFavItemRender* tile) {
        return static_cast<bool>(tile->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent);
    }
    // Feeds one gesture and runs one frame so the listeners can react. That frame counts when a
    // test measures a delay in frames.
    static void Gesture(Platform::GestureKind kind) {
        Platform::Gesture gesture;
        gesture.type = kind;
        Platform::GestureSource::Feed(gesture);
        RunFrames(1);
    }
    static Engine::RawImage* Icon(BrowserFavItemRender* tile) {
        return tile->transform()->Find("BG/Icon")->GetComponent<Engine::RawImage>();
    }
    static glm::vec2 IconBox(BrowserFavItemRender* tile) {
        return tile->transform()->Find("BG/Icon")->GetComponent<Engine::RectTransform>()->sizeDelta();
    }
    void AddFive() {
        for (const char* name : {"A", "B", "C", "D", "E"})
            AddFavourite(name, std::string("https://") + name + ".example/");
    }

    // Null until OpenPage has run; Tiles and Names dereference it.
    std::shared_ptr<VadevFramework::IView> m_Page;
};

TEST_F(BrowserFavoritesPresenterTest, TheTemplateHoldsEveryPathAndThePageListsTheFavouritesInOrder) {
    AddFive();
    Nimbo::BrowserFavoritesView& page = OpenPage();
    for (const std::string& path : Nimbo::BrowserFavoritesView::TemplatePaths())
        EXPECT_NE(page.Root()->Find(path), nullptr) << path;
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "D", "E"}));
    // Delete buttons start hidden; a long press has to bring them up.
    for (BrowserFavItemRender* tile : Tiles()) EXPECT_FALSE(DeleteButton(tile)->activeSelf());
}

TEST_F(BrowserFavoritesPresenterTest, WithNoFavouritesTheListIsEmpty) {
    Nimbo::BrowserFavoritesView& page = OpenPage();
    EXPECT_EQ(page.InfiList()->ItemTotalCount(), 0);
    EXPECT_TRUE(Tiles().empty());
}

// Deleting the third of five leaves four tiles in the same order, and the
// lists and the navigation bar hear of it.
TEST_F(BrowserFavoritesPresenterTest, DeletingTheThirdOfFiveLeavesFourInOrderAndTellsTheBar) {
    AddFive();
    OpenPage();
    // Recording starts after the page is open, so events sent while opening don't count.
    Record({static_cast<int>(ViewEventID::OnRefreshFav), static_cast<int>(ViewEventID::OnDelectFav)});
    // Index 2 is the third tile, C.
    Tiles()[2]->Delete();
    RunFrames(2);
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "D", "E"}));
    EXPECT_EQ(m_Favs->DataList().size(), 4u);
    // The refresh is sent before the deletion, and the deletion carries the record's name, "C",
    // not its address.
    EXPECT_EQ(events, (std::vector<std::string>{"OnRefreshFav()", "OnDelectFav(C)"}));
    Nimbo::BrowserFavoritesView& again = OpenPage();
    EXPECT_EQ(again.InfiList()->ItemTotalCount(), 4) << "a new page lists the store as it is now";
}

// A long press on A, then one on B: only B shows its button; after the tap
// that hides it, the tile opens the site again from the third frame on.
TEST_F(BrowserFavoritesPresenterTest, OneTileAtATimeOffersDeleteAndTheTapComesBackTwoFramesLater) {
    AddFive();
    OpenPage();
    // A tap opens the site in an existing window, so one must exist for the last part of the test;
    // without it nothing would be sent.
    List()->CreateNewWebModel(std::nullopt);
    BrowserFavItemRender* a = Tiles()[0];
    BrowserFavItemRender* b = Tiles()[1];
    // The hovered tile is the one that answers the gesture, so each press is preceded by an enter,
    // and A is left before B is entered.
    a->OnPointerEnter();
    Gesture(Platform::GestureKind::LongTapStart);
    EXPECT_TRUE(DeleteButton(a)->activeSelf());
    a->OnPointerExit();
    b->OnPointerEnter();
    Gesture(Platform::GestureKind::LongTapStart);
    EXPECT_TRUE(DeleteButton(b)->activeSelf());
    EXPECT_FALSE(DeleteButton(a)->activeSelf());
    EXPECT_FALSE(Tappable(b)) << "the release of the press opens nothing";

    Record({static_cast<int>(ViewEventID::OpenWebBrowser), static_cast<int>(ViewEventID::OpenNavFav)});
    // Gesture itself runs the first frame. The tap is still off after it and after the next single
    // frame, and is back after the third, which is why the frames are run one by one.
    Gesture(Platform::GestureKind::SimpleTap);
    EXPECT_FALSE(DeleteButton(b)->activeSelf());
    EXPECT_FALSE(Tappable(b));
    RunFrames(1);
    EXPECT_FALSE(Tappable(b));
    RunFrames(1);
    ASSERT_TRUE(Tappable(b));
    // The tap that hid the button must not have opened the site as well.
    EXPECT_TRUE(events.empty());
    // Calls the restored callback directly, so what is checked is exactly the function a tap would
    // reach.
    b->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
    const std::string id = List()->PickFirst()->ID();
    EXPECT_EQ(List()->PickFirst()->OriURL(), "https://B.example/");
    // Both events carry the id of the same window; the False tells the favourites panel to close.
    EXPECT_EQ(events, (std::vector<std::string>{"OpenWebBrowser(" + id + ")", "OpenNavFav(" + id + ",False)"}));
    b->OnPointerExit();
}

TEST_F(BrowserFavoritesPresenterTest, ATapWithoutAWindowOpensNothing) {
    AddFive();
    OpenPage();
    Record({static_cast<int>(ViewEventID::OpenWebBrowser), static_cast<int>(ViewEventID::OpenNavFav)});
    // Calls the handler itself, so the result depends on the missing window and not on hovering or
    // on the tap callback.
    Tiles()[0]->OnSimpleTap();
    EXPECT_TRUE(events.empty());
}

// The icon box is 128 high and keeps the icon's proportions (a 16 x 8
// picture from the web, a square file in the data folder); a tile without a
// readable icon keeps the default icon.
TEST_F(BrowserFavoritesPresenterTest, IconBoxesKeepTheProportionsAndAMissingIconKeepsTheDefault) {
    PictureServer server;
    const std::string square = Engine::Application::persistentDataPath() + "/BrowserFavoritesTest/square.png";
    // The folder has to exist before the file is written into it.
    std::filesystem::create_directories(std::filesystem::path(square).parent_path());
    WriteFile(square, EncodePng(128, 128, 4));
    AddFavourite("Wide", "https://wide.example/", server.Url("/icon.png"));
    AddFavourite("Square", "https://square.example/", square);
    AddFavourite("Missing", "https://missing.example/", server.Url("/missing.png"));
    AddFavourite("None", "https://none.example/");
    OpenPage();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // The default icon is looked up in the page's own sprite table, so the comparison below uses
    // the texture the tiles fall back to.
    const auto sprite = tiles[2]->GetComponentInParent<VadevFramework::SpriteTable>()->Get("DefaultIcon");
    ASSERT_TRUE(sprite);
    const auto fallback = sprite->texture();
    // The picture loads over several frames, so the test waits for the first box to leave its
    // starting size of 128 x 128. At a height of 128 the 16 x 8 picture needs a width of 128 * 16
    // / 8 = 256.
    ASSERT_TRUE(RunFramesUntil([&] { return IconBox(tiles[0]) != glm::vec2(128, 128); }));
    EXPECT_EQ(IconBox(tiles[0]), glm::vec2(256, 128));
    EXPECT_EQ(IconBox(tiles[1]), glm::vec2(128, 128));
    // A square icon's box has the same size as the default's, so only the texture shows that the
    // file was loaded.
    EXPECT_NE(Icon(tiles[1])->texture(), fallback);
    for (BrowserFavItemRender* tile : {tiles[2], tiles[3]}) {
        EXPECT_EQ(Icon(tile)->texture(), fallback);
        EXPECT_EQ(IconBox(tile), glm::vec2(128, 128));
    }
}

// A tile rebound before its icon arrived shows the new record's icon, never
// the late one of the record it showed before.
TEST_F(BrowserFavoritesPresenterTest, AnIconArrivingAfterTheTileWasReboundIsDropped) {
    PictureServer server;
    AddFavourite("Old", "https://old.example/", server.Url("/icon.png"));
    OpenPage();
    BrowserFavItemRender* tile = Tiles()[0];
    // Rebinds the tile at once, with no frame run since the page opened. The new record's icon
    // path is empty, so any picture that appears later could only be the old record's.
    tile->OnRenderer(std::make_shared<Nimbo::BrowserFavData>(Nimbo::BrowserFavData{"New", "", "https://new.example/"}));
    TextureAnswer witness;
    // Loads the same address again to learn when the picture has come in; the tile offers no sign
    // of a dropped answer.
    VadevFramework::TextureLoader::Load(server.Url("/icon.png"), witness.Callback(),
                                        VadevFramework::CacheLevel::Cache_0);
    ASSERT_TRUE(RunFramesUntil([&] { return witness.calls > 0; }));
    // Two more frames leave room for a late answer to reach the tile. The check after them makes
    // sure a picture really arrived, as a failed load would leave the default icon too.
    RunFrames(2);
    ASSERT_TRUE(witness.texture);
    const auto sprite = tile->GetComponentInParent<VadevFramework::SpriteTable>()->Get("DefaultIcon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(Icon(tile)->texture(), sprite->texture());
    EXPECT_EQ(IconBox(tile), glm::vec2(128, 128));
}

}  // namespace
}  // namespace NimboTest
