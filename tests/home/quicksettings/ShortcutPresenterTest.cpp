/*
 * Opens the quick settings panel from the dock of a running home and checks what its buttons, the
 * volume keys and the home and back keys do. Two fakes stand in the container for screen capture
 * and volume: one notes its calls together with the panel's state at that moment, the other
 * returns the value the test sets. The OnShortcut event, by which the panel tells the dock that it
 * closes, is gathered in shortcut. Much of what matters here is order: the panel has to be
 * inactive before a capture starts, or it would be in the picture.
 */
#include "home/quicksettings/ShortcutPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "home/HomeTest.h"
#include "home/desktop/DeskTopPresenter.h"
#include "home/quicksettings/ShortcutView.h"
#include "shell/device/IVolumeInfo.h"
#include "shell/device/SystemVolume.h"
#include "shell/services/IScreenCapture.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace NimboTest {
namespace {

using VadevFramework::EventSystemManager;
using VadevFramework::ThreeDofManager;
using VadevFramework::UIManager;
using VadevFramework::ViewEventID;

constexpr int kPanel = 42;

// False both when the manager has no state for the panel and when that state is inactive. This is
// narrower than Shown, which can hold for an inactive panel behind the settings.
bool PanelActive() {
    auto state = UIManager::Instance().State().StateOf(kPanel);
    return state && state->active;
}

// The captures as the panel reaches them: each call is noted with whether
// the panel was still active then. A stop clears the running flag only
// from its third call on, as a stop that could not finish at once would.
class PanelCapture : public Nimbo::IScreenCapture {
public:
    void Screenshot(Nimbo::ScreenshotType type) override { Note("Screenshot(" + Engine::EnumToString(type) + ")"); }
    void ScreenRecordUse() override { Note("ScreenRecordUse"); }
    void RecordStop() override {
        Note("RecordStop");
        // Because the flag survives the first two calls, code that repeated the stop until
        // IsRecorder turned false would leave three notes, and the test that expects a single one
        // would fail.
        if (++stops >= 3) recording = false;
    }
    bool IsRecorder() const override { return recording; }

    std::vector<std::string> calls;
    bool recording = false;
    int stops = 0;

private:
    // The state is read during the call itself, so the suffix tells whether the panel was closed
    // before or after the capture was asked for.
    void Note(const std::string& call) { calls.push_back(call + (PanelActive() ? " shown" : " closed")); }
};

// The volume the sliders read, set by the test.
class PanelVolume : public Nimbo::IVolumeInfo {
public:
    // A fraction from 0 to 1, independent of MaxVolume: 0.5 puts the slider at 0.5.
    float Volume() override { return volume; }
    void SetVolume(float) override {}
    float MaxVolume() override { return 10; }
    float volume = 0.5f;
};

class ShortcutPresenterTest : public HomeTest {
protected:
    void SetUp() override {
        HomeTest::SetUp();
        // The fakes have to be registered before a test opens the panel, so that it finds them
        // instead of the device's services.
        VadevFramework::Container::RegistSingleton<Nimbo::IScreenCapture>(m_Capture);
        VadevFramework::Container::RegistSingleton<Nimbo::IVolumeInfo>(m_Volume);
        Nimbo::SystemVolume::Reset();
        // The manager is a singleton that keeps its mode between tests. Starting with the mode off
        // and the running app's version gives each test the same state; the prompt test then sets
        // its own version.
        ThreeDofManager& threeDof = ThreeDofManager::Instance();
        threeDof.ReadPreferences();
        threeDof.SetIsThreeDofEnable(false);
        threeDof.SetAppVersion(ThreeDofManager::AppVersionNumber(Engine::Application::version()));
        m_Events.Register(ViewEventID::OnShortcut,
                          VadevFramework::OnEvent::Bind<&ShortcutPresenterTest::OnShortcut>(this));
    }
    void TearDown() override {
        Nimbo::SystemVolume::Reset();
        HomeTest::TearDown();
    }

    // The home, then the panel from the dock's button.
    void OpenPanel() {
        ShowHome();
        HomeTest::Presenter().OnSettingBtnClick();
        // Gives the opening time to finish before the panel's state is checked.
        RunFrames(30);
        ASSERT_TRUE(Shown(kPanel));
    }
    Nimbo::ShortcutView& Panel() {
        return dynamic_cast<Nimbo::ShortcutView&>(*UIManager::Instance().State().HeldView(kPanel));
    }
    Nimbo::ShortcutPresenter& Shortcut() { return dynamic_cast<Nimbo::ShortcutPresenter&>(*Panel().Presenter()); }
    float AudioSlider() { return Panel().AudioSlider()->Slider()->value(); }
    // The event carries no value, so the new volume must be in the fake before it is sent; the
    // panel reads it from there.
    void VolumeKey(float volume) {
        m_Volume->volume = volume;
        EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::VolumeChange);
    }
    // The flag arrives as text, which is why the tests compare with False and not with a bool.
    void OnShortcut(int, const Engine::ObjectArray& param) { shortcut.push_back(param.at(0).ToString()); }

    std::shared_ptr<PanelCapture> m_Capture = std::make_shared<PanelCapture>();
    std::shared_ptr<PanelVolume> m_Volume = std::make_shared<PanelVolume>();
    std::vector<std::string> shortcut;  // the OnShortcut parameters sent
};

TEST_F(ShortcutPresenterTest, TheTemplateHoldsEveryPathAndTheDockButtonOpensThePanel) {
    OpenPanel();
    Engine::Transform* root = Engine::GameObject::Find("ShortcutView(Clone)")->transform();
    for (const std::string& path : Nimbo::ShortcutView::TemplatePaths()) EXPECT_NE(root->Find(path), nullptr) << path;
    EXPECT_TRUE(Shortcut().IsShortcut());
    EXPECT_TRUE(Panel().CanvasGroup()->blocksRaycasts());
    EXPECT_FLOAT_EQ(AudioSlider(), 0.5f) << "the slider starts at the device's volume";
}

TEST_F(ShortcutPresenterTest, WithThePromptNotAcknowledgedThe3DofButtonOpensItAndFinishingItSwitchesTheMode) {
    ThreeDofManager& threeDof = ThreeDofManager::Instance();
    // Overrides the version from SetUp, and has to come before the panel opens: with -5 the prompt
    // counts as not acknowledged.
    threeDof.SetAppVersion(-5);
    OpenPanel();
    EXPECT_FALSE(Shortcut().Is3DofFinish());
    Shortcut().On3DOFBtnClick();
    RunFrames(30);
    EXPECT_TRUE(Shown(ThreeDofManager::kPromptViewId));
    EXPECT_FALSE(threeDof.IsThreeDofEnable()) << "the mode waits for the prompt";
    EXPECT_FALSE(Panel().ThreeDOFHover()->IsSelected());
    // Sent by hand in place of the prompt's own button; the mode and the button's look change
    // within this call, without a frame in between.
    EventSystemManager::Instance().Send(ViewEventID::Finish3Dof, {true});
    EXPECT_TRUE(threeDof.IsThreeDofEnable());
    EXPECT_TRUE(Panel().ThreeDOFHover()->IsSelected());
    // Acknowledged: the button now switches the mode directly.
    threeDof.FinishThreeDofPromptInfo();
    RunFrames(30);
    // The mode is on at this point, so a direct switch turns it off, and no prompt comes in
    // between.
    Shortcut().On3DOFBtnClick();
    EXPECT_FALSE(threeDof.IsThreeDofEnable());
    EXPECT_FALSE(Panel().ThreeDOFHover()->IsSelected());
}

// The volume slider follows the phone's volume keys only while the panel is
// active: not once it is closed, nor while the settings screen opened from
// "more" keeps it shown.
TEST_F(ShortcutPresenterTest, TheVolumeSliderFollowsTheDeviceOnlyWhileActive) {
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*leave)(Nimbo::ShortcutPresenter&);
        bool shownAfter;
    };
    const std::vector<Case> cases{
        {"background", [](Nimbo::ShortcutPresenter& p) { p.OnBgBtnClick(); }, false},
        {"more", [](Nimbo::ShortcutPresenter& p) { p.OnMoreBtnClick(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPanel();
        // Shows that the slider does follow while the panel is active. Without this step, an
        // unchanged 0.8 after leaving would prove nothing.
        VolumeKey(0.8f);
        EXPECT_FLOAT_EQ(AudioSlider(), 0.8f);
        c.leave(Shortcut());
        RunFrames(30);
        EXPECT_EQ(Shown(kPanel), c.shownAfter);
        VolumeKey(0.2f);
        EXPECT_FLOAT_EQ(AudioSlider(), 0.8f) << "the inactive panel no longer follows";
        EXPECT_FALSE(Shortcut().IsShortcut());
        // Gives the next case a fresh home and panel. The calls stay paired, since the last SetUp
        // is matched by the framework's own TearDown. The fixture's members are not created anew,
        // so the fake volume is still 0.2 when the second case opens the panel.
        TearDown();
        SetUp();
    }
}

TEST_F(ShortcutPresenterTest, MoreKeepsThePanelShownWithoutBackgroundAndOpensTheSettings) {
    OpenPanel();
    // Drops what opening the home and the panel recorded, so that the comparison covers only the
    // More button.
    Commands().clear();
    Shortcut().OnMoreBtnClick();
    RunFrames(30);
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Panel().CanvasGroup()->blocksRaycasts());
    EXPECT_FLOAT_EQ(Panel().BgCG()->alpha(), 0);
    EXPECT_EQ(Commands(), std::vector<std::string>{"Setting"});
    EXPECT_TRUE(shortcut.empty()) << "the dock keeps its button selected";
}

TEST_F(ShortcutPresenterTest, StartingARecordingClosesThePanelFirstAndStoppingDeselectsAtOnce) {
    OpenPanel();
    Shortcut().OnScreenRecordBtnClick();
    // No frame runs between the click and this check: the panel has to be inactive within the
    // click itself, before the capture is called.
    EXPECT_EQ(m_Capture->calls, std::vector<std::string>{"ScreenRecordUse closed"});
    EXPECT_EQ(shortcut, std::vector<std::string>{"False"});
    RunFrames(30);

    m_Capture->calls.clear();
    // Set before the panel opens, since the button takes its first look from the running
    // recording.
    m_Capture->recording = true;
    OpenPanel();
    EXPECT_TRUE(Panel().ScreenRecordHover()->IsSelected()) << "a running recording shows selected";
    Shortcut().OnScreenRecordBtnClick();
    // The fake still reports a running recording after one stop, so the button must be deselected
    // by the click and not by asking IsRecorder again.
    EXPECT_FALSE(Panel().ScreenRecordHover()->IsSelected());
    EXPECT_EQ(m_Capture->calls, std::vector<std::string>{"RecordStop shown"}) << "one stop, the panel stays";
    EventSystemManager::Instance().Send(ViewEventID::ShortcutScreenRecord, {true});
    EXPECT_TRUE(Panel().ScreenRecordHover()->IsSelected());
    // Sent without a parameter, so the handler must check that there is one before it reads it.
    // The look from the event before, selected, has to remain.
    EventSystemManager::Instance().Send(ViewEventID::ShortcutScreenRecord);
    EXPECT_TRUE(Panel().ScreenRecordHover()->IsSelected()) << "an event without its flag is ignored";
}

TEST_F(ShortcutPresenterTest, TheScreenshotWaitsForItsCountdownAfterThePanelCloses) {
    OpenPanel();
    Shortcut().OnScreenshotBtnClick();
    // The request goes out within the click, with the type Wait, and at that moment the panel is
    // already inactive.
    EXPECT_EQ(m_Capture->calls, std::vector<std::string>{"Screenshot(Wait) closed"});
    EXPECT_EQ(shortcut, std::vector<std::string>{"False"});
    RunFrames(30);
    EXPECT_FALSE(HomeTest::Presenter().IsShortcut()) << "the dock cleared its button";
}

TEST_F(ShortcutPresenterTest, TheHomeAndBackKeysTellTheDockThePanelCloses) {
    OpenPanel();
    // The home key only tells the dock here; the panel still answers the back key below, which
    // adds the second False.
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    EXPECT_EQ(shortcut, std::vector<std::string>{"False"});
    EXPECT_FALSE(HomeTest::Presenter().IsShortcut());
    Shortcut().OnBackBtnDown();
    RunFrames(30);
    EXPECT_EQ(shortcut, (std::vector<std::string>{"False", "False"}));
    EXPECT_FALSE(Shown(kPanel));
    // Emptied so that the last check sees only what the home key sends once the panel is hidden.
    shortcut.clear();
    EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown);
    EXPECT_TRUE(shortcut.empty()) << "the hidden panel no longer hears the home key";
}

}  // namespace
}  // namespace NimboTest
