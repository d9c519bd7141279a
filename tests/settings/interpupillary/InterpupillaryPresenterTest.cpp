/*
 * Checks that the stored step, the slider, the number and the handle's sprite of view 38 agree,
 * and that a slider move reaches the simulated phone. Steps run from 0 to 10 over a slider from 0
 * to 1, and the number shown is 60 plus the step. SetUp builds the view off Android and then
 * switches platform; a test calls Open() before it reads the widgets.
 */
#include "settings/interpupillary/InterpupillaryPresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "framework/core/Container.h"
#include "framework/tables/TDLanguage.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "settings/SettingsClasses.h"
#include "settings/interpupillary/InterpupillaryCommand.h"
#include "settings/stored/SettingLogic.h"
#include "shell/navigation/BackLogic.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"
#include "ui/manager/UIManager.h"
#include "ui/views/RecordingView.h"

namespace NimboTest {
namespace {

using Nimbo::SettingLogic;
using VadevFramework::UIManager;

constexpr int kInterpupillaryView = 38;

// The screen over its template on the phone, whose stereo plug-in keeps its
// lens distance in a data folder of the test's own; the desktop is a
// recording view to return to. The view is made before the platform turns
// to Android, since the test package is a folder, not the phone's archive.
class InterpupillaryTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    void SetUp() override {
        m_OldData = Engine::Application::persistentDataPath();
        // The folder must be in place before m_Side.Start(), as the plug-in looks there for the
        // distance it kept. The old path is saved first because the setting is global and outlives
        // the test.
        Engine::Application::SetPersistentDataPath(m_Data.path().string());
        ScreenTest::SetUp();
        Platform::SaveSystem::Instance().DeleteKey(SettingLogic::kInterpupilKey);
        m_Side.Start();
        VadevFramework::RecordingViewBase::Reset();
        VadevFramework::Container::Regist<VadevFramework::IView, VadevFramework::RecordingView<24>>(24);
        // The Interpupillary row supplies the label text that the first test looks for on the
        // slider.
        VadevFramework::TDLanguageTable::Parse(
            "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\nInterpupillary\tEye distance\n");
        Nimbo::BackLogic::Instance().Clear();
        Nimbo::BackLogic::Instance().Initialize();
        UIManager::Instance().Enter(kInterpupillaryView);
        RunFrames(3);
        // Unlike the call in TearDown, this QuitAll does not ask for Destroy: the view just made
        // must remain for Open() to show again under Android. Resetting the stack drops its group
        // as well.
        UIManager::Instance().QuitAll();
        UIManager::Instance().ResetStack();
        RunFrames(3);
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        SettingLogic::SetInterpupilValue(SettingLogic::kDefaultInterpupil);
        Platform::SaveSystem::Instance().DeleteKey(SettingLogic::kInterpupilKey);
    }
    // The views are destroyed, with a frame to finish, while the phone still runs and the platform
    // is still Android. Platform and data path are global, so they go back last, for the tests
    // that follow.
    void TearDown() override {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        Nimbo::BackLogic::Instance().Release();
        Platform::SaveSystem::Instance().DeleteKey(SettingLogic::kInterpupilKey);
        m_Side.Stop();
        ScreenTest::TearDown();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        Engine::Application::SetPersistentDataPath(m_OldData);
    }
    void Open() {
        UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
        Nimbo::InterpupillaryCommand().Execute();
        RunFrames(3);
        m_Side.ClearJournal();
    }
    // A view the manager has no state for counts as not shown.
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(kInterpupillaryView);
        return state && state->active;
    }
    Nimbo::InterpupillaryView& View() {
        return dynamic_cast<Nimbo::InterpupillaryView&>(*UIManager::Instance().State().HeldView(kInterpupillaryView));
    }
    Engine::Slider& Slider() { return *View().InterpupilSlider()->Slider(); }
    std::string Number() { return View().InterpupilValText()->text(); }
    // Compares the handle's sprite by identity with the table's entries; a missing or foreign
    // sprite gives "none", which fails either expectation. The middle step, 5, wears "key" and the
    // other steps wear "def".
    std::string HandleSprite() {
        auto* sprites = View().SpriteTable();
        auto shown = View().SlideHandler()->sprite();
        if (shown && shown == sprites->Get("key")) return "key";
        if (shown && shown == sprites->Get("def")) return "def";
        return "none";
    }
    int LensMoves() const {
        int count = 0;
        for (const auto& call : m_Side.Calls()) count += call.member == "setInterLensDistance" ? 1 : 0;
        return count;
    }

    TempFolder m_Data;
    std::string m_OldData;
    Platform::AndroidSide m_Side;
};

TEST_F(InterpupillaryTest, AWearerWhoNeverSetItSeesTheMiddleStepAndShowingMovesNothing) {
    Open();
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Number(), "65");
    EXPECT_EQ(HandleSprite(), "key");
    EXPECT_FLOAT_EQ(Slider().value(), 0.5f);
    EXPECT_EQ(LensMoves(), 0) << "placing the slider on show sets nothing";
    EXPECT_EQ(
        View().Root()->Find("PnlMain/BGCanvas/InterpupillarySlider/Slider/Text")->GetComponent<Engine::Text>()->text(),
        "Eye distance");
}

TEST_F(InterpupillaryTest, ASliderMoveSnapsToItsStepAndSetsItOnce) {
    struct Case {
        float dragged;
        float snapped;
        int step;
        const char* sprite;
    };
    // The dragged value times ten is rounded to a step, with halves going to the even one: 0.25 is
    // 2.5 and gives 2, 0.35 is 3.5 and gives 4. Order matters, since each case must differ from
    // the step before it to count as a change; 0.5 placed first would equal the opening value.
    const Case cases[] = {
        {0.26f, 0.3f, 3, "def"}, {0.25f, 0.2f, 2, "def"}, {0.35f, 0.4f, 4, "def"},
        {0.5f, 0.5f, 5, "key"},  {1.0f, 1.0f, 10, "def"}, {0.0f, 0.0f, 0, "def"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragged);
        m_Side.ClearJournal();
        Slider().SetValue(c.dragged);
        EXPECT_FLOAT_EQ(Slider().value(), c.snapped);
        EXPECT_EQ(Number(), std::to_string(60 + c.step));
        EXPECT_EQ(HandleSprite(), c.sprite);
        EXPECT_EQ(SettingLogic::InterpupilValue(), c.step);
        // Snapping moves the slider again, as from 0.26 to 0.3, and that second move must not set
        // the step once more.
        EXPECT_EQ(LensMoves(), 1) << "one SetInterpupil a change";
    }
}

TEST_F(InterpupillaryTest, TheStoredStepShowsAndTheBackButtonAndBackKeyClose) {
    SettingLogic::SetInterpupilValue(8);
    // The second pass reopens the screen closed by the first, so it also shows that closing keeps
    // the stored step.
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey);
        Open();
        EXPECT_EQ(Number(), "68");
        EXPECT_EQ(HandleSprite(), "def");
        EXPECT_FLOAT_EQ(Slider().value(), 0.8f);
        if (backKey)
            Nimbo::BackLogic::Instance().OnBackBtnDown(0, {});
        else
            View().ReturnTap()->m_TapEvent();
        RunFrames(3);
        EXPECT_FALSE(Shown());
        // A handler left behind would take the next back key for a screen that is already closed.
        EXPECT_TRUE(Nimbo::BackLogic::Instance().Handlers().empty());
    }
}

}  // namespace
}  // namespace NimboTest
