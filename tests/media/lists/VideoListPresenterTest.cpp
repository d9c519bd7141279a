/*
 * Follows the video list through loading, thumbnail requests, answers, scrolling and its way to
 * the player and back. Opening the list reads the phone's catalogue into the shared entries, a
 * timed queue then asks for one thumbnail after another, and each answer is matched to an entry by
 * type and index before its picture is stored and its row redrawn. Rows are reused while
 * scrolling, so the entry owns the picture and the row only shows it. A flag in the refresh model
 * decides whether hiding the list ends its requests. Permission, date text and voice words have
 * tests of their own.
 */
#include "media/lists/VideoListPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/Sprite.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "media/lists/MediaListTest.h"
#include "media/lists/VideoListCommand.h"
#include "media/lists/VideoListView.h"
#include "media/lists/VideoThumbnailListItem.h"
#include "media/settings/IVideoPlayerModel.h"
#include "platform/java/JavaCallRecord.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::UIManager;

constexpr int kVideoList = 26;
constexpr int kVideoListCommand = 13;

class VideoListPresenterTest : public MediaListTest {
protected:
    // Valid only once the list has been opened, since the held view is dereferenced; a view of
    // another type makes the cast throw.
    Nimbo::VideoListView& View() {
        return dynamic_cast<Nimbo::VideoListView&>(*UIManager::Instance().State().HeldView(kVideoList));
    }
    Nimbo::VideoListPresenter& Presenter() { return dynamic_cast<Nimbo::VideoListPresenter&>(*View().Presenter()); }
    Nimbo::CatalogueLoader& Loader() { return Presenter().Lifecycle().Loader(); }
    VadevFramework::LoopListView& List() { return *View().VideoLoopListView(); }
    // Null means that the row is not built at present, which the reuse test relies on to tell rows
    // in sight from those out of sight.
    Nimbo::VideoThumbnailListItem* Row(int row) {
        VadevFramework::LoopListViewItem* item = List().ShownItemByIndex(row);
        return item ? item->gameObject()->GetComponent<Nimbo::VideoThumbnailListItem>() : nullptr;
    }
    // Lets the queue send every request of `count` entries.
    void RequestAll(int count) { RunSeconds(0.05f * static_cast<float>(count) + 0.1f); }
    // Counts the calls that reached the phone's side, so a request still waiting in the queue is
    // not included.
    size_t Requests() const { return JavaCalls("getThumbnail").size(); }
};

TEST_F(VideoListPresenterTest, FiveVideosFillTwoRowsAndGetRealThumbnails) {
    AddVideos(5);
    OpenByCommand(kVideoListCommand);
    ASSERT_TRUE(Active(kVideoList));
    ASSERT_EQ(Entries().size(), 5u);
    // A row has four slots, so five videos need two rows and the second shows only clip4; its
    // other three slots must be hidden.
    EXPECT_EQ(List().ItemTotalCount(), 2);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Entries()[static_cast<size_t>(i)]->index, i);
        EXPECT_EQ(Entries()[static_cast<size_t>(i)]->fileType, VadevFramework::FileType::Movie);
    }
    const auto& first = *Entries()[0]->video;
    EXPECT_EQ(first.name, "clip0.mp4");
    EXPECT_EQ(Entries()[0]->fullPath, (m_Data.path() / "Movies/clip0.mp4").string());
    // A missing duration falls back to "0" and fails the comparison instead of throwing in the
    // conversion.
    EXPECT_GT(std::stoll(first.duration.value_or("0")), 0);
    EXPECT_EQ(first.size, std::to_string(std::filesystem::file_size(m_Data.path() / "Movies/clip0.mp4")));
    ASSERT_TRUE(Row(1));
    EXPECT_TRUE(Row(1)->SlotShown(0));
    for (int slot = 1; slot < 4; ++slot) EXPECT_FALSE(Row(1)->SlotShown(slot)) << slot;
    EXPECT_EQ(Row(1)->SlotName(0), "clip4.mp4");

    // Five entries get 0.05 * 5 + 0.1 = 0.35 s, enough for the queue to send all of them before
    // the answers are awaited.
    RequestAll(5);
    EXPECT_EQ(Requests(), 5u);
    DeliverThumbnails(Loader());
    for (const auto& entry : Entries()) {
        ASSERT_TRUE(entry->thumbnail) << entry->fullPath;
        // 400 x 226 is the size the list asks for in its requests.
        EXPECT_EQ(entry->thumbnail->width(), 400);
        EXPECT_EQ(entry->thumbnail->height(), 226);
    }
    // Slots count on across rows, four to a row: row 0 slot 2 is entry 2 and row 1 slot 0 is entry
    // 4.
    EXPECT_EQ(Row(0)->SlotPicture(2)->texture(), Entries()[2]->thumbnail);
    EXPECT_EQ(Row(1)->SlotPicture(0)->texture(), Entries()[4]->thumbnail);
}

TEST_F(VideoListPresenterTest, AnEmptyCatalogueShowsTheEmptyStateAndAsksNothing) {
    OpenByCommand(kVideoListCommand);
    ASSERT_TRUE(Active(kVideoList));
    // A full second gives the queue time to run, so the count of 0 below shows that nothing was
    // asked and not merely that it was early.
    RunSeconds(1);
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(List().ItemTotalCount(), 0);
    EXPECT_EQ(Requests(), 0u);
    EXPECT_EQ(View()
                  .Root()
                  ->Find("PnlMain/WindowsRoot/VideoPanel/IsNull")
                  ->gameObject()
                  ->GetComponent<Engine::CanvasGroup>()
                  ->alpha(),
              1);
}

TEST_F(VideoListPresenterTest, RequestsLeaveOneAtATimeAtTheirPace) {
    AddVideos(3);
    OpenByCommand(kVideoListCommand);
    std::vector<size_t> counts;
    // Twenty frames of 1/60 s make a third of a second, well over what three requests need. The
    // count is taken after each frame, so the pace can be checked over every window of two frames.
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1);
        counts.push_back(Requests());
    }
    // One frame of 1/60 s is less than the pause of 0.03 s before each request.
    for (size_t i = 2; i < counts.size(); ++i) EXPECT_LE(counts[i] - counts[i - 2], 1u) << "frame " << i;
    // Without this check a queue that sent nothing would pass the pace test as well.
    EXPECT_EQ(counts.back(), 3u);
}

TEST_F(VideoListPresenterTest, AnAnswerOfAnEarlierLoadIsNotStoredOnTheNewLoadsEntry) {
    AddVideos(2);
    OpenByCommand(kVideoListCommand);
    // Both requests of the first load leave here, but no answer is delivered, so the load ends
    // with answers outstanding.
    RequestAll(2);
    // The list is left and opened again before the phone answered: a new load.
    UIManager::Instance().QuitAll();
    RunFrames(1);
    OpenByCommand(kVideoListCommand);
    const auto calls = m_Side.Calls();
    // Only the calls that end or begin a load are kept, in the order the phone received them.
    std::vector<std::string> order;
    for (const auto& call : calls)
        if (call.member == "shutDownTreadPool" || call.member == "getAllVideosList") order.push_back(call.member);
    // Opening, leaving and opening again give at least three such calls; the check also keeps the
    // index `size() - 2` below in range.
    ASSERT_GE(order.size(), 3u);
    // The old worker must be shut down before the new catalogue read, or its answers could mix
    // with those of the new load.
    EXPECT_EQ(order[order.size() - 2], "shutDownTreadPool");
    EXPECT_EQ(order.back(), "getAllVideosList");

    // Entry 1 of the new load is not asked for yet; the answer is the old load's.
    ASSERT_EQ(JavaCalls("getThumbnail").back(), R"(["file://)" + Entries()[0]->fullPath + R"(",400,226,1,0])");
    LogCapture log;
    // Index 1 is in range and the picture is good, so what turns the answer away is that the new
    // load has not asked for that entry yet.
    SendAnswer(1, 1, SmallJpegBase64(40, 20));
    EXPECT_FALSE(Entries()[1]->thumbnail);
    EXPECT_TRUE(log.Contains("index 1 was not asked for in this load"));
    // Once the new load has asked for entry 1, the very same answer is accepted.
    RequestAll(2);
    SendAnswer(1, 1, SmallJpegBase64(40, 20));
    EXPECT_TRUE(Entries()[1]->thumbnail);
}

TEST_F(VideoListPresenterTest, HostileAnswersAreLoggedAndDropped) {
    AddVideos(2);
    OpenByCommand(kVideoListCommand);
    // Both entries are asked for first, so the cases on index 0 get past the check for unasked
    // entries and fail for their own reason.
    RequestAll(2);
    struct Case {
        int type;
        int index;
        std::optional<std::string> arr;
        const char* logged;
    };
    // Each case breaks one step of the handling. Index 9 lies beyond the two videos, and -1 must
    // be refused even without a picture. "not base64!!" has 12 characters, a multiple of four, so
    // its characters are at fault, while "Zm9" has valid characters but only three of them.
    const Case cases[] = {
        {0, 0, SmallJpegBase64(8, 8), "type 0 is not this list's"},
        {1, 9, SmallJpegBase64(8, 8), "index 9 was not asked for"},
        {1, -1, std::nullopt, "index -1 was not asked for"},
        {1, 0, "not base64!!", "no Base64 character"},
        {1, 0, "Zm9", "Base64 text of 3 characters"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        SendAnswer(c.type, c.index, c.arr);
        EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        // Both entries are checked after every case, so an answer that is refused must not leave a
        // blank picture or land on the neighbour either.
        EXPECT_FALSE(Entries()[0]->thumbnail) << c.logged;
        EXPECT_FALSE(Entries()[1]->thumbnail) << c.logged;
    }
    // The next good answer is stored.
    SendAnswer(1, 1, SmallJpegBase64(40, 20));
    ASSERT_TRUE(Entries()[1]->thumbnail);
    EXPECT_EQ(Entries()[1]->thumbnail->width(), 40);
}

TEST_F(VideoListPresenterTest, ANullPictureStoresABlankThumbnailAndRefreshesTheRow) {
    AddVideos(1);
    OpenByCommand(kVideoListCommand);
    RequestAll(1);
    // No value at all is an accepted answer, unlike the unreadable texts of the test before: the
    // entry gets a blank picture of the requested size.
    SendAnswer(1, 0, std::nullopt);
    ASSERT_TRUE(Entries()[0]->thumbnail);
    EXPECT_EQ(Entries()[0]->thumbnail->width(), 400);
    EXPECT_EQ(Entries()[0]->thumbnail->height(), 226);
    // The row must show the same texture object that the entry holds, so storing the picture has
    // to redraw the row too.
    EXPECT_EQ(Row(0)->SlotPicture(0)->texture(), Entries()[0]->thumbnail);
}

TEST_F(VideoListPresenterTest, AnswersReachEntriesWhoseRowsAreNotBuiltAndLeaveReusedRowsAlone) {
    AddVideos(13);
    OpenByCommand(kVideoListCommand);
    // 13 videos at four to a row make four rows, the last with video 12 alone.
    ASSERT_EQ(List().ItemTotalCount(), 4);
    ASSERT_FALSE(Row(3));  // out of sight
    // The rows in sight, by the first video each shows.
    std::map<Nimbo::VideoThumbnailListItem*, size_t> firstVideo{{Row(0), 0}, {Row(1), 4}, {Row(2), 8}};
    RequestAll(13);
    DeliverThumbnails(Loader());
    // Entry 12 has its picture although its row does not exist yet: answers go to entries, not to
    // rows.
    ASSERT_TRUE(Entries()[12]->thumbnail);

    // Scrolling to the last row makes the list take a row object that had shown other videos and
    // fill it with video 12.
    List().MovePanelToItemIndex(3);
    ASSERT_TRUE(Row(3));
    EXPECT_EQ(Row(3)->SlotPicture(0)->texture(), Entries()[12]->thumbnail);
    ASSERT_TRUE(firstVideo.contains(Row(3)));  // a row that showed other videos shows video 12 now
    // The check above also matters for this lookup, because operator[] would insert an unknown row
    // with the value 0.
    const size_t old = firstVideo[Row(3)];

    // A late thumbnail of the row's old video changes its entry, not the reused row.
    Entries()[old]->thumbnail = std::make_shared<Engine::Texture2D>(4, 4);
    // Calls the old entry's callback by hand. The reused row must no longer react to it, otherwise
    // the 4 x 4 picture would replace that of video 12.
    Entries()[old]->Refresh(*Entries()[old]);
    EXPECT_EQ(Row(3)->SlotPicture(0)->texture(), Entries()[12]->thumbnail);
    EXPECT_EQ(Row(3)->SlotName(0), "clip12.mp4");
}

TEST_F(VideoListPresenterTest, BackFromThePlayerKeepsTheListItsScrollAndItsRequests) {
    AddVideos(13);
    OpenByCommand(kVideoListCommand);
    // Short on purpose: at 0.03 s or more per request most of the 13 are still waiting when the
    // player opens.
    RunSeconds(0.05f);
    List().MovePanelToItemIndex(1);
    // The offset is kept after the scroll and before the tap, for the comparison once the list is
    // back.
    const float offset = View().VideoListRecttrans()->anchoredPosition().y;
    // Row 1 starts at entry 4, so its slot 1 is entry 5, the index the player's model must report.
    Row(1)->TapEvent(1);
    RunFrames(2);
    EXPECT_TRUE(Refresh()->KeepLoadFlag());
    EXPECT_EQ(VadevFramework::Container::Resolve<Nimbo::IVideoPlayerModel>()->Index(), 5);
    EXPECT_FALSE(Active(kVideoList));
    // The player hides: the list's requests go on under the flag.
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::CloseLoadThumbnail, {});
    // With the flag set the closing event must not shut the phone's worker down, or the remaining
    // requests would be lost.
    EXPECT_TRUE(JavaCalls("shutDownTreadPool").empty());
    RequestAll(13);
    // Exactly 13 in total: the queue carries on where it was and asks for no entry twice.
    EXPECT_EQ(Requests(), 13u);
    DeliverThumbnails(Loader());
    EXPECT_TRUE(Entries()[12]->thumbnail);

    // The list is entered by its id as a return to it would do, not by its command.
    UIManager::Instance().Enter(kVideoList, VadevFramework::EnterOptions::PushStack);
    RunFrames(2);
    // Showing the list uses the flag up, and the single catalogue call below proves that the
    // entries were kept and not read again.
    EXPECT_FALSE(Refresh()->KeepLoadFlag());
    EXPECT_EQ(JavaCalls("getAllVideosList").size(), 1u);
    EXPECT_EQ(View().VideoListRecttrans()->anchoredPosition().y, offset);
    EXPECT_EQ(Entries().size(), 13u);

    // The home key clears the flag, and the next hide ends the requests (the
    // player under the list hides too and asks for the same end).
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown, {});
    UIManager::Instance().QuitAll();
    RunFrames(1);
    EXPECT_FALSE(JavaCalls("shutDownTreadPool").empty());
}

TEST_F(VideoListPresenterTest, TheDateIsTheTimeInSecondsOr1970WhenItDoesNotRead) {
    AddVideos(1);
    OpenByCommand(kVideoListCommand);
    // 86400 s is one day after the epoch, hence Jan 02. "12x" must not be read as 12, and
    // 99999999999, which is above the 32-bit limit of 2147483647, falls back to the epoch like
    // plain text does.
    const std::pair<const char*, const char*> cases[] = {
        {"86400", "Jan 02,1970"},       {"1672876800", "Jan 05,2023"}, {"soon", "Jan 01,1970"},
        {"99999999999", "Jan 01,1970"}, {"12x", "Jan 01,1970"},
    };
    for (auto [time, date] : cases) {
        // The time is changed in the entry itself and the row redrawn by hand, so one video serves
        // all the cases.
        Entries()[0]->video->time = time;
        Row(0)->RefreshUI(*Entries()[0]);
        EXPECT_EQ(Row(0)->SlotDate(0), date) << time;
    }
}

TEST_F(VideoListPresenterTest, WithoutTheStoragePermissionTheListStaysClosed) {
    // The device lacks the permission and also declines to grant it, so the command's request goes
    // out but cannot open the list by itself.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
        device.grantedPermissions.erase("SDCARD");
        device.grantsPermissionRequests = false;
    });
    Nimbo::VideoListCommand command;
    command.Execute();
    RunFrames(2);
    EXPECT_FALSE(Active(kVideoList));
    EXPECT_EQ(IconToast(), "warning:PermissionToast");
    EXPECT_EQ(JavaCalls("requestPermission"), std::vector<std::string>{R"(["SDCARD"])"});

    // The refused answers are an empty one, a name without a result, a result of false and a grant
    // of another permission. The first two are shorter than a full answer, so the callback has to
    // check the length before it reads.
    const Engine::ObjectArray refused[] = {{}, {"SDCARD"}, {"SDCARD", false}, {"AUDIO_RECORD", true}};
    for (const auto& answer : refused) {
        command.RequestCallback(0, answer);
        RunFrames(2);
        EXPECT_FALSE(Active(kVideoList));
    }
    // The name together with true opens the list, and the same command object can still be
    // answered after the refusals.
    command.RequestCallback(0, {"SDCARD", true});
    RunFrames(2);
    EXPECT_TRUE(Active(kVideoList));
}

TEST_F(VideoListPresenterTest, ThePageWordsMoveTheListWithinItsEnds) {
    AddVideos(13);
    OpenByCommand(kVideoListCommand);
    // Looks the word up afresh on each call, so it follows what is registered at that moment; an
    // unknown word gives an empty callback that tests as false and must not be called.
    auto word = [this](const std::string& key) {
        for (auto& [registered, action] : m_Voice->words)
            if (registered == key) return action;
        return Nimbo::IOfflineVoiceCommandLogic::Callback();
    };
    ASSERT_TRUE(word("PageDownVoice"));
    word("PageDownVoice")();
    // Two seconds let the movement come to rest, so the position read next is the final one.
    RunSeconds(2);
    const float bottom = View().VideoListRecttrans()->anchoredPosition().y;
    // The offset grows downwards: it must have left 0 but stay within the list's lower end.
    EXPECT_GT(bottom, 0);
    EXPECT_LE(bottom, 931.5f);
    word("PageUpVoice")();
    RunSeconds(2);
    // Paging up has to stop exactly at the top and not run past it to a negative offset.
    EXPECT_EQ(View().VideoListRecttrans()->anchoredPosition().y, 0);
    UIManager::Instance().QuitAll();
    RunFrames(1);
    // Closing the list must take its words away, or a spoken word would act on a list that is
    // gone.
    EXPECT_FALSE(word("PageDownVoice"));
}

}  // namespace
}  // namespace NimboTest
