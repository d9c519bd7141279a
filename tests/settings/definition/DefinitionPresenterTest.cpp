/*
 * Runs the narrated introduction screen frame by frame and checks which clips start, in what
 * order, with which subtitle, and that an exit silences it for good. SetUp provides the language
 * table before the command opens the screen, since clips and subtitles are looked up by its keys.
 * The Run helpers advance time and fill two parallel lists, one of clips and one of the subtitles
 * seen with them, and the tests compare these lists. Ways out are triggered through the button,
 * touch, back-key and event objects the application itself uses.
 */
#include "settings/definition/DefinitionPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/AudioUnit.h"
#include "framework/tables/TDLanguage.h"
#include "settings/SettingsClasses.h"
#include "settings/definition/DefinitionCommand.h"
#include "shell/navigation/BackLogic.h"
#include "support/ScreenTest.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {
namespace {

using VadevFramework::UIManager;

// Shown and View look the screen up by this id, so it has to be the one DefinitionCommand enters.
constexpr int kDefinitionView = 29;
constexpr float kNarrationStep = 0.05f;

// The seventeen steps' keys naming the shipped English clips, and subtitle
// lines "s1" to "s17".
std::string NarrationTable() {
    std::string table = "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\n";
    for (int n = 1; n <= Nimbo::DefinitionPresenter::kSteps; ++n) {
        // Clip numbers have two digits, so 9 gives ClarityEn09 and 10 gives ClarityEn10; the same
        // rule is repeated in the expected list of the full run.
        const std::string clip = (n < 10 ? "ClarityEn0" : "ClarityEn") + std::to_string(n);
        table += Nimbo::DefinitionPresenter::AudioKey(n) + "\t" + clip + "\n";
        table += Nimbo::DefinitionPresenter::SubtitleKey(n) + "\ts" + std::to_string(n) + "\n";
    }
    return table;
}

// The narration over its template and the shipped clips, the desktop as a
// recording view to return to.
class DefinitionTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    // The stack gets the desktop before the narration so that closing it has a screen to return
    // to. The last second goes through Run, not RunFrames, so a clip that starts during it is
    // already in the lists when a test begins.
    void SetUp() override {
        ScreenTest::SetUp();
        VadevFramework::RecordingViewBase::Reset();
        VadevFramework::Container::Regist<VadevFramework::IView, VadevFramework::RecordingView<24>>(24);
        VadevFramework::TDLanguageTable::Parse(NarrationTable());
        VadevFramework::AudioManager::Instance();
        VadevFramework::TouchEventController::Instance();
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Initialize();
        UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
        Nimbo::DefinitionCommand().Execute();
        Run(1);
    }
    void TearDown() override {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        Nimbo::BackLogic::Instance().Release();
        ScreenTest::TearDown();
    }
    // Runs `seconds`, noting each clip as it starts.
    void Run(float seconds) {
        // Adding a half rounds to the nearest frame count: 0.25 s gives 5 frames and 1 s gives 20,
        // even when the float quotient falls just below the whole number.
        for (int frame = 0; frame < static_cast<int>(seconds / kNarrationStep + 0.5f); ++frame) {
            RunFrames(1, kNarrationStep);
            // A clip playing over many frames is noted once, as only a name differing from the
            // last one noted is added. The subtitle is read in that same frame, which keeps both
            // lists aligned by index.
            for (const std::string& clip : PlayingClips())
                if (m_Clips.empty() || m_Clips.back() != clip) {
                    m_Clips.push_back(clip);
                    m_Subtitles.push_back(Subtitle());
                }
        }
    }
    // Runs until `count` clips have started and the last has ended.
    void RunUntilEnded(size_t count) {
        // Silence between two clips does not end the loop while fewer than `count` have started.
        // The limit of 480 quarters, 120 s, lets a narration that got stuck fail at the asserts
        // below instead of hanging.
        for (int quarter = 0; quarter < 4 * 120 && (m_Clips.size() < count || !PlayingClips().empty()); ++quarter)
            Run(0.25f);
        ASSERT_EQ(m_Clips.size(), count);
        ASSERT_TRUE(PlayingClips().empty());
    }
    static std::vector<std::string> PlayingClips() {
        std::vector<std::string> clips;
        // Other sounds may be playing at the same time, so only names with the narration's prefix
        // count.
        for (const auto& [id, unit] : VadevFramework::AudioUnit::Playing())
            if (unit->AudioName().starts_with("Clarity")) clips.push_back(unit->AudioName());
        return clips;
    }
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(kDefinitionView);
        return state && state->active;
    }
    Nimbo::DefinitionView& View() {
        // The screen must be held by the manager when this is called. A view of another type makes
        // the reference cast throw std::bad_cast, which fails the test.
        return dynamic_cast<Nimbo::DefinitionView&>(*UIManager::Instance().State().HeldView(kDefinitionView));
    }
    Nimbo::DefinitionPresenter& Presenter() { return dynamic_cast<Nimbo::DefinitionPresenter&>(*View().Presenter()); }
    std::string Subtitle() { return View().SubtitleModeText()->text(); }

    std::vector<std::string> m_Clips;
    std::vector<std::string> m_Subtitles;
};

TEST_F(DefinitionTest, AFullRunPlaysTheSeventeenClipsInOrderWithThePauseAfterTheSixth) {
    RunUntilEnded(6);
    // RunUntilEnded looks only once per quarter second, so up to 0.25 s of the pause may be gone
    // already; 29.25 s still lies inside the 30 s.
    Run(29);
    EXPECT_EQ(m_Clips.size(), 6u) << "30 s of pause";
    EXPECT_EQ(Subtitle(), "s6");
    RunUntilEnded(17);
    std::vector<std::string> clips, subtitles;
    for (int n = 1; n <= 17; ++n) {
        clips.push_back((n < 10 ? "ClarityEn0" : "ClarityEn") + std::to_string(n));
        subtitles.push_back("s" + std::to_string(n));
    }
    EXPECT_EQ(m_Clips, clips);
    EXPECT_EQ(m_Subtitles, subtitles);
    // Longer than the 30 s pause, so a clip waiting behind another such pause would show up here.
    Run(40);
    EXPECT_EQ(m_Clips.size(), 17u) << "the narration is over";
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Subtitle(), "s17");
    // The step counter is back at the start although the screen stays open with the last subtitle.
    EXPECT_EQ(Presenter().Step(), 1);
}

TEST_F(DefinitionTest, EveryExitStopsTheClipAndNoFurtherClipPlays) {
    struct Case {
        const char* exit;
        bool closes;
    };
    // All rounds share one fixture: the first uses the narration begun in SetUp, later ones the
    // narration started anew at the end of the round before. The home key is the one case where
    // the screen stays open and only the narration stops.
    for (Case c : {Case{"close button", true}, Case{"long tap", true}, Case{"back key", true}, Case{"home key", false},
                   Case{"close button in the pause", true}}) {
        SCOPED_TRACE(c.exit);
        // Leaves 10 s into the 30 s pause, when no clip plays but the seventh is still due; the
        // exit has to cancel that wait too.
        if (std::string(c.exit).ends_with("pause")) {
            RunUntilEnded(6);
            Run(10);
        } else {
            Run(1);
        }
        ASSERT_TRUE(Shown());
        const std::string exit = c.exit;
        if (exit.starts_with("close button"))
            View().CloseButton()->m_TapEvent();
        else if (exit == "long tap")
            VadevFramework::TouchEventController::Instance().OnLongTapStart.Invoke();
        else if (exit == "back key")
            Nimbo::BackLogic::Instance().OnBackBtnDown(0, {});
        else
            VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::HomeBtnDown, {});
        // No frame runs between the exit and this check, so the clip must stop within the exit
        // call itself. The 45 s that follow outlast the rest of the pause.
        const size_t played = m_Clips.size();
        EXPECT_TRUE(PlayingClips().empty());
        Run(45);
        EXPECT_EQ(m_Clips.size(), played) << "nothing plays after the exit";
        EXPECT_EQ(Shown(), !c.closes);
        // Shown again: a new start at step 1.
        Nimbo::DefinitionCommand().Execute();
        m_Clips.clear();
        m_Subtitles.clear();
        Run(0.5f);
        EXPECT_EQ(m_Clips, std::vector<std::string>{"ClarityEn01"});
        EXPECT_EQ(Subtitle(), "s1");
        // With the list empty, a first clip that is still playing is noted again by the next Run,
        // so RunUntilEnded(6) in the pause case counts from step 1.
        m_Clips.clear();
        m_Subtitles.clear();
    }
}

}  // namespace
}  // namespace NimboTest
