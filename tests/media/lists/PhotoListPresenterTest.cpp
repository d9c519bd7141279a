/*
 * Runs the photo list from its command to the viewer, over pictures of two known days. The command
 * opens the list, which fills the shared file model with entries and groups them by day; the rows
 * then show a date title for each group, followed by rows of up to six pictures. Thumbnails are
 * requested over time and have to be delivered before they can be checked. The tests also cover
 * which folder the commands choose, the empty state and the tap that opens the viewer.
 */
#include "media/lists/PhotoListPresenter.h"

#include <gtest/gtest.h>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/Sprite.h"
#include "framework/core/Container.h"
#include "media/lists/DateTitleItem.h"
#include "media/lists/MediaListTest.h"
#include "media/lists/PhotoListView.h"
#include "media/lists/ThumbnailListItem.h"
#include "media/photos/IPhotoModel.h"
#include "shell/commands/CommandFactory.h"
#include "shell/registry/CommandRegister.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::UIManager;

constexpr int kPhotoList = 27;
constexpr int kPhotoListCommand = 7;
// Both times lie in the evening, so the few seconds that AddPhotos subtracts per picture cannot
// move one into the day before.
constexpr std::int64_t kDayA = 1672876800 + 20 * 3600;  // 2023-01-05 20:00 UTC
constexpr std::int64_t kDayB = 1672444800 + 20 * 3600;  // 2022-12-31 20:00 UTC

class PhotoListPresenterTest : public MediaListTest {
protected:
    // The list must have been opened first, as the held view is dereferenced here. A view of
    // another type makes the reference cast throw instead of giving null.
    Nimbo::PhotoListView& View() {
        return dynamic_cast<Nimbo::PhotoListView&>(*UIManager::Instance().State().HeldView(kPhotoList));
    }
    Nimbo::PhotoListPresenter& Presenter() { return dynamic_cast<Nimbo::PhotoListPresenter&>(*View().Presenter()); }
    VadevFramework::LoopListView& List() { return *View().ImageLoopListView(); }
    template <class T>
    T* Row(int row) {
        // Gives null when the row is not built at present, and also when it is of the other kind,
        // which is how the tests tell title rows from picture rows.
        VadevFramework::LoopListViewItem* item = List().ShownItemByIndex(row);
        return item ? item->gameObject()->GetComponent<T>() : nullptr;
    }
    // A row that is not built or is a title has no picture component, so the loop does not start
    // and the count is 0.
    int ShownSlots(int row) {
        auto* photos = Row<Nimbo::ThumbnailListItem>(row);
        int shown = 0;
        for (int slot = 0; photos && slot < photos->SlotCount(); ++slot) shown += photos->SlotShown(slot);
        return shown;
    }
};

// Six pictures fit in a row. The seven of the first day take a title and two rows (0 to 2), the
// six of the second a title and one row (3 and 4), which makes five.
TEST_F(PhotoListPresenterTest, DaysOfSevenAndSixPhotosGiveFiveRows) {
    AddPhotos("DCIM/Camera", 7, kDayA);
    AddPhotos("DCIM/Camera", 6, kDayB);
    OpenByCommand(kPhotoListCommand);
    ASSERT_TRUE(Active(kPhotoList));
    EXPECT_EQ(List().ItemTotalCount(), 5);
    ASSERT_EQ(Entries().size(), 13u);
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(Entries()[static_cast<size_t>(i)]->index, i);
        EXPECT_EQ(Entries()[static_cast<size_t>(i)]->fileType, VadevFramework::FileType::Image);
    }
    EXPECT_EQ(Entries()[0]->photo->width, "48");
    EXPECT_EQ(Entries()[0]->photo->height, "32");
    auto& groups = VadevFramework::Container::Resolve<Nimbo::IFileManagerModel>()->FileDataListByDate();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 7u);
    EXPECT_EQ(groups[1].size(), 6u);

    ASSERT_TRUE(Row<Nimbo::DateTitleItem>(0));
    EXPECT_EQ(Row<Nimbo::DateTitleItem>(0)->Text(), "Jan 05,2023");
    EXPECT_EQ(ShownSlots(1), 6);
    EXPECT_EQ(ShownSlots(2), 1);
    ASSERT_TRUE(Row<Nimbo::DateTitleItem>(3));
    EXPECT_EQ(Row<Nimbo::DateTitleItem>(3)->Text(), "Dec 31,2022");
    EXPECT_EQ(Row<Nimbo::DateTitleItem>(3)->TreeItemIndex(), 1);
    // Row 4 is moved into view first, because a row out of sight may not be built and would count
    // 0 slots.
    List().MovePanelToItemIndex(4);
    EXPECT_EQ(ShownSlots(4), 6);
    // Entries run on across the days: the first day holds 0 to 6, so the second day's row starts
    // with 7.
    EXPECT_EQ(Row<Nimbo::ThumbnailListItem>(4)->Datas().front(), Entries()[7]);

    // 0.05 s for each of the 13 entries plus 0.1 s gives the queue 0.75 s to send its requests
    // before the answers are collected.
    RunSeconds(0.05f * 13 + 0.1f);
    DeliverThumbnails(Presenter().Lifecycle().Loader());
    for (const auto& entry : Entries()) {
        ASSERT_TRUE(entry->thumbnail) << entry->fullPath;
        // The size is the thumbnail's own and not the picture's, which is 48 x 32.
        EXPECT_EQ(entry->thumbnail->width(), 128);
        EXPECT_EQ(entry->thumbnail->height(), 128);
    }
    EXPECT_EQ(Row<Nimbo::ThumbnailListItem>(4)->SlotPicture(0)->texture(), Entries()[7]->thumbnail);
}

TEST_F(PhotoListPresenterTest, TheCommandsChooseTheCameraFolderOrEveryPhoto) {
    AddPhotos("DCIM/Camera", 1, kDayA);
    AddPhotos("Pictures", 2, kDayB);
    Nimbo::CommandRegister::RegistAll();
    struct Step {
        const char* how;
        std::optional<bool> factoryFlag;  // none: command id 7 from the container
        size_t photos;
    };
    // The order of the steps matters, since a choice outlives the list. Command 7 shows 3 photos
    // in the third step only because the button chose all of them before, and 1 in the last
    // because the tile chose the camera folder.
    const Step steps[] = {
        {"command 7 at start: the camera folder", std::nullopt, 1},
        {"the file manager's button: every photo", false, 3},
        {"command 7 keeps the last choice", std::nullopt, 3},
        {"the desktop's tile: the camera folder", true, 1},
        {"command 7 again", std::nullopt, 1},
    };
    for (const Step& step : steps) {
        // Closing the list and running a frame makes each command open it afresh, so the entry
        // count belongs to this step and is not left from the one before.
        UIManager::Instance().QuitAll();
        RunFrames(1);
        auto command = step.factoryFlag
                           ? Nimbo::CommandFactory().Create("PhotoList", *step.factoryFlag)
                           : VadevFramework::Container::Resolve<Nimbo::ICommand>(Engine::Value(kPhotoListCommand));
        ASSERT_TRUE(command) << step.how;
        command->Execute();
        RunFrames(2);
        EXPECT_TRUE(Active(kPhotoList)) << step.how;
        EXPECT_EQ(Entries().size(), step.photos) << step.how;
    }
}

TEST_F(PhotoListPresenterTest, NoDaysShowTheEmptyStateAndATapOpensTheViewerAtTheEntry) {
    OpenByCommand(kPhotoListCommand);
    EXPECT_EQ(List().ItemTotalCount(), 0);
    // The empty-state node is found by its path under the view's root; an alpha of 1 means it is
    // fully visible.
    EXPECT_EQ(View()
                  .Root()
                  ->Find("PnlMain/WindowsRoot/ImagePanel/IsNull")
                  ->gameObject()
                  ->GetComponent<Engine::CanvasGroup>()
                  ->alpha(),
              1);

    // The pictures are added after the first visit, so the list has to be closed and opened again
    // to read them.
    AddPhotos("DCIM/Camera", 8, kDayA);
    UIManager::Instance().QuitAll();
    RunFrames(1);
    OpenByCommand(kPhotoListCommand);
    // Row 0 is the title and row 1 holds entries 0 to 5, so slot 1 of row 2 is entry 6 + 1 = 7,
    // the index the viewer's model must report.
    Row<Nimbo::ThumbnailListItem>(2)->TapEvent(1);
    RunFrames(2);
    EXPECT_TRUE(Refresh()->KeepLoadFlag());
    EXPECT_EQ(VadevFramework::Container::Resolve<Nimbo::IPhotoModel>()->Index(), 7);
    EXPECT_FALSE(Active(kPhotoList));
}

}  // namespace
}  // namespace NimboTest
