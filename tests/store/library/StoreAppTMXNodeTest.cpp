/*
 * Feeds gestures and pointer events to the tiles of an open app library grid and checks their
 * delete button, tap handler and download overlay. The tests put favourites and downloads in place
 * through the event bus or the download bookkeeping, then fetch tiles by grid index or package. A
 * gesture reaches a tile only after the pointer has entered it, so Enter comes before Gesture.
 * Download progress is set by hand on a shared DownloadFile, and a frame is run before the tile is
 * read.
 */
#include "store/library/StoreAppTMXNode.h"

#include <gtest/gtest.h>

#include "engine/canvas/EventData.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "platform/touch/GestureSource.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/download/DownloadFile.h"
#include "store/library/AppNodeList.h"
#include "store/library/BuiltInAppView.h"
#include "store/library/LibraryTest.h"
#include "store/library/WebFavNode.h"
#include "ui/hover/TileLongPress.h"
#include "ui/hover/UIOnHoverTap.h"

namespace NimboTest {
namespace {

using Nimbo::AppDownloadLogic;
using Nimbo::StoreAppTMXNode;

class StoreAppTMXNodeTest : public LibraryTest {
protected:
    // The gesture is only queued by Feed as far as the test relies on it; the one frame run here
    // lets the tiles take it. Callers that count frames must count this one too.
    static void Gesture(Platform::GestureKind kind) {
        Platform::Gesture gesture;
        gesture.type = kind;
        Platform::GestureSource::Feed(gesture);
        RunFrames(1);
    }
    // Two home favourite tiles (1, 2), then two store tiles of pending downloads (3, 4).
    void OpenWithDeletableTiles() {
        // One built-in app takes index 0, which puts the favourites at 1 and 2 and the downloads
        // at 3 and 4: 1 + 2 + 2 = 5 tiles.
        BuiltIns(1);
        Open();
        auto& bus = VadevFramework::EventSystemManager::Instance();
        for (const std::string url : {"http://one/", "http://two/"}) {
            auto fav = std::make_shared<Nimbo::BrowserFavData>();
            fav->name = fav->url = url;
            bus.Send(VadevFramework::ViewEventID::AddHomeFav, {Engine::Value::FromObject(fav)});
        }
        for (const std::string id : {"5005", "5006"}) {
            // The id goes into the bookkeeping before the event adds the tile, so the tile stands
            // for a pending download and can offer its delete button.
            AppDownloadLogic::AddDownloadingAppinfo(id);
            bus.Send(VadevFramework::ViewEventID::AddDownloadApp,
                     {Engine::Value::FromObject(Record(id, "com.example.d" + id))});
        }
        ASSERT_EQ(TileCount(), 5);
    }
    // at() throws on an index past the end, so a grid that is too short fails the test instead of
    // reading beyond the list.
    Engine::GameObject* TileObject(int index) { return View().GetAppNodeList()->IconList().at(index).Get(); }
    static Engine::GameObject* DeleteButton(Engine::GameObject* tile) {
        return tile->transform()->Find("DeleteBtnBG")->gameObject();
    }
    // A tile that must not react to a tap has an empty m_TapEvent, so testing the handler itself
    // tells whether a tap would do anything.
    static bool Tappable(Engine::GameObject* tile) {
        return static_cast<bool>(tile->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent);
    }
    // Store tiles and favourite tiles carry different components. The lookup gives null for the
    // one a tile lacks, so the same call serves both kinds.
    static void Enter(Engine::GameObject* tile) {
        Engine::PointerEventData pointer;
        if (auto* store = tile->GetComponent<StoreAppTMXNode>()) store->OnPointerEnter(pointer);
        if (auto* fav = tile->GetComponent<Nimbo::WebFavNode>()) fav->OnPointerEnter(pointer);
    }
    static void Exit(Engine::GameObject* tile) {
        Engine::PointerEventData pointer;
        if (auto* store = tile->GetComponent<StoreAppTMXNode>()) store->OnPointerExit(pointer);
        if (auto* fav = tile->GetComponent<Nimbo::WebFavNode>()) fav->OnPointerExit(pointer);
    }
};

TEST_F(StoreAppTMXNodeTest, ALongPressOffersTheDeleteButtonAndTheTapComesBackTwoFramesAfterTheNextTap) {
    OpenWithDeletableTiles();
    // Both tiles of a pair are of one kind: 1 and 2 are favourites, 3 and 4 pending downloads.
    for (auto [index, otherIndex] : {std::pair{1, 2}, std::pair{3, 4}}) {
        Engine::GameObject* tile = TileObject(index);
        Engine::GameObject* other = TileObject(otherIndex);
        // The neighbour's button is opened first, so that the later check sees the second long
        // press close it and not a button that was never shown.
        Enter(other);
        Gesture(Platform::GestureKind::LongTapStart);
        ASSERT_TRUE(DeleteButton(other)->activeSelf()) << index;
        Exit(other);
        Enter(tile);
        Gesture(Platform::GestureKind::LongTapStart);
        EXPECT_TRUE(DeleteButton(tile)->activeSelf()) << index;
        EXPECT_FALSE(DeleteButton(other)->activeSelf()) << "the other tile hid its button: " << index;
        EXPECT_FALSE(Tappable(tile)) << "the release of the press does not tap it: " << index;

        // Gesture runs a frame itself, so the three checks stand after frames one, two and three
        // from the tap. The handler is back only at the third, two frames after the one that took
        // the tap.
        Gesture(Platform::GestureKind::SimpleTap);
        EXPECT_FALSE(DeleteButton(tile)->activeSelf()) << index;
        EXPECT_FALSE(Tappable(tile)) << index;
        RunFrames(1);
        EXPECT_FALSE(Tappable(tile)) << index;
        RunFrames(1);
        EXPECT_TRUE(Tappable(tile)) << index;
        EXPECT_TRUE(Tappable(other)) << index;
        Exit(tile);
    }
}

TEST_F(StoreAppTMXNodeTest, ALongPressOnATileWithoutAPendingDownloadDoesNothing) {
    // Without built-in apps the installed app is the tile at index 0.
    BuiltIns(0);
    SetInstalled({XRApp("com.example.xr")});
    Open();
    Engine::GameObject* tile = TileObject(0);
    Enter(tile);
    Gesture(Platform::GestureKind::LongTapStart);
    EXPECT_FALSE(DeleteButton(tile)->activeSelf());
    EXPECT_TRUE(Tappable(tile));
}

TEST_F(StoreAppTMXNodeTest, ADeletedDownloadLeavesTheGridAndTheBookkeeping) {
    OpenWithDeletableTiles();
    StoreAppTMXNode* tile = Tile("com.example.d5005");
    ASSERT_NE(tile, nullptr);
    tile->Delete();
    EXPECT_EQ(TileCount(), 4);
    EXPECT_EQ(AppDownloadLogic::SaveDownloadFileList(), std::vector<std::string>{"5006"});
    EXPECT_EQ(Tile("com.example.d5005"), nullptr);
}

TEST_F(StoreAppTMXNodeTest, ARunningDownloadShowsItsFillAndItsEndHidesTheOverlayAndTheDeleteButton) {
    // The download is booked before the grid opens, so the tile comes from the grid's own fill and
    // not from an AddDownloadApp event.
    AppDownloadLogic::AddDownloadingAppinfo("6006");
    auto record = Record("6006", "com.example.run");
    // The same path keys the file and its record in the two dictionaries; the entries belong
    // together only through it.
    const std::string path = AppDownloadLogic::GenerateLocalPath(*record);
    auto file = std::make_shared<Nimbo::DownloadFile>("http://127.0.0.1:9/none.apk", path);
    file->state = Nimbo::DownloadFile::StateType::Pause;
    AppDownloadLogic::DownLoadFileDic[path] = file;
    AppDownloadLogic::AppInfoDataDic[path] = *record;
    BuiltIns(0);
    Open();
    StoreAppTMXNode* tile = Tile("com.example.run");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->downloader(), file) << "the running download is the tile's";
    EXPECT_EQ(tile->Text(), "Paused");
    EXPECT_TRUE(tile->OverlayShown());
    EXPECT_TRUE(tile->PauseShown());
    EXPECT_FLOAT_EQ(tile->IconAlpha(), 0.5f);
    auto* fill = tile->transform()->Find("Icon/SliderBG/SliderPauseFG")->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f) << "nothing loaded: the fill covers the whole icon";
    // The fill is one minus the loaded share: 40 of 100 gives 0.6, and 80 of 100 later gives 0.2.
    file->size = 100;
    file->loadedSize = 40;
    RunFrames(1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.6f) << "the fill covers the part still to load";
    // The tile and fill pointers are used again after the reopening, so this part also relies on
    // the same node serving the app.
    Hide();
    Open();
    file->loadedSize = 80;
    RunFrames(1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f) << "followed again once the grid shows again";

    // The delete button is brought up first, so that its hiding at the end of the download is a
    // real change.
    Engine::PointerEventData pointer;
    tile->OnPointerEnter(pointer);
    Gesture(Platform::GestureKind::LongTapStart);
    ASSERT_TRUE(DeleteButton(tile->gameObject())->activeSelf());
    // The state is set to End before the flow is told, so whatever reads the file during
    // DownloadComplete finds it finished.
    file->state = Nimbo::DownloadFile::StateType::End;
    tile->Flow().DownloadComplete(file);
    EXPECT_FALSE(DeleteButton(tile->gameObject())->activeSelf());
    EXPECT_FALSE(tile->OverlayShown());
    EXPECT_EQ(tile->Text(), "Install");
}

}  // namespace
}  // namespace NimboTest
