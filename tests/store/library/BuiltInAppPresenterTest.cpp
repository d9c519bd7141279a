/*
 * Drives the app library grid from outside and checks what ends up on screen: the tiles and their
 * order, the pages, the dots and the content's x. A test first arranges built-ins, installed apps,
 * favourites or pending downloads, then calls Open(), then acts through events, touch gestures,
 * voice words or the tiles themselves. Tile changes are checked straight after an event, while
 * page turns are animated and need frames to run before x is compared. The fixture adds event,
 * record and gesture helpers to those it inherits from LibraryTest.
 */
#include "store/library/BuiltInAppPresenter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/core/Container.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/textures/TextureLoader.h"
#include "platform/touch/GestureSource.h"
#include "shell/apps/IBuiltInAppModel.h"
#include "shell/commands/CommandFactory.h"
#include "shell/download/AppDownloadLogic.h"
#include "store/library/AppNodeList.h"
#include "store/library/BuiltInAppView.h"
#include "store/library/LibraryTest.h"
#include "store/library/StoreAppTMXNode.h"
#include "store/library/WebFavNode.h"
#include "support/FrameWait.h"
#include "support/PictureServer.h"
#include "support/TextureAnswer.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Nimbo::AppNodeList;
using VadevFramework::AndroidEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::ViewEventID;

class BuiltInAppPresenterTest : public LibraryTest {
protected:
    // Takes any id type, so Android and view events share one helper. Tests count tiles right
    // after it without running a frame, so they rely on the grid handling these events during the
    // call.
    template <class Id>
    static void Send(Id id, const Engine::ObjectArray& param = {}) {
        EventSystemManager::Instance().Send(id, param);
    }
    // The package doubles as the app name, so Tiles() shows it under the name the test used. The
    // text is pasted in unescaped, so a package must not contain quotes or backslashes.
    static std::string AppInfoJson(const std::string& package) {
        return R"({"packageName":")" + package + R"(","appName":")" + package + R"(","appFamily":1})";
    }
    // Each call makes a new record, so two calls with one url give equal data behind different
    // pointers. The duplicate checks need that: they show pages are matched by url and not by
    // object.
    static std::shared_ptr<Nimbo::BrowserFavData> Fav(const std::string& url) {
        auto data = std::make_shared<Nimbo::BrowserFavData>();
        data->name = "Fav " + url;
        data->url = url;
        return data;
    }
    // A sideways swipe of the touch pad (two fingers: the space ray is off)
    // by dx pad pixels in three moves; the lowest and highest content x seen
    // while it and its turn run.
    std::pair<float, float> Swipe(float dx) {
        auto gesture = [](Platform::GestureKind kind, float x, float delta) {
            Platform::Gesture g;
            g.touchCount = 2;
            g.type = kind;
            g.position = {x, 0};
            g.deltaPosition = {delta, 0};
            return g;
        };
        // With dx = -300 the moves are at 400, 300 and 200, each with a delta of -100, and the
        // finger lifts at 200. The deltas add up to dx, so position and delta tell the same story.
        const float start = 500;
        Platform::GestureSource::Feed(gesture(Platform::GestureKind::TouchStart, start, 0));
        for (int i = 1; i <= 3; ++i)
            Platform::GestureSource::Feed(gesture(Platform::GestureKind::Swipe, start + dx * i / 3, dx / 3));
        Platform::GestureSource::Feed(gesture(Platform::GestureKind::TouchUp, start + dx, 0));
        // Sampling starts once the whole gesture has been fed, so the bounds cover the grid's
        // state after the release and the sixty frames that follow.
        return Watch(60);
    }
    // Reads x once before the first frame and once after each frame, so a brief overshoot counts
    // even if the grid has settled by the end. With no frames both bounds are the current x.
    std::pair<float, float> Watch(int frames) {
        float low = ContentX(), high = ContentX();
        for (int i = 0; i < frames; ++i) {
            RunFrames(1);
            low = std::min(low, ContentX());
            high = std::max(high, ContentX());
        }
        return {low, high};
    }
};

// Columns are 220 apart starting at 130, and a page adds 1920. Index 33 is page 2, slot 1: 2 *
// 1920 + 130 + 220 = 4190. Index 24 is page 1, slot 8, the first of the lower row: x 2050, y -257.
TEST_F(BuiltInAppPresenterTest, TheLayoutPutsTwoRowsOfEightOnEach1920WidePage) {
    struct Case {
        int index;
        float x, y;
    };
    for (const Case& c : std::vector<Case>{{0, 130, 0},
                                           {7, 1670, 0},
                                           {8, 130, -257},
                                           {15, 1670, -257},
                                           {16, 2050, 0},
                                           {24, 2050, -257},
                                           {33, 4190, 0}}) {
        EXPECT_EQ(AppNodeList::TilePosition(c.index), glm::vec3(c.x, c.y, 0)) << c.index;
    }
    // The count rounds up by sixteens, and no tiles means no page at all rather than one empty
    // page.
    for (auto [tiles, pages] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {16, 1}, {17, 2}, {32, 2}, {33, 3}})
        EXPECT_EQ(AppNodeList::PageCount(tiles), pages) << tiles;
}

TEST_F(BuiltInAppPresenterTest, TheGridHoldsBuiltInsThenXRAppsInListOrderThenHomeFavourites) {
    BuiltIns(2);
    auto phone = XRApp("Phone2D");
    // Family 0 stands in the middle of the installed list, so the expected "A|B" shows that it is
    // skipped without disturbing the order of its neighbours.
    phone->appFamily = 0;
    SetInstalled({XRApp("A"), phone, XRApp("B")});
    // Pinned in the model before the grid opens, so this tile comes from the stored favourites and
    // not from an AddHomeFav event.
    m_Favs->AddHomeFav("http://w/", Fav("http://w/"));
    Open();
    EXPECT_EQ(Tiles(), "B0|B1|A|B|Fav http://w/");
    EXPECT_EQ(Presenter().AppCount(), 5);
    const auto& tiles = View().GetAppNodeList()->IconList();
    for (int i = 0; i < static_cast<int>(tiles.size()); ++i)
        EXPECT_EQ(tiles[i]->transform()->localPosition(), AppNodeList::TilePosition(i)) << i;
    EXPECT_EQ(View().Content()->sizeDelta().x, 1920);
    // A single page still has its dot; only the bar around it stays hidden until there is a second
    // page to go to.
    EXPECT_EQ(View().DotCount(), 1);
    EXPECT_FALSE(View().DotBarShown());
}

TEST_F(BuiltInAppPresenterTest, SixteenTilesFillOnePageAndTheSeventeenthOpensASecondWithItsDot) {
    BuiltIns(16);
    Open();
    EXPECT_EQ(View().DotCount(), 1);
    EXPECT_FALSE(View().DotBarShown());
    // The seventeenth tile arrives while the grid is showing, so page count, dots and content
    // width (2 * 1920 = 3840) must all be brought up to date by the event alone.
    Send(AndroidEventID::AddAppInfo, {AppInfoJson("X")});
    EXPECT_EQ(TileCount(), 17);
    EXPECT_EQ(View().DotCount(), 2);
    EXPECT_TRUE(View().DotBarShown());
    EXPECT_EQ(View().Content()->sizeDelta().x, 3840);
    EXPECT_EQ(View().GetAppNodeList()->IconList()[16]->transform()->localPosition(), glm::vec3(2050, 0, 0));

    // Tapping a dot turns the page with an animation; the sixty frames let it finish before x is
    // compared with the exact page position.
    View().TapDot(1);
    RunFrames(60);
    EXPECT_EQ(Presenter().GetCurrentPage(), 1);
    EXPECT_FLOAT_EQ(ContentX(), -1920);
    EXPECT_FLOAT_EQ(View().DotAlpha(0), 0.4f);
    EXPECT_FLOAT_EQ(View().DotAlpha(1), 1.0f);
}

// Three pages: x is 0, -1920 and -3840 (the last page, `low`).
TEST_F(BuiltInAppPresenterTest, PagesTurnAndSpringBackWithinTheirBoundsAsATable) {
    struct Case {
        const char* name;
        int from;
        const char* action;  // "up", "down" or "swipe"
        float dx;
        int page;
        float lowest, highest;  // bounds of x while it runs
    };
    // The bounds allow some overshoot: a swipe beyond the first or last page may pull the content
    // at most 100 past the edge, although the finger travels 300. Voice turns at an end get no
    // slack, so there the content must not move at all.
    const std::vector<Case> cases{
        {"short swipe springs back", 1, "swipe", -60, 1, -1920 - 180, -1920},
        {"long swipe left turns on", 0, "swipe", -300, 1, -1920, 0},
        {"long swipe right turns back", 2, "swipe", 300, 1, -3840, -1920},
        {"swipe right on the first page", 0, "swipe", 300, 0, 0, 100},
        {"swipe left on the last page", 2, "swipe", -300, 2, -3940, -3840},
        {"page up on the first page", 0, "up", 0, 0, 0, 0},
        {"page down on the last page", 2, "down", 0, 2, -3840, -3840},
        {"page down", 0, "down", 0, 1, -1920, 0},
        {"page up", 2, "up", 0, 1, -3840, -1920},
    };
    // 33 tiles fill two pages of sixteen and put one tile on a third, the fewest that give a
    // first, a middle and a last page.
    BuiltIns(33);
    Open();
    ASSERT_EQ(Presenter().Pages(), 3);
    for (const Case& c : cases) {
        // All cases share one open grid, so each is first moved to its own start page, and the dot
        // is set to match. Otherwise a case would begin wherever the one before it ended.
        Presenter().TurnPage(c.from);
        View().SetDotIndex(c.from);
        RunFrames(60);
        // The start must be fully at rest, or movement left from the set-up would be counted in
        // the bounds of the case.
        ASSERT_FLOAT_EQ(ContentX(), -1920.0f * c.from) << c.name;
        std::pair<float, float> seen;
        if (std::string(c.action) == "swipe")
            seen = Swipe(c.dx);
        else {
            m_Voice->Say(std::string(c.action) == "up" ? "PageUpVoice" : "PageDownVoice");
            seen = Watch(60);
        }
        EXPECT_EQ(Presenter().GetCurrentPage(), c.page) << c.name;
        EXPECT_FLOAT_EQ(ContentX(), -1920.0f * c.page) << c.name;
        EXPECT_GE(seen.first, c.lowest - 0.01f) << c.name;
        EXPECT_LE(seen.second, c.highest + 0.01f) << c.name;
        EXPECT_FLOAT_EQ(View().DotAlpha(c.page), 1.0f) << c.name;
    }
}

TEST_F(BuiltInAppPresenterTest, AGridWithoutTilesStaysOnItsFirstPage) {
    BuiltIns(0);
    SetInstalled({XRApp("A")});
    Open();
    ASSERT_EQ(TileCount(), 1);
    SetInstalled({});
    // The installed list is emptied before the event, so neither the list nor the tile is left to
    // bring the app back. The second parameter, false, marks a removal.
    Send(AndroidEventID::InstallAPK, {std::string("A"), false});
    EXPECT_EQ(TileCount(), 0);
    RunFrames(60);
    EXPECT_EQ(Presenter().GetCurrentPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    // With zero pages both the next page and the last page are meaningless indexes; the word and
    // the swipe must leave the page at 0 instead of moving to 1 or -1.
    m_Voice->Say("PageDownVoice");
    Swipe(-300);
    EXPECT_EQ(Presenter().GetCurrentPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    EXPECT_EQ(View().DotCount(), 0);
}

TEST_F(BuiltInAppPresenterTest, DownloadTilesComeWithTheirEventsAndLeaveWhenDeleted) {
    BuiltIns(1);
    Open();
    auto record = Record("1001", "com.example.one");
    Send(ViewEventID::AddDownloadApp, {Engine::Value::FromObject(record)});
    // A second record object for the same app. One tile and one entry in the model's list are
    // expected, so the match is on the app's data and not on the pointer.
    Send(ViewEventID::AddDownloadApp, {Engine::Value::FromObject(Record("1001", "com.example.one"))});
    EXPECT_EQ(Tiles(), "B0|com.example.one");
    auto model = VadevFramework::Container::Resolve<Nimbo::IBuiltInAppModel>();
    EXPECT_EQ(model->Installed(), std::vector<std::string>{"com.example.one"});

    Send(ViewEventID::DeleteHomeApp, {Engine::Value::FromObject(record)});
    EXPECT_EQ(Tiles(), "B0");
    EXPECT_TRUE(model->Installed().empty());
    EXPECT_EQ(Presenter().AppCount(), 1);
    // Looking the app up by package must fail too; a tile that left the grid but stayed in the
    // lookup would be handed out after its removal.
    EXPECT_EQ(Tile("com.example.one"), nullptr);
}

TEST_F(BuiltInAppPresenterTest, AnInstalledXRAppKeepsItsTileWhenItsUpdateIsDeleted) {
    BuiltIns(1);
    SetInstalled({XRApp("com.example.xr")});
    // The app has to count as installed on the simulated device as well as in the shell's list,
    // since the tile's fate on deletion depends on the app being installed.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.installedPackages.insert("com.example.xr"); });
    Open();
    auto record = Record("2002", "com.example.xr");
    Send(ViewEventID::AddDownloadApp, {Engine::Value::FromObject(record)});
    EXPECT_EQ(TileCount(), 2) << "the update joins the XR app's tile";
    ASSERT_NE(Tile("com.example.xr"), nullptr);
    // The existing tile takes over this very record, which is compared by pointer. Deleting the
    // update later only clears the record and leaves the tile.
    EXPECT_EQ(Tile("com.example.xr")->appInfoData(), record);
    Send(ViewEventID::DeleteHomeApp, {Engine::Value::FromObject(record)});
    EXPECT_EQ(Tiles(), "B0|com.example.xr");
    EXPECT_EQ(Tile("com.example.xr")->appInfoData(), nullptr);
}

TEST_F(BuiltInAppPresenterTest, PendingDownloadsGetTilesWhenTheGridShowsOnce) {
    Nimbo::AppDownloadLogic::AppInfoDataDic["/tmp/none.apk"] = *Record("3003", "com.example.pending");
    BuiltIns(1);
    Open();
    EXPECT_EQ(Tiles(), "B0|com.example.pending");
    // The pending entry is still in the dictionary when the grid opens again, so the second
    // showing must notice that its tile already exists.
    Hide();
    Open();
    EXPECT_EQ(TileCount(), 2) << "showing again adds none";
}

TEST_F(BuiltInAppPresenterTest, TheGoogleChannelShowsNoDownloadTiles) {
    // Set before Open(), as the tiles for pending downloads are made when the grid shows. The
    // value is static, and LibraryTest::SetUp puts "common" back for the next test.
    Nimbo::AppDownloadLogic::BuildChannel = "google";
    Nimbo::AppDownloadLogic::AppInfoDataDic["/tmp/none.apk"] = *Record("3003", "com.example.pending");
    BuiltIns(1);
    Open();
    EXPECT_EQ(Tiles(), "B0");
}

TEST_F(BuiltInAppPresenterTest, AnUninstalledXRAppLeavesUnlessADownloadOfItIsPendingAndTheGridTurnsBack) {
    // Fifteen built-ins put P at index 15, the last slot of page 0, and Q at index 16, alone on
    // page 1. Removing Q therefore empties the page being shown.
    BuiltIns(15);
    SetInstalled({XRApp("P"), XRApp("Q")});
    Open();
    ASSERT_EQ(TileCount(), 17);
    Presenter().TurnPage(1);
    RunFrames(60);
    Nimbo::AppDownloadLogic::AppInfoDataDic["/tmp/p.apk"] = *Record("4004", "P");
    Send(AndroidEventID::InstallAPK, {std::string("P"), false});
    EXPECT_EQ(TileCount(), 17) << "a pending download keeps the tile";
    // True reports an install, and the next event lacks the flag altogether. Neither may be taken
    // for an uninstall.
    Send(AndroidEventID::InstallAPK, {std::string("Q"), true});
    Send(AndroidEventID::InstallAPK, {std::string("Q")});
    EXPECT_EQ(TileCount(), 17) << "an install or a short event changes nothing";
    // Sixteen tiles are left, which is one page, so the grid has to turn back from page 1 by
    // itself.
    Send(AndroidEventID::InstallAPK, {std::string("Q"), false});
    EXPECT_EQ(TileCount(), 16);
    RunFrames(60);
    EXPECT_EQ(Presenter().GetCurrentPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    EXPECT_EQ(View().DotCount(), 1);
}

TEST_F(BuiltInAppPresenterTest, TheInstalledListArrivingLateFillsTheXRTilesOnce) {
    BuiltIns(1);
    Open();
    EXPECT_EQ(Tiles(), "B0");
    SetInstalled({XRApp("A"), XRApp("B")});
    Send(AndroidEventID::GetAppListSuccess);
    RunFrames(1);
    Send(AndroidEventID::GetAppListSuccess);  // heard once; a restart mid-walk adds no second tile
    RunFrames(10);
    EXPECT_EQ(Tiles(), "B0|A|B");
    // A already has a tile and must not get another, while C is new and goes to the end.
    Send(AndroidEventID::AddAppInfo, {AppInfoJson("A")});
    Send(AndroidEventID::AddAppInfo, {AppInfoJson("C")});
    EXPECT_EQ(Tiles(), "B0|A|B|C");
    EXPECT_EQ(Presenter().AppCount(), 4);
}

TEST_F(BuiltInAppPresenterTest, APagePinnedTwiceAddsOneTileAndDeletingItUnpinsIt) {
    BuiltIns(1);
    Open();
    auto fav = Fav("http://pinned/");
    // The event makes the tile and the model keeps the pin; both are needed here, because deleting
    // the tile is later expected to empty the model.
    Send(ViewEventID::AddHomeFav, {Engine::Value::FromObject(fav)});
    m_Favs->AddHomeFav(fav->url, fav);
    Send(ViewEventID::AddHomeFav, {Engine::Value::FromObject(Fav("http://pinned/"))});
    // A record with an empty url has no page to open and gets no tile.
    Send(ViewEventID::AddHomeFav, {Engine::Value::FromObject(Fav(""))});
    EXPECT_EQ(Tiles(), "B0|Fav http://pinned/");

    auto* tile = View().GetAppNodeList()->IconList()[1]->GetComponent<Nimbo::WebFavNode>();
    ASSERT_NE(tile, nullptr);
    tile->Delete();
    EXPECT_EQ(Tiles(), "B0");
    EXPECT_EQ(Presenter().AppCount(), 1);
    // Unpinning must clear the list of urls and the records alike, or the page would return the
    // next time the favourites are read.
    EXPECT_TRUE(m_Favs->HomeWebFavStrList().empty());
    ASSERT_NE(m_Favs->WebFavList(), nullptr);
    EXPECT_TRUE(m_Favs->WebFavList()->empty());
}

// A home favourite's tile opens its page through the factory's "Browser"
// command, and a page unpinned by its tile can be pinned again.
TEST_F(BuiltInAppPresenterTest, AFavouriteTileOpensItsPageAndCanBePinnedAgain) {
    static std::vector<std::string> opened;  // the stand-in builder stays with the program
    opened.clear();
    // Holds the log by reference, so the log has to outlive every command built. The static vector
    // does, even if the builder is called after this test.
    struct OpenPage : Nimbo::ICommand {
        OpenPage(std::vector<std::string>& log, std::string address) : m_Log(log), m_Url(std::move(address)) {}
        void Execute() override { m_Log.push_back(m_Url); }
        void Undo() override {}
        std::vector<std::string>& m_Log;
        std::string m_Url;
    };
    Nimbo::CommandFactory::Provide(
        "Browser", Nimbo::CommandFactory::TextBuilder(
                       [](const std::string& url, Nimbo::UseType) { return std::make_shared<OpenPage>(opened, url); }));
    BuiltIns(1);
    Open();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto fav = Fav("http://pinned/");
        Send(ViewEventID::AddHomeFav, {Engine::Value::FromObject(fav)});
        m_Favs->AddHomeFav(fav->url, fav);
        ASSERT_EQ(Tiles(), "B0|Fav http://pinned/");
        auto* tile = View().GetAppNodeList()->IconList()[1]->GetComponent<Nimbo::WebFavNode>();
        ASSERT_NE(tile, nullptr);
        tile->OnBtnClick();
        // The log is not cleared between rounds, so it holds one entry after the first and two
        // after the second. A tile that opened its page twice would show up here.
        EXPECT_EQ(opened, std::vector<std::string>(round + 1, "http://pinned/"));
        tile->Delete();
        EXPECT_EQ(Tiles(), "B0");
        EXPECT_TRUE(m_Favs->HomeWebFavStrList().empty());
    }
}

// A home favourite tile rebound before its icon arrived shows the new
// record's (here none), never the late picture of the one before.
TEST_F(BuiltInAppPresenterTest, AHomeFavouriteTileReboundBeforeItsIconArrivedDropsThatIcon) {
    PictureServer server;
    BuiltIns(1);
    auto fav = Fav("http://pinned/");
    fav->iconpath = server.Url("/icon.png");
    m_Favs->AddHomeFav(fav->url, fav);
    Open();
    auto* tile = View().GetAppNodeList()->IconList()[1]->GetComponent<Nimbo::WebFavNode>();
    ASSERT_NE(tile, nullptr);
    // Rebinding replaces the record while the first icon may still be on its way; the new record
    // has no icon path, so nothing may fill the image afterwards.
    tile->SetData(Fav("http://other/"));
    // Asks for the same picture on its own account. Its answer proves that the picture can be
    // delivered, so the empty sprite below is not just the result of a failed load.
    TextureAnswer witness;
    VadevFramework::TextureLoader::Load(server.Url("/icon.png"), witness.Callback(),
                                        VadevFramework::CacheLevel::Cache_0);
    ASSERT_TRUE(RunFramesUntil([&] { return witness.calls > 0; }));
    // Gives an answer meant for the tile time to land after the witness has had its own.
    RunFrames(2);
    ASSERT_TRUE(witness.texture);
    EXPECT_EQ(tile->transform()->Find("Icon")->GetComponent<Engine::Image>()->sprite(), nullptr);
}

TEST_F(BuiltInAppPresenterTest, ThePageWordsAndTheShownFlagLastWhileTheGridShows) {
    BuiltIns(1);
    auto model = VadevFramework::Container::Resolve<Nimbo::IBuiltInAppModel>();
    Open();
    EXPECT_TRUE(model->AppListShow());
    // The grid adds two voice words while it shows and must take them back on hiding, or they
    // would go on turning pages of a hidden grid.
    EXPECT_EQ(m_Voice->words.size(), 2u);
    Hide();
    EXPECT_FALSE(model->AppListShow());
    EXPECT_TRUE(m_Voice->words.empty());
    EXPECT_FALSE(Presenter().IsPop());
}

}  // namespace
}  // namespace NimboTest
