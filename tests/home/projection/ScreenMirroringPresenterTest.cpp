/*
 * Runs the list of 2D apps for screen mirroring from command to tap: ScreenMirrorCommand shows the
 * paged list or, without the window service, a dialog that offers the phone's projection mode. The
 * fixture prepares installed apps, device state and saved marks, drives the view with fed
 * gestures, taps, words and the back key, and reads back pages, dots and the strip's position.
 * Swipes and the spring back take effect over frames, so the tests run frames before they check
 * the outcome. Opened apps are recognised by the packages that OnOpenApp carries.
 */
#include "home/projection/ScreenMirroringPresenter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "home/HomeTest.h"
#include "home/projection/AppListItem.h"
#include "home/projection/ScreenMirrorCommand.h"
#include "home/projection/ScreenMirroringModel.h"
#include "home/projection/ScreenMirroringView.h"
#include "platform/save/SaveSystem.h"
#include "platform/touch/GestureSource.h"
#include "shell/apps/OpenAppLogic.h"
#include "shell/apps/RunningAppsFake.h"
#include "shell/commands/CommandID.h"
#include "shell/dialog/IDialogModel.h"
#include "shell/navigation/BackLogic.h"
#include "shell/util/IRefreshModel.h"
#include "support/BundleFiles.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Nimbo::AppList;
using Platform::GestureKind;
using VadevFramework::UIManager;

// The view id of the list, and also the key under which its IRefreshModel is resolved. The 21 in
// the slot checks is the page size, a separate number.
constexpr int kMirror = 21;
constexpr const char* kDeleteFile = "DeteleApplication.es3";

class ScreenMirroringPresenterTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // Gesture source, back handlers and saved marks outlive a single test, so they are cleared
        // here as well as in TearDown; otherwise a test could start with what an earlier one left.
        Platform::GestureSource::Reset();
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Initialize();
        VadevFramework::Container::RegistSingleton<Nimbo::IRunningAppListModel>(m_Windows);
        Nimbo::OpenAppLogic::CloseAll();
        ForgetMarks();
        m_Events.Register(VadevFramework::ViewEventID::OnOpenApp,
                          VadevFramework::OnEvent::Bind<&ScreenMirroringPresenterTest::OnOpenIcon>(this));
    }
    void TearDown() override {
        ForgetMarks();
        Platform::GestureSource::Reset();
        Nimbo::BackLogic::Instance().Release();
        Nimbo::BackLogic::Instance().Clear();
        HomeTest::TearDown();
    }

    // Removes the marks that the first test saves. A key is the app's display name followed by
    // APP, so a test that marks another app must add its key here.
    static void ForgetMarks() {
        for (const char* key : {"SecretAPP", "NotesAPP"}) Platform::SaveSystem::Instance().DeleteKey(key, kDeleteFile);
    }
    // ChangeDevice serves only to read here: the lambda copies the flag out through a reference
    // and changes nothing on the device.
    bool FinishedTo2D() {
        bool finished = false;
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { finished = device.finishedTo2D; });
        return finished;
    }
    // `count` 2D apps named App00 …, with the shipped notes icon.
    static AppList Apps(int count) {
        AppList apps;
        for (int i = 0; i < count; ++i) {
            char name[16];
            // Two digits only, so names and packages repeat after 100 apps: i = 100 gives App00
            // again.
            std::snprintf(name, sizeof name, "App%02d", i % 100);
            auto app = App(std::string("p.") + name, 0, name);
            app->iconUri = PackageDir() + "/android/icons/notes.png";
            apps.push_back(app);
        }
        return apps;
    }
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    void OpenList() {
        Nimbo::ScreenMirrorCommand().Execute();
        RunFrames(2);
        ASSERT_TRUE(Shown(kMirror));
    }
    // Usable only while the manager holds the view, since the result of HeldView is dereferenced.
    // A held view of another class makes the cast throw std::bad_cast.
    Nimbo::ScreenMirroringView& View() {
        return dynamic_cast<Nimbo::ScreenMirroringView&>(*UIManager::Instance().State().HeldView(kMirror));
    }
    Nimbo::ScreenMirroringPresenter& Presenter() {
        return dynamic_cast<Nimbo::ScreenMirroringPresenter&>(*View().Presenter());
    }
    // Null both for a page that does not exist and for one without an AppListItem.
    Nimbo::AppListItem* Page(int index) {
        Engine::GameObject* page = View().PageList().Page(index);
        return page ? page->GetComponent<Nimbo::AppListItem>() : nullptr;
    }
    // Slots() also contains the hidden slots of a partly filled page, so active objects are
    // counted instead of taking its size.
    static int ShownSlots(const Nimbo::AppListItem& page) {
        int shown = 0;
        for (const Nimbo::AppItem& slot : page.Slots()) shown += slot.mRootObj->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    }
    // The current dot is the one whose first child is active. The lowest such index is returned,
    // or -1 when no dot is lit.
    int CurrentDot() {
        for (size_t i = 0; i < View().Dots().size(); ++i)
            if (View().Dots()[i]->transform()->GetChild(0)->gameObject()->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    float ContentX() { return View().Content()->localPosition().x; }
    // Feeds one two-finger event with y held at 0: x is the position reached, dx the movement that
    // led there.
    static void Gesture(GestureKind kind, float x, float dx) {
        Platform::GestureSource::Feed({2, kind, Platform::SwipeDirection::None, {x, 0}, {dx, 0}});
    }
    // Two fingers from x `from` to `to` in steps of `step`, then lifted.
    void Swipe(float from, float to, float step) {
        Gesture(GestureKind::TouchStart, from, 0);
        RunFrames(1);
        // The step needs the sign of to - from and should divide that distance: 300 to 450 by 30
        // feeds five moves, the last at 450, while a step of 40 would end at 460.
        for (float x = from; step > 0 ? x < to : x > to; x += step) {
            Gesture(GestureKind::Swipe, x + step, step);
            RunFrames(1);
        }
        // The lift carries the end position and no movement; its distance from the start decides
        // whether a page turns.
        Gesture(GestureKind::TouchUp, to, 0);
        RunFrames(1);
    }
    void OnOpenIcon(int, const Engine::ObjectArray& param) { icons.push_back(param.at(0).ToString()); }

    std::shared_ptr<RunningAppsFake> m_Windows = std::make_shared<RunningAppsFake>();
    std::vector<std::string> icons;  // packages of the OnOpenApp events
};

TEST_F(ScreenMirroringPresenterTest, TheListHoldsTheInstalled2DAppsThatAreNotHidden) {
    struct Case {
        const char* what;
        bool installed;
        bool service;
        std::vector<std::string> listed;
    };
    for (const Case& c : {Case{"listed", true, true, {"p.notes", "p.music"}},
                          Case{"no window service", true, false, {}}, Case{"no installed list", false, true, {}}}) {
        // The controller is shared between the cases: without the reset, the last one, which
        // installs nothing, would still see the apps of the case before.
        Nimbo::InstallAppController::Instance().Reset();
        // Type 1 is left out, while types 0 and 5 are both listed as 2D.
        if (c.installed)
            SetInstalled({App("p.xr", 1, "Space"), App("p.notes", 0, "Notes"), App("p.hidden", 0, "Secret"),
                          App("p.music", 5, "Music")});
        m_Side.ChangeDevice([&](Platform::AndroidDevice& device) { device.windowServiceAvailable = c.service; });
        // The mark goes by the name, Secret, and not by the package p.hidden. Only the value true
        // hides an app: Notes has a mark too, but a false one.
        Platform::SaveSystem::Instance().Save("SecretAPP", true, kDeleteFile);
        Platform::SaveSystem::Instance().Save("NotesAPP", false, kDeleteFile);
        Nimbo::ScreenMirroringModel model;
        std::vector<std::string> listed;
        for (const auto& app : model.ARAppList()) listed.push_back(app->packageName);
        EXPECT_EQ(listed, c.listed) << c.what;
        // Equal lengths are required first, because the loop below indexes both lists with one
        // counter.
        ASSERT_EQ(model.ARAppDataList().size(), listed.size()) << c.what;
        for (size_t i = 0; i < listed.size(); ++i)
            EXPECT_EQ(model.ARAppDataList()[i]->appModel->packageName, listed[i]);
        // An empty list is built again: the apps that came later show.
        if (listed.empty()) {
            // The new list replaces the old one, hence exactly one app even where notes and music
            // were installed before. The same model object is asked again, so an empty result must
            // not be kept as final.
            SetInstalled({App("p.late", 0, "Late")});
            m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.windowServiceAvailable = true; });
            EXPECT_EQ(model.ARAppList().size(), 1u) << c.what;
        }
    }
}

// 22 apps: two pages, the second with one app and 20 hidden slots, two
// dots on the first; a word for every app while the list shows.
TEST_F(ScreenMirroringPresenterTest, TwentyTwoAppsMakeTwoPagesAndAWordEach) {
    SetInstalled(Apps(22));
    OpenList();
    EXPECT_EQ(Presenter().PageCount(), 2);
    ASSERT_NE(Page(0), nullptr);
    ASSERT_NE(Page(1), nullptr);
    EXPECT_EQ(Page(0)->Slots().size(), 21u);
    EXPECT_EQ(ShownSlots(*Page(0)), 21);
    EXPECT_EQ(ShownSlots(*Page(1)), 1);
    // Slot 0 of page 1 is app 1 x 21 + 0 = 21, counted from zero.
    EXPECT_EQ(Page(1)->Slots()[0].mName->text(), "App21");
    EXPECT_NE(Page(1)->Slots()[0].mIcon->sprite(), nullptr) << "the icon loaded";
    EXPECT_EQ(View().Dots().size(), 2u);
    EXPECT_EQ(CurrentDot(), 0);
    // The app on the page that is not in view has its word as well.
    EXPECT_EQ(m_Voice->words.size(), 22u);
    EXPECT_EQ(m_Voice->words.front(), "OpenVoice+App00");
    UIManager::Instance().Quit(kMirror);
    RunFrames(1);
    EXPECT_TRUE(m_Voice->words.empty()) << "hiding removes the words";
}

TEST_F(ScreenMirroringPresenterTest, TwoFingerSwipesTurnPagesAndSpringBackAtTheEnds) {
    SetInstalled(Apps(30));
    OpenList();
    // Page 1 rests at -width, so with a width of 0 the position checks below could not tell the
    // pages apart.
    const float width = View().AppListTransform()->rect().width;
    ASSERT_GT(width, 0);
    // On the first page, fingers moving right by 150: the strip overshoots
    // to at most +200 and springs back; the dot stays on page 0.
    Swipe(300, 450, 30);
    // Five moves of 30, followed threefold, would reach 450, but the strip is held at 200. Only a
    // range is checked, as the frame after the lift may already have begun the way back.
    EXPECT_LE(ContentX(), 200);
    EXPECT_GT(ContentX(), 0);
    RunFrames(60);
    EXPECT_FLOAT_EQ(ContentX(), 0);
    EXPECT_EQ(Presenter().CurrentPage(), 0);
    EXPECT_EQ(CurrentDot(), 0);
    // A swipe of 90 turns nothing: the strip stays where the fingers left it.
    Swipe(500, 410, -30);
    RunFrames(60);
    EXPECT_EQ(Presenter().CurrentPage(), 0);
    EXPECT_EQ(CurrentDot(), 0);
    // The distance of 90 is under the 100 that turns a page, so the strip keeps what it followed:
    // 3 x -90 = -270.
    EXPECT_LT(ContentX(), 0);
    // Fingers moving left by 150: the next page, past it nothing further.
    for (int turn = 0; turn < 2; ++turn) {
        // The first round goes from page 0 to page 1. The second starts on the last page, so the
        // strip can only overshoot and must return to -width.
        Swipe(500, 350, -30);
        RunFrames(60);
        EXPECT_EQ(Presenter().CurrentPage(), 1) << turn;
        EXPECT_EQ(CurrentDot(), 1) << turn;
        EXPECT_FLOAT_EQ(ContentX(), -width) << turn;
    }
}

// An opened app keeps the page for the next show; the back key starts
// again at page 0.
TEST_F(ScreenMirroringPresenterTest, ATapOpensTheAppFromItsSlotAndTheBackKeyResetsThePage) {
    SetInstalled(Apps(30));
    OpenList();
    Swipe(500, 350, -30);
    RunFrames(60);
    ASSERT_EQ(Presenter().CurrentPage(), 1);
    // Slot 2 of page 1 is app 21 + 2 = 23.
    Page(1)->Slots()[2].mButton->m_TapEvent();
    EXPECT_EQ(icons, std::vector<std::string>{"p.App23"});
    // The flag goes with the next show: after the tap it is false and the page is kept, after the
    // back key it is true and the list starts at page 0.
    auto refresh = VadevFramework::Container::Resolve<Nimbo::IRefreshModel>(21);
    EXPECT_FALSE(refresh->RefreshFlag());
    UIManager::Instance().Quit(kMirror);
    RunFrames(1);
    UIManager::Instance().Enter(kMirror, VadevFramework::EnterOptions::PushStack);
    RunFrames(1);
    EXPECT_EQ(Presenter().CurrentPage(), 1);
    EXPECT_EQ(CurrentDot(), 1);
    Presenter().OnBackBtnDown();
    RunFrames(1);
    EXPECT_TRUE(refresh->RefreshFlag());
    UIManager::Instance().Enter(kMirror, VadevFramework::EnterOptions::PushStack);
    RunFrames(1);
    EXPECT_EQ(Presenter().CurrentPage(), 0);
    EXPECT_FLOAT_EQ(ContentX(), 0);
}

TEST_F(ScreenMirroringPresenterTest, AWordOpensItsAppAndAnAppWithoutIconCannotBeOpened) {
    AppList apps = Apps(2);
    apps[1]->iconUri = PackageDir() + "/android/icons/missing.png";
    SetInstalled(apps);
    OpenList();
    // Both words are spoken, yet only App00 is reported: the icon file of App01 is missing, and
    // without an icon its action sends no OnOpenApp.
    for (auto& [word, action] : m_Voice->actions) action();
    EXPECT_EQ(icons, std::vector<std::string>{"p.App00"});
}

TEST_F(ScreenMirroringPresenterTest, WithoutTheWindowServiceTheCommandOffersThePhonesProjectionMode) {
    // Each row is a key, a tab and its text. The dialog has to show the texts, so a key that was
    // not looked up fails the checks below.
    Language(1, {"Projection Mode\tProjection", "NimboCastContent\tUse the phone?", "StartUse\tStart", "Cancel\tNo"});
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.windowServiceAvailable = false; });
    Nimbo::ScreenMirrorCommand().Execute();
    RunFrames(2);
    EXPECT_FALSE(Shown(kMirror));
    auto dialog = VadevFramework::Container::Resolve<Nimbo::IDialogModel>();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->TitleTxt, "Projection");
    EXPECT_EQ(dialog->DocTxt, "Use the phone?");
    EXPECT_EQ(dialog->UseBtnTxt, "Start");
    EXPECT_EQ(dialog->CancelBtnTxt, "No");
    EXPECT_TRUE(dialog->IsUseTitle && dialog->IsUseBackEvent && dialog->IsAllDefColor);
    EXPECT_FALSE(dialog->IsLeftDefine);
    ASSERT_TRUE(dialog->OnCancelBtnClick);
    // Cancel is tried before use, so that FinishedTo2D can still be seen to be false. The model is
    // held by this test, so its use callback can be called after the dialog has closed.
    dialog->OnCancelBtnClick();
    RunFrames(2);
    EXPECT_FALSE(Shown(49)) << "cancel closes the dialog";
    EXPECT_FALSE(FinishedTo2D());
    ASSERT_TRUE(dialog->OnUseBtnClick);
    dialog->OnUseBtnClick();
    EXPECT_TRUE(FinishedTo2D());
}

TEST_F(ScreenMirroringPresenterTest, WithTheWindowServiceTheCommandShowsTheListAlone) {
    SetInstalled(Apps(3));
    // The desktop, view 24, has to be open first; otherwise the check that it was quit would prove
    // nothing.
    ShowHome();
    OpenList();
    EXPECT_FALSE(Shown(24)) << "every other view is quit";
    EXPECT_EQ(Presenter().PageCount(), 1);
    EXPECT_EQ(ShownSlots(*Page(0)), 3);
}

}  // namespace
}  // namespace NimboTest
