/*
 * Works the file manager's presenter on real files in the storage root and checks the listed rows,
 * the path bar, the scroll position and what reaches the photo and video players. The model keeps
 * all entries of the open folder, while the view lists only some of them, so a row's place and an
 * entry's index can differ. Opening a folder, going back and deleting each have to keep these two
 * in step. OpenFolders has to come first, since View and Presenter need the view to be held.
 */
#include "media/filemanager/FileManagerPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "framework/core/Container.h"
#include "media/filemanager/FileManagerView.h"
#include "media/lists/MediaListTest.h"
#include "media/photos/IPhotoModel.h"
#include "media/settings/IVideoPlayerModel.h"
#include "platform/touch/GestureSource.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

namespace fs = std::filesystem;
using VadevFramework::UIManager;

constexpr int kFileManager = 17;
constexpr int kFileManagerCommand = 6;
constexpr int kVideoPlayer = 10;

// The file manager over its shipped template, opened by its command on a
// storage root with a camera folder, opened at the folder browser.
class FileManagerPresenterTest : public MediaListTest {
protected:
    void SetUp() override {
        MediaListTest::SetUp();
        // Granted before the file manager is opened, so the tests begin with file access already
        // given.
        m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.grantedPermissions.insert("ALL_FILES"); });
    }
    // Makes the parent folders too, so one call builds a whole branch. The content is "x" whatever
    // the ending, so a file's kind can be told only from its name.
    void Touch(const std::string& relative) {
        const fs::path file = m_Data.path() / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
    }
    std::string Full(const std::string& relative) const {
        // Joining an empty path would add a trailing separator, and the root would then no longer
        // equal CurrentPath as text.
        return relative.empty() ? m_Data.path().string() : (m_Data.path() / relative).string();
    }
    void OpenFolders() {
        OpenByCommand(kFileManagerCommand);
        ASSERT_TRUE(Active(kFileManager));
        // The command opens the start panel; this button leads on to the folder browser.
        Presenter().DirectoryBtnEvent();
    }
    Nimbo::FileManagerView& View() {
        // The view is still held after it has left the screen, which lets a test open a second
        // file once the first has hidden the manager.
        return dynamic_cast<Nimbo::FileManagerView&>(*UIManager::Instance().State().HeldView(kFileManager));
    }
    Nimbo::FileManagerPresenter& Presenter() { return dynamic_cast<Nimbo::FileManagerPresenter&>(*View().Presenter()); }
    std::string Current() { return VadevFramework::Container::Resolve<Nimbo::IFileManagerModel>()->CurrentPath(); }
    // A notice that is missing from the template also counts as not shown.
    bool NoticeShown() {
        auto* notice = View().Root()->Find("PnlMain/WindowsRoot/TempWindow/NullFolder");
        return notice && notice->GetComponent<Engine::CanvasGroup>()->alpha() > 0.0f;
    }
};

TEST_F(FileManagerPresenterTest, ShowsTheEmptyFolderNoticeForAFolderOfTextFiles) {
    Touch("Docs/a.txt");
    Touch("DCIM/Camera/a.jpg");
    OpenFolders();
    EXPECT_FALSE(NoticeShown());
    EXPECT_EQ(View().GetDataProvider().size(), 2u);
    Presenter().ReadNextDirectory(Full("Docs"));
    // The notice goes by what is listed: the text file is among the entries but gets no row, so
    // the folder looks empty.
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(Entries().size(), 1u);
    EXPECT_EQ(Current(), Full("Docs"));
}

TEST_F(FileManagerPresenterTest, ThePathBarFollowsTheFolderAndItsSlotsOpenFolders) {
    Touch("DCIM/Camera/2026/a.jpg");
    OpenFolders();
    Presenter().ReadNextDirectory(Full("DCIM/Camera"));
    EXPECT_EQ(View().SlotText(0), "Local Device");
    EXPECT_EQ(View().SlotText(1), "DCIM");
    EXPECT_EQ(View().SlotText(2), "Camera");
    EXPECT_EQ(View().SlotText(3), "");
    // One arrow between each two neighbouring names: three names, two arrows.
    EXPECT_EQ(View().ShownArrows(), 2);
    Presenter().ReadNextDirectory(Full("DCIM/Camera/2026"));
    // At three levels the device and DCIM no longer fit, so this slot stands for the way up and
    // the last two folders follow.
    EXPECT_EQ(View().SlotText(1), "······");
    EXPECT_EQ(View().SlotText(2), "Camera");
    EXPECT_EQ(View().SlotText(3), "2026");
    EXPECT_EQ(View().ShownArrows(), 3);
    View().TapSlot(1);
    // The tap on the dots leads from DCIM/Camera/2026 to the storage root, not to DCIM.
    EXPECT_EQ(Current(), Full(""));
}

TEST_F(FileManagerPresenterTest, BackGoesUpToTheRootThenTheStartPanelThenClearsTheRefresh) {
    Touch("DCIM/Camera/a.jpg");
    OpenFolders();
    Presenter().ReadNextDirectory(Full("DCIM"));
    EXPECT_FALSE(Presenter().InStoragePlane());
    Presenter().OnBackBtnDown();
    // The folder above DCIM is the root itself, however it was reached.
    EXPECT_EQ(Current(), Full(""));
    // The root is still part of the folder browser, so it takes one more step back to reach the
    // start panel.
    EXPECT_FALSE(Presenter().InStoragePlane());
    Presenter().OnBackBtnDown();
    EXPECT_TRUE(Presenter().InStoragePlane());
    EXPECT_TRUE(Active(kFileManager));
    // On the start panel back pops the view stack; the file manager then reopens as it was left.
    Presenter().OnBackBtnDown();
    EXPECT_FALSE(Refresh()->RefreshFlag());
}

TEST_F(FileManagerPresenterTest, GoingUpRestoresTheScrollOfTheFolderAbove) {
    // Twenty folders, f10 to f29, give the list something to scroll.
    for (int i = 0; i < 20; ++i) Touch("Many/f" + std::to_string(10 + i) + "/a.jpg");
    Touch("Many/f10/Sub/a.jpg");
    OpenFolders();
    Presenter().ReadNextDirectory(Full("Many"));
    View().SetItemPosition({0.0f, 500.0f});
    Presenter().ReadNextDirectory(Full("Many/f10"));
    // A newly opened folder begins at the top; only the way back up restores the 500 kept for the
    // folder above.
    EXPECT_EQ(View().GetListAncPositon().y, 0.0f);
    Presenter().OnBackBtnDown();
    EXPECT_EQ(Current(), Full("Many"));
    EXPECT_EQ(View().GetListAncPositon().y, 500.0f);
}

TEST_F(FileManagerPresenterTest, TapsOpenThePlayersAtTheEntryIndexCountingHiddenFiles) {
    Touch("Media/.hidden.mp4");
    Touch("Media/a.txt");
    Touch("Media/b.jpg");
    Touch("Media/c.mp4");
    OpenFolders();
    Presenter().ReadNextDirectory(Full("Media"));
    // Four entries but three rows, as a.txt is not listed. The players get the index among the
    // entries, so b.jpg is 2 and c.mp4 is 3, though their rows are 1 and 2.
    ASSERT_EQ(View().GetDataProvider().size(), 3u);
    Presenter().OpenFile(Full("Media/b.jpg"));
    EXPECT_EQ(VadevFramework::Container::Resolve<Nimbo::IPhotoModel>()->Index(), 2);
    EXPECT_FALSE(Active(kFileManager));
    Presenter().OpenFile(Full("Media/c.mp4"));
    EXPECT_EQ(VadevFramework::Container::Resolve<Nimbo::IVideoPlayerModel>()->Index(), 3);
    RunFrames(2);
    EXPECT_TRUE(Active(kVideoPlayer));
}

TEST_F(FileManagerPresenterTest, ADeleteRequestShowsTheButtonWhoseTapDeletesAndKeepsTheListedOrder) {
    Touch("Media/Album/a.jpg");
    Touch("Media/a.txt");
    Touch("Media/b.mp4");
    Touch("Media/c.jpg");
    Touch("Media/d.mp4");
    OpenFolders();
    Presenter().ReadNextDirectory(Full("Media"));
    // A frame is run so that the list has its rows before one is asked for.
    RunFrames(1);
    // Row 1 is b.mp4: the album comes first, and a.txt between them has no row.
    VadevFramework::LoopListViewItem* row = View().List()->ShownItemByIndex(1);
    ASSERT_TRUE(row);
    // The request only puts the button on the row; the file stays until the button is tapped.
    Presenter().DeleteFile(Full("Media/b.mp4"), row->gameObject());
    Engine::GameObject* button = Presenter().DeleteBtn();
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(button->transform()->parent(), row->transform());
    EXPECT_TRUE(fs::exists(Full("Media/b.mp4")));

    auto* tap = button->GetComponent<VadevFramework::UIOnHoverTap>();
    ASSERT_TRUE(tap);
    Engine::PointerEventData pointer;
    // The pointer has to be over the button and down before the gesture arrives, as in a real tap.
    tap->OnPointerEnter(pointer);
    tap->OnPointerDown(pointer);
    Platform::GestureSource::Feed({1, Platform::GestureKind::SimpleTap});
    RunFrames(1);
    EXPECT_FALSE(fs::exists(Full("Media/b.mp4")));
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(Presenter().DeleteBtn());
    const auto& shown = View().GetDataProvider();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->fullPath, Full("Media/Album"));
    EXPECT_EQ(shown[1]->fullPath, Full("Media/c.jpg"));
    EXPECT_EQ(shown[2]->fullPath, Full("Media/d.mp4"));
    ASSERT_EQ(Entries().size(), 4u);
    // The entries behind the deleted one move up and are numbered anew, without a gap.
    for (std::size_t i = 0; i < Entries().size(); ++i) EXPECT_EQ(Entries()[i]->index, static_cast<int>(i));
    Presenter().OpenFile(Full("Media/d.mp4"));
    // Before the delete d.mp4 was entry 4. With four entries left, that old index would point past
    // the end.
    const int index = VadevFramework::Container::Resolve<Nimbo::IVideoPlayerModel>()->Index();
    EXPECT_EQ(Entries()[static_cast<std::size_t>(index)]->fullPath, Full("Media/d.mp4"));
}

TEST_F(FileManagerPresenterTest, OpeningAnotherFolderPutsTheDeleteButtonAway) {
    Touch("Media/b.mp4");
    OpenFolders();
    Presenter().ReadNextDirectory(Full("Media"));
    // The request also works without a row to put the button on.
    Presenter().DeleteFile(Full("Media/b.mp4"), nullptr);
    // Kept in a local, because the presenter gives up its button when the folder changes and the
    // state is checked after that.
    Engine::GameObject* button = Presenter().DeleteBtn();
    ASSERT_TRUE(button);
    Presenter().OnBackBtnDown();
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(Presenter().DeleteBtn());
    EXPECT_TRUE(fs::exists(Full("Media/b.mp4")));
}

}  // namespace
}  // namespace NimboTest
