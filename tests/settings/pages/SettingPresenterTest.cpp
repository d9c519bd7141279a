/*
 * Drives the settings screen, view 2, over a simulated phone, with recorders in place of the voice
 * registry and of two commands. A test first arranges global state such as the phone's device, the
 * ray value or the 3DoF flags, then calls Open(), acts through presenter handlers, taps, swipes or
 * spoken words, and reads the widgets back. Tests that loop pop the screen and let 30 frames pass
 * before opening it again. Time is counted at 60 frames a second. Two tests at the end need no
 * screen and check the maker list and the splitting of the system text.
 */
#include "settings/pages/SettingPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "platform/android/AndroidSide.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "settings/SettingsClasses.h"
#include "settings/demo/DemoModeManager.h"
#include "settings/pages/EyeProtectionMakers.h"
#include "settings/pages/SettingCommand.h"
#include "settings/pages/SettingView.h"
#include "settings/pages/SystemInfoFields.h"
#include "shell/android/AndroidUtils.h"
#include "shell/commands/ICommand.h"
#include "shell/dialog/DialogView.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "support/ScreenTest.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/settings/RaySettingMgr.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {
namespace {

using Nimbo::SettingLevel;
using Nimbo::SettingPage;
using Nimbo::SettingSwitch;
using VadevFramework::UIManager;

// The voice registry as the settings reach it: the words registered and
// not removed, with their actions.
class SettingVoiceRecorder : public Nimbo::IOfflineVoiceCommandLogic {
public:
    // Both parts are joined with a plus sign that stays even when combineStr is empty, which is
    // why the tests say "PageDownVoice+".
    void RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr, bool) override {
        words.emplace_back(key + "+" + combineStr, std::move(callback));
    }
    void UnRegisterVoice(const std::string& key, const std::string& combineStr) override {
        // Removes every entry of that name, so a word registered twice is gone after one call.
        std::erase_if(words, [&](const auto& word) { return word.first == key + "+" + combineStr; });
    }
    // Words registered as lists are not recorded, so Say() cannot find them.
    void RegisterInstructList(const std::vector<std::string>&, const std::vector<Callback>&,
                              const std::vector<std::string>&) override {}
    void UnRegisterInstructList(const std::vector<std::string>&, const std::vector<std::string>&) override {}
    // Runs the first match only and returns at once, so the loop never goes on over a list that
    // the action may have changed. An unknown word fails the test instead of passing unnoticed.
    void Say(const std::string& word) {
        for (auto& [name, action] : words)
            if (name == word) return action();
        ADD_FAILURE() << "no word " << word;
    }
    std::vector<std::pair<std::string, Callback>> words;
};

// A command that notes its runs.
class NotedCommand : public Nimbo::ICommand {
public:
    NotedCommand() = default;
    explicit NotedCommand(int id) : m_Id(id) {}
    void Execute() override { Runs().push_back(m_Id); }
    void Undo() override {}
    // One list shared by all instances, so a test can read the runs without holding the command
    // objects. It outlives a test, and SetUp has to clear it.
    static std::vector<int>& Runs() {
        static std::vector<int> runs;
        return runs;
    }

private:
    int m_Id = -1;
};

// The settings screen over its shipped template, with the simulated phone.
class SettingScreenTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    void SetUp() override {
        ScreenTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        // The helpers reset here keep state in statics or singletons, so without this a value from
        // an earlier test would reach the screen.
        Nimbo::AndroidUtils::Reset();
        Nimbo::EyeProtectionMakers::Forget();
        Engine::PlayerPrefs::DeleteAll();
        VadevFramework::RaySettingMgr::Instance().Forget();
        m_Side.Start();
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\n");
        m_Voice = std::make_shared<SettingVoiceRecorder>();
        VadevFramework::Container::RegistSingleton<Nimbo::IOfflineVoiceCommandLogic>(m_Voice);
        NotedCommand::Runs().clear();
        // The Definition entry resolves command 11 and the Interpupillary entry command 12. Each
        // recorder carries its own registration id, so the list of runs tells which entry was
        // tapped.
        for (int id : {11, 12})
            VadevFramework::Container::RegistSingleton<Nimbo::ICommand>(std::make_shared<NotedCommand>(id), id);
        // The common starting point is everything off, where two fingers swipe the page. A test
        // that wants the space ray turns it on itself.
        auto& threeDof = VadevFramework::ThreeDofManager::Instance();
        threeDof.SetIsThreeDofEnable(false);
        threeDof.SetIsThreeDofRayEnable(false);
        threeDof.SetIsSpaceRayEnable(false);
    }
    // The views go first, with a frame to finish, while the phone they talk to is still running.
    // The dispatcher is cleared after the phone has stopped, so nothing the phone queued is left
    // for the next test.
    void TearDown() override {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        m_Side.Stop();
        Nimbo::AndroidUtils::Reset();
        Platform::MainThreadDispatcher::Clear();
        ScreenTest::TearDown();
    }
    // Half a second of frames lets the change of views finish before anything is read.
    void Open() {
        Nimbo::SettingCommand().Execute();
        RunFrames(30);
    }
    // Needs a held view 2, so Open() must come first. A view or presenter of another type makes
    // the reference cast throw, which fails the test.
    Nimbo::SettingView& View() { return dynamic_cast<Nimbo::SettingView&>(*UIManager::Instance().State().HeldView(2)); }
    Nimbo::SettingPresenter& Presenter() { return dynamic_cast<Nimbo::SettingPresenter&>(*View().Presenter()); }
    static bool Shown(int viewId) {
        auto state = UIManager::Instance().State().StateOf(viewId);
        return state && state->active;
    }
    // Writes the stack from the bottom up, with " | " between groups and "," between the views of
    // one group: the desktop under the settings reads "24 | 2".
    static std::string Stack() {
        std::string text;
        const auto& stack = UIManager::Instance().State().ViewStack();
        for (int i = 0; i < stack.Count(); ++i) {
            text += i ? " | " : "";
            auto group = stack[i];
            for (int j = 0; j < group.Count(); ++j) text += (j ? "," : "") + std::to_string(group[j]);
        }
        return text;
    }
    float Offset(SettingPage page) { return View().Page(page).list->Offset(); }
    float Indicator(SettingSwitch row) { return View().Switch(row).indicator->value(); }

    Platform::AndroidSide m_Side;
    std::shared_ptr<SettingVoiceRecorder> m_Voice;
};

TEST_F(SettingScreenTest, TheCommandHidesEveryViewPushesTheScreenAndBackReturnsToThePreviousGroup) {
    VadevFramework::RegisterRecordingViews<24>();  // the desktop the screen is opened over
    UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
    RunFrames(10);
    Open();
    EXPECT_FALSE(Shown(24));
    EXPECT_TRUE(Shown(2));
    // The screen is pushed as a group of its own. View 24 is hidden but keeps its place beneath,
    // which is what the back button returns to.
    EXPECT_EQ(Stack(), "24 | 2");
    Presenter().OnBackBtnDown();
    RunFrames(30);
    EXPECT_EQ(Stack(), "24");
    EXPECT_TRUE(Shown(24));
    EXPECT_FALSE(Shown(2));
}

TEST_F(SettingScreenTest, ThePageWordsScrollTheSelectedPageOnlyAndShowingSelectsTheGeneralPage) {
    Open();
    ASSERT_TRUE(View().Page(SettingPage::General).toggle->isOn());
    Presenter().OnSystemInfoEvent();
    for (SettingPage page : {SettingPage::General, SettingPage::SystemInfo, SettingPage::UserHelp})
        EXPECT_EQ(View().Page(page).toggle->isOn(), page == SettingPage::SystemInfo);
    EXPECT_FLOAT_EQ(View().TabMarker()->localPosition().x, 6);
    // Taken before the word is spoken, as the reference both for the page that must stay and for
    // the later scroll.
    const float general = Offset(SettingPage::General);
    m_Voice->Say("PageDownVoice+");
    RunFrames(120);
    EXPECT_FLOAT_EQ(Offset(SettingPage::General), general) << "the general page stays";
    Presenter().OnGeneralSettingEvent();
    m_Voice->Say("PageDownVoice+");
    RunFrames(120);
    EXPECT_GT(Offset(SettingPage::General), general) << "now the general page scrolls";
    EXPECT_FALSE(View().BottomShown()) << "scrolling down hides the arrow";
    // One page down is followed by two pages up, so the second has nowhere left to go and the
    // offset must stop at 0 rather than turn negative.
    m_Voice->Say("PageUpVoice+");
    m_Voice->Say("PageUpVoice+");
    RunFrames(120);
    EXPECT_FLOAT_EQ(Offset(SettingPage::General), 0) << "up at the top stays at the top";
}

TEST_F(SettingScreenTest, TheSwipeThatHidesTheArrowIsOneFingerWithTheSpaceRayAndTwoWithout) {
    for (bool spaceRay : {true, false}) {
        VadevFramework::ThreeDofManager::Instance().SetIsSpaceRayEnable(spaceRay);
        Open();
        // The gesture that does not apply is sent first and must leave the arrow alone; then the
        // one that does apply hides it. The other way round, the arrow would already be gone and
        // the first check could not be made.
        auto& touch = VadevFramework::TouchEventController::Instance();
        (spaceRay ? touch.On2FingerSwipe : touch.OnSwipe).Invoke();
        EXPECT_TRUE(View().BottomShown()) << spaceRay;
        (spaceRay ? touch.OnSwipe : touch.On2FingerSwipe).Invoke();
        EXPECT_FALSE(View().BottomShown()) << spaceRay;
        UIManager::Instance().Pop();
        RunFrames(30);
    }
}

TEST_F(SettingScreenTest, ThePointerSpeedStepsAndItsStoredFloor) {
    struct Case {
        float stored;
        bool minus;
        float storedAfter;
        float sliderShows;
    };
    // A tap moves the value by 0.1 and the ends are clamped. 0.05 minus 0.1 falls below zero: the
    // slider shows 0 while 0.01 is stored. 0.95 plus 0.1 stops at 1, and 0.5 simply becomes 0.4 in
    // both places.
    for (Case c : {Case{0.05f, true, 0.01f, 0.0f}, Case{0.95f, false, 1.0f, 1.0f}, Case{0.5f, true, 0.4f, 0.4f}}) {
        // Set before Open(), because the slider takes the stored value when the screen is shown.
        VadevFramework::RaySettingMgr::Instance().SetIsRayValue(c.stored);
        Open();
        Nimbo::SettingLevelParts ray = View().Level(SettingLevel::Ray);
        EXPECT_FLOAT_EQ(ray.slider->Slider()->value(), c.stored);
        (c.minus ? ray.sub : ray.add)->m_TapEvent();
        EXPECT_NEAR(VadevFramework::RaySettingMgr::Instance().IsRayValue(), c.storedAfter, 1e-6) << c.stored;
        EXPECT_NEAR(ray.slider->Slider()->value(), c.sliderShows, 1e-6) << c.stored;
        UIManager::Instance().Pop();
        RunFrames(30);
    }
    VadevFramework::RaySettingMgr::Instance().SetIsRayValue(0.0001f);
    Open();
    EXPECT_FLOAT_EQ(View().Level(SettingLevel::Ray).slider->Slider()->value(), 0) << "0.0001 shows as 0";
}

TEST_F(SettingScreenTest, TheRaySwitchIsInertWithout3DofAndWithItTakesTheLandscapeRowAndTheOneFingerSwipe) {
    auto& threeDof = VadevFramework::ThreeDofManager::Instance();
    Open();
    // With 3DoF off the handler must change nothing, neither the ray flag nor the landscape row.
    Presenter().On3DofRayEvent();
    EXPECT_FALSE(threeDof.IsThreeDofRayEnable()) << "3DoF is off";
    EXPECT_TRUE(View().Switch(SettingSwitch::HVScreen).button->interactable());

    // The ray flag is set directly, as the switch refuses it while 3DoF is off, and the version is
    // set to that of the running application. The screen is then shown afresh with both in place.
    // Turning 3DoF on from this state turns on the space ray too, which locks the landscape row
    // and brings the swipe down to one finger.
    threeDof.SetIsThreeDofRayEnable(true);
    threeDof.SetAppVersion(VadevFramework::ThreeDofManager::AppVersionNumber(Engine::Application::version()));
    UIManager::Instance().Pop();
    RunFrames(30);
    Open();
    Presenter().On3DofEvent();
    EXPECT_TRUE(threeDof.IsThreeDofEnable());
    EXPECT_TRUE(threeDof.IsSpaceRayEnable());
    EXPECT_FALSE(View().Switch(SettingSwitch::HVScreen).button->interactable()) << "landscape unavailable";
    EXPECT_FLOAT_EQ(Indicator(SettingSwitch::ThreeDofRay), 1);
    VadevFramework::TouchEventController::Instance().OnSwipe.Invoke();
    EXPECT_FALSE(View().BottomShown()) << "one finger swipes the page now";
}

TEST_F(SettingScreenTest, TheDisplayEntriesRunTheirCommands) {
    Open();
    View().Entry(Nimbo::SettingEntry::Definition)->m_TapEvent();
    View().Entry(Nimbo::SettingEntry::Interpupillary)->m_TapEvent();
    // The whole list is compared, so a command that ran twice or in the wrong order fails as well.
    EXPECT_EQ(NotedCommand::Runs(), (std::vector<int>{11, 12}));
}

TEST_F(SettingScreenTest, OnlyTheListedMakersExactlyHideTheEyeProtectionRow) {
    struct Case {
        const char* maker;
        bool hidden;
    };
    // The match is exact and minds upper and lower case. "huawei" follows "samsung", so the cases
    // also show that a row hidden on one showing comes back on the next.
    for (Case c : {Case{"HUAWEI", true}, Case{"samsung", true}, Case{"huawei", false}, Case{"Samsung", false},
                   Case{"Quorvel", false}}) {
        const char* maker = c.maker;
        const bool hidden = c.hidden;
        // The maker is changed while the screen is closed, so the following Open() decides about
        // the row by the new name.
        m_Side.ChangeDevice([maker](Platform::AndroidDevice& device) { device.manufacturer = maker; });
        Open();
        EXPECT_EQ(View().EyeProtectionRow()->activeSelf(), !hidden) << maker;
        if (hidden) {
            // Hiding the row also fixes the height of its card, here 3 * 120 + 40 = 400.
            EXPECT_FLOAT_EQ(View().DisplayCard()->sizeDelta().y, 3 * 120 + 40) << maker;
        }
        UIManager::Instance().Pop();
        RunFrames(30);
    }
}

TEST_F(SettingScreenTest, TheVoiceWakeSwitchLocksForSevenSecondsAndMovesOnlyOnASuccessfulAnswer) {
    Open();
    auto* button = View().Switch(SettingSwitch::VoicePerm).button;
    ASSERT_FLOAT_EQ(Indicator(SettingSwitch::VoicePerm), 1) << "the phone's wake word is on";
    // The phone is asked at once and the button locks, but the indicator waits for the
    // ControlAudio event.
    Presenter().OnVoicePermEvent();
    EXPECT_FALSE(button->interactable()) << "a second tap within 7 s reaches nothing";
    EXPECT_FALSE(m_Side.Device().audioInstructOn) << "asked to switch it off";
    EXPECT_FLOAT_EQ(Indicator(SettingSwitch::VoicePerm), 1) << "not before the answer";
    auto& bus = VadevFramework::EventSystemManager::Instance();
    // The first value is the state of the switch and the second tells whether the request
    // succeeded. {false, false} therefore leaves the indicator at 1, and {false, true} moves it to
    // 0.
    bus.Send(VadevFramework::AndroidEventID::ControlAudio, {false, false});
    EXPECT_FLOAT_EQ(Indicator(SettingSwitch::VoicePerm), 1) << "an unsuccessful answer";
    bus.Send(VadevFramework::AndroidEventID::ControlAudio, {false, true});
    EXPECT_FLOAT_EQ(Indicator(SettingSwitch::VoicePerm), 0);
    // The lock goes by time, not by the answer: after 360 frames it still holds although the
    // answer has come. 70 more make 430, just past the 420 frames of seven seconds.
    RunFrames(60 * 6);
    EXPECT_FALSE(button->interactable());
    RunFrames(70);
    EXPECT_TRUE(button->interactable());
}

TEST_F(SettingScreenTest, EightSerialTapsWithinTenSecondsOpenTheDemoDialog) {
    Open();
    // Seven taps stop one short of the dialog. The 660 frames after them outlast the ten-second
    // window, so the next tap counts as 1 and not as 8.
    for (int tap = 0; tap < 7; ++tap) Presenter().OnSNBtn();
    RunFrames(60 * 11);
    Presenter().OnSNBtn();
    EXPECT_EQ(Presenter().DemoModeCount(), 1) << "the window closed: a new count";
    RunFrames(5);
    EXPECT_FALSE(Shown(Nimbo::DialogView::kViewId));
    // Starts at 1 because the tap after the pause already counts; seven more make eight. Opening
    // the dialog sets the count back to 0.
    for (int tap = 1; tap < 8; ++tap) Presenter().OnSNBtn();
    RunFrames(5);
    EXPECT_EQ(Presenter().DemoModeCount(), 0);
    EXPECT_TRUE(Shown(Nimbo::DialogView::kViewId));
}

TEST_F(SettingScreenTest, TheSystemInformationShowsTheFourFieldsOfThePhonesText) {
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.systemInfo = "A|B|C|D"; });
    Open();
    EXPECT_EQ(View().DeviceNameValue()->text(), "A");
    EXPECT_EQ(View().SNValue()->text(), "B");
    // The two versions are shown with a "V" in front, while the name and serial number appear as
    // the phone gives them.
    EXPECT_EQ(View().OSVersionValue()->text(), "VC");
    EXPECT_EQ(View().FixedVersionValue()->text(), "VD");
}

TEST(EyeProtectionMakersTest, TheMakersComeFromTheShippedList) {
    // There is no fixture here, so the test does its own cleaning. Forget() drops any list read
    // earlier, so that the next question reads the asset just added; the calls at the end do the
    // same for the tests that follow.
    Engine::Resources::Add(Nimbo::EyeProtectionMakers::kResource, std::make_shared<Engine::TextAsset>(R"(["Acme"])"));
    Nimbo::EyeProtectionMakers::Forget();
    EXPECT_TRUE(Nimbo::EyeProtectionMakers::HideEyeProtection("Acme"));
    EXPECT_FALSE(Nimbo::EyeProtectionMakers::HideEyeProtection("HUAWEI")) << "no name is built in";
    Engine::Resources::Reset();
    Nimbo::EyeProtectionMakers::Forget();
}

TEST(SystemInfoFields, FewerFieldsAreEmptyAndAnEmptyTextShowsTheFixedValues) {
    struct Case {
        std::optional<std::string> text;
        Nimbo::SystemInfoFields fields;
    };
    // The text is split at each "|"; a fifth field is dropped and missing ones are empty. "||" has
    // content, so its fields stay empty, whereas an empty or null text is replaced by the fixed
    // values as a whole.
    const Case cases[] = {
        {"A|B|C|D", {"A", "B", "C", "D"}},
        {"A|B|C|D|E", {"A", "B", "C", "D"}},
        {"A|B", {"A", "B", "", ""}},
        {"A", {"A", "", "", ""}},
        {"||", {"", "", "", ""}},
        {"", {"Quorvel Nimbo", "00000000000000000", "1.1.3", "1.1.3"}},
        {std::nullopt, {"Quorvel Nimbo", "00000000000000000", "1.1.3", "1.1.3"}},
    };
    for (const Case& c : cases) {
        auto fields = Nimbo::SystemInfoFields::FromText(c.text);
        // A null text has nothing to print, so it is labelled "null" to tell it from the empty
        // one.
        const std::string label = c.text.value_or("null");
        EXPECT_EQ(fields.equipmentName, c.fields.equipmentName) << label;
        EXPECT_EQ(fields.sn, c.fields.sn) << label;
        EXPECT_EQ(fields.osVersion, c.fields.osVersion) << label;
        EXPECT_EQ(fields.fixedVersion, c.fields.fixedVersion) << label;
    }
}

}  // namespace
}  // namespace NimboTest
