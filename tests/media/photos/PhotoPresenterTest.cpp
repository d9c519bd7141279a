/*
 * Drives the photo viewer end to end: real PNG files in a temporary folder, a listing in the file
 * manager model, and the presenter and view that the UI manager brings up. A test picks a photo by
 * its index in that listing, enters the viewer, calls the presenter, and reads the outcome back
 * from the view, the photo model and the file records. The index is the thread through it all: 0
 * is the folder, 2 the video, and 1, 3, 4 and 5 are pictures. The UI and 3DoF managers are
 * singletons, so tests that visit the viewer several times pop it between visits.
 */
#include "media/photos/PhotoPresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "framework/core/Container.h"
#include "media/MediaTest.h"
#include "media/files/IFileManagerModel.h"
#include "media/photos/IPhotoModel.h"
#include "media/photos/PhotoView.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"
#include "ui/files/FileLogic.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {
namespace {

using Nimbo::Movie3DType;
using Nimbo::MovieScreenType;
using Nimbo::PhotoPresenter;
using Nimbo::PhotoView;
using VadevFramework::FileType;
using VadevFramework::ThreeDofManager;
using VadevFramework::UIManager;

constexpr int kPhotoViewer = 23;
constexpr int kPhotoBelow = 5;  // the screen the viewer returns to

// The viewer over its template on a file manager listing of "DCIM": a
// folder, a.png (its record says 4000 x 3000), b.mp4, c.png (40 x 10, its
// record has no size), d.png (its record says 16 x 0) and e.png (listed
// but not on disk), in this order, entered from another screen.
class PhotoPresenterTest : public MediaTest {
protected:
    void SetUp() override {
        MediaTest::SetUp();
        // The stored preferences are read before 3DoF is switched off, so that the explicit off is
        // what a test starts from, whatever was stored.
        ThreeDofManager::Instance().ReadPreferences();
        ThreeDofManager::Instance().SetIsThreeDofEnable(false);
        std::filesystem::create_directories(m_Data.path() / "DCIM" / "folder");
        // The file has the 4:3 shape of its record (4000 x 3000) but is far smaller, so a width of
        // 40 read later comes from the decoded picture and not from the record.
        WriteFile(m_Data.path() / "DCIM" / "a.png", EncodePng(40, 30, 3));
        m_Data.Write("DCIM/b.mp4", "video");
        WriteFile(m_Data.path() / "DCIM" / "c.png", EncodePng(40, 10, 3));
        WriteFile(m_Data.path() / "DCIM" / "d.png", EncodePng(20, 20, 3));
        struct Listed {
            const char* name;
            const char* width;
            const char* height;
        };
        // The null sizes must stay unread, because a string cannot be built from a null pointer;
        // the Image branch below is what copies sizes, and the picture rows have text, if only an
        // empty one.
        const Listed listed[] = {{"folder", nullptr, nullptr}, {"a.png", "4000", "3000"},
                                 {"b.mp4", nullptr, nullptr},  {"c.png", "", ""},
                                 {"d.png", "16", "0"},         {"e.png", "10", "10"}};
        std::vector<Nimbo::FileDataRef> list;
        for (const Listed& entry : listed) {
            const std::string path = m_Data.File(std::string("DCIM/") + entry.name);
            const FileType type = std::string(entry.name).ends_with(".png") ? FileType::Image
                                  : std::string(entry.name) == "folder"     ? FileType::Directory
                                                                            : FileType::Movie;
            auto data = std::make_shared<VadevFramework::FileData>(path, type, nullptr);
            if (type == FileType::Image) {
                data->photo = std::make_shared<VadevFramework::Photo>();
                data->photo->filePath = path;
                data->photo->width = entry.width;
                data->photo->height = entry.height;
            }
            list.push_back(data);
        }
        Files().SetFileDataList(std::move(list));
        // Entered first so that the viewer lies on top of another screen and Pop has somewhere to
        // return to.
        UIManager::Instance().Enter(kPhotoBelow, VadevFramework::EnterOptions::PushStack);
    }

    static Nimbo::IFileManagerModel& Files() { return *VadevFramework::Container::Resolve<Nimbo::IFileManagerModel>(); }
    static Nimbo::IPhotoModel& Model() { return *VadevFramework::Container::Resolve<Nimbo::IPhotoModel>(); }
    // Dereferences the held view, so the viewer must have been entered; the reference cast throws
    // if the view is of another class.
    static PhotoView& View() { return dynamic_cast<PhotoView&>(*UIManager::Instance().State().HeldView(kPhotoViewer)); }
    static PhotoPresenter& Presenter() { return dynamic_cast<PhotoPresenter&>(*View().Presenter()); }
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(kPhotoViewer);
        return state && state->active;
    }
    // Enters the viewer on the entry at `index`, as the lists do.
    static void Open(int index) {
        // The index goes in before Enter, because entering is what shows the model's current
        // photo.
        Model().SetIndex(index);
        UIManager::Instance().Enter(kPhotoViewer, VadevFramework::EnterOptions::PushStack);
    }
    static glm::vec2 FlatSize() { return View().ScreenSurfaceRect()->sizeDelta(); }
    static const Engine::Asset* Picture() { return View().ScreenSurface()->texture().get(); }
    // Gives -1 both when there is no picture and when it is not a Texture2D, since the cast yields
    // null in either case.
    static int PictureWidth() {
        auto* texture = dynamic_cast<const Engine::Texture2D*>(Picture());
        return texture ? texture->width() : -1;
    }
};

TEST_F(PhotoPresenterTest, TheFlatScreenTakesThePhotosProportionsAndABlankRecordGetsThePicturesSize) {
    struct Case {
        int index;
        glm::vec2 size;
    };
    // a.png: 4000 / 3000 is 1.333, so the height limit of 1080 gives a width of 1440. c.png: 40 /
    // 10 is 4, so the width limit of 1920 gives a height of 480. d.png: 16 x 0 has no ratio, and
    // the screen becomes 16:9 although the file itself is square.
    const Case cases[] = {{1, {1440, 1080}}, {3, {1920, 480}}, {4, {1920, 1080}}};
    for (const Case& c : cases) {
        Open(c.index);
        ASSERT_TRUE(Shown());
        EXPECT_NEAR(FlatSize().x, c.size.x, 0.01f) << c.index;
        EXPECT_NEAR(FlatSize().y, c.size.y, 0.01f) << c.index;
        EXPECT_TRUE(View().IsSurfaceOn(MovieScreenType::TypeSurface));
        EXPECT_NE(Picture(), nullptr);
        UIManager::Instance().Pop();
    }
    // Opening c.png filled its blank record with the decoded size, as text, in the shared listing
    // entry.
    EXPECT_EQ(Files().FileDataList()[3]->photo->width, "40");
    EXPECT_EQ(Files().FileDataList()[3]->photo->height, "10");
}

TEST_F(PhotoPresenterTest, StepsPassOverTheFolderAndTheVideoAndShowTheSamePhotoAtTheEnds) {
    Open(1);
    // Before a.png there is just the folder, which does not count as a photo to step to.
    EXPECT_FALSE(View().LastBtnShowHide()->IsActive());
    EXPECT_TRUE(View().NextBtnShowHide()->IsActive());
    Presenter().ShowBefore();  // nothing before: a.png again
    EXPECT_EQ(Model().Index(), 1);
    EXPECT_EQ(PictureWidth(), 40);
    Presenter().ShowNext();
    EXPECT_EQ(Model().Index(), 3);
    EXPECT_EQ(Model().Path(), m_Data.File("DCIM/c.png"));
    EXPECT_TRUE(View().LastBtnShowHide()->IsActive());
    // Goes from c.png (3) to d.png (4) and back to 3, so the steps undo each other.
    Presenter().ShowNext();
    Presenter().ShowBefore();
    EXPECT_EQ(Model().Index(), 3);
}

TEST_F(PhotoPresenterTest, AMissingFileKeepsThePreviousPictureAndArrows) {
    Open(4);
    const Engine::Asset* shown = Picture();
    ASSERT_NE(shown, nullptr);
    // Created after Open, so the message it finds belongs to the step onto the missing file.
    LogCapture log;
    Presenter().ShowNext();  // e.png is listed but gone
    EXPECT_TRUE(log.Contains("文件路径不存在或已被删除！"));
    EXPECT_EQ(Picture(), shown);
    // The 10 x 10 record of e.png would have made the screen 1080 wide; 1920 shows that the size
    // was left alone too.
    EXPECT_NEAR(FlatSize().x, 1920, 0.01f);
    // Nothing follows e.png, so arrows worked out for it would have hidden this button.
    EXPECT_TRUE(View().NextBtnShowHide()->IsActive());  // as d.png left them
}

TEST_F(PhotoPresenterTest, SpheresTurn3DofOnUntilTheFlatScreenOrLeavingAndTheChoiceIsRestored) {
    ThreeDofManager& threeDof = ThreeDofManager::Instance();
    Open(1);
    // The 3D type is chosen while the flat screen is up and is later read from the sphere's
    // material, so it has to survive the change of screen.
    Presenter().Change3DType(Movie3DType::LR3D);
    Presenter().ChangeScreenType(MovieScreenType::Type360);
    EXPECT_TRUE(threeDof.IsThreeDofEnable());
    EXPECT_TRUE(View().IsSurfaceOn(MovieScreenType::Type360));
    EXPECT_FALSE(View().IsSurfaceOn(MovieScreenType::TypeSurface));
    EXPECT_EQ(View().SurfaceMaterial(MovieScreenType::Type360)->GetFloat("_Type"), 2.0f);
    Presenter().ChangeScreenType(MovieScreenType::TypeSurface);
    EXPECT_FALSE(threeDof.IsThreeDofEnable());
    // Back on the sphere, so that the Pop below leaves with 3DoF switched on by the viewer and has
    // to switch it off itself.
    Presenter().ChangeScreenType(MovieScreenType::Type360);
    UIManager::Instance().Pop();
    EXPECT_FALSE(threeDof.IsThreeDofEnable());

    Open(1);  // the choice of a.png comes back
    EXPECT_EQ(Model().E3DType(), Movie3DType::LR3D);
    EXPECT_EQ(Model().EScreenType(), MovieScreenType::Type360);
    EXPECT_TRUE(View().IsSurfaceOn(MovieScreenType::Type360));
    EXPECT_TRUE(threeDof.IsThreeDofEnable());
    UIManager::Instance().Pop();

    // Same steps as before but with 3DoF already on: neither the flat screen nor leaving may take
    // away a setting that the viewer did not make.
    threeDof.SetIsThreeDofEnable(true);  // on at entry: left on throughout
    Open(3);
    Presenter().ChangeScreenType(MovieScreenType::TypeSurface);
    EXPECT_TRUE(threeDof.IsThreeDofEnable());
    UIManager::Instance().Pop();
    EXPECT_TRUE(threeDof.IsThreeDofEnable());
}

TEST_F(PhotoPresenterTest, ATapClosesTheSettingsPanelOnlyWhileTheRayIsOnTheHoverArea) {
    Open(1);
    EXPECT_FALSE(View().IsSettingPanelShown());
    Presenter().ShowSettingPanel(true);
    // Invoking the event directly stands for a tap, with no touch input needed.
    auto& tap = VadevFramework::TouchEventController::Instance().OnSimpleTap;
    tap.Invoke();  // the ray is elsewhere
    EXPECT_TRUE(View().IsSettingPanelShown());
    Engine::PointerEventData pointer;
    View().HoverEvent()->OnPointerEnter(pointer);
    tap.Invoke();
    EXPECT_FALSE(View().IsSettingPanelShown());
    // Leaving the area must end the effect of the earlier enter, so the panel is opened again and
    // has to outlast a tap.
    View().HoverEvent()->OnPointerExit(pointer);
    Presenter().ShowSettingPanel(true);
    tap.Invoke();
    EXPECT_TRUE(View().IsSettingPanelShown());
}

TEST_F(PhotoPresenterTest, PageWordsStepWhileShown) {
    Open(1);
    // Looks the word up in what is registered at the moment of the call and returns a copy of its
    // action, or an empty callback if the word is absent, which tests as false.
    auto word = [this](const std::string& key) {
        for (auto& [each, action] : m_Voice->words)
            if (each == key) return action;
        return Nimbo::IOfflineVoiceCommandLogic::Callback();
    };
    // An assertion that ends the test, so that an empty callback is not called on the next line.
    ASSERT_TRUE(word("PageDownVoice"));
    word("PageDownVoice")();
    EXPECT_EQ(Model().Index(), 3);
    word("PageUpVoice")();
    EXPECT_EQ(Model().Index(), 1);
    // Leaving the viewer must take its words back, or they would go on stepping photos behind
    // another screen.
    UIManager::Instance().Pop();
    EXPECT_FALSE(word("PageDownVoice"));
}

}  // namespace
}  // namespace NimboTest
