#include "shell/toast/Toast.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tasks/Timer.h"
#include "shell/android/ShellCalls.h"
#include "shell/message/MessageEnumRule.h"
#include "support/LogCapture.h"
#include "support/ScreenTest.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {
namespace {

using VadevFramework::UIManager;

// The toasts over their shipped templates, with the real timer, on the fake
// frame clock (one frame is 0.1 s here).
class ToastTest : public NimboTest::ScreenTest {
protected:
    static constexpr float kStep = 0.1f;

    void SetUp() override {
        ScreenTest::SetUp();
        Toast::Reset();
        ResetThreeDofMode();
        VadevFramework::Timer::Instance();
        m_Events.Register(VadevFramework::ViewEventID::OnFollowCamera,
                          VadevFramework::OnEvent::Bind<&ToastTest::OnFollowCamera>(this));
    }
    void TearDown() override {
        m_Events.UnRegisterAll();
        Toast::Reset();
        ResetThreeDofMode();
        ScreenTest::TearDown();
    }
    // The toasts tell the following panels the 3DoF mode: off, as on a fresh install.
    static void ResetThreeDofMode() {
        Engine::PlayerPrefs::DeleteAll();
        VadevFramework::ThreeDofManager::Instance().ReadPreferences();
    }
    void OnFollowCamera(int, const Engine::ObjectArray& param) { followCamera.push_back(param.at(0).ToString()); }

    static void Seconds(float seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5f), kStep); }
    static bool Shown(int viewId) {
        auto state = UIManager::Instance().State().StateOf(viewId);
        return state && state->active;
    }
    // The text of the toast of that view, read from its template's label.
    static std::string TextOf(const char* viewName) {
        Engine::GameObject* root = Engine::GameObject::Find(std::string(viewName) + "(Clone)");
        if (!root) return "(no view)";
        return root->transform()->Find("PnlMain/BGCanvas/TxtTip")->GetComponent<Engine::Text>()->text();
    }

    std::vector<std::string> followCamera;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(ToastTest, ATextToastShowsItsTextAndHidesAfterItsTime) {
    Toast::Show("Saved", 3);
    RunFrames(1, kStep);
    EXPECT_TRUE(Shown(Toast::kToastView));
    EXPECT_EQ(TextOf("ToastView"), "Saved");
    EXPECT_EQ(followCamera, std::vector<std::string>{"False"});
    Seconds(2.8f);
    EXPECT_TRUE(Shown(Toast::kToastView));
    Seconds(0.3f);
    EXPECT_FALSE(Shown(Toast::kToastView));
    EXPECT_EQ(Toast::TaskTimer(), -1);
}

TEST_F(ToastTest, AToastTellsFollowingPanelsWhether3DofModeIsOn) {
    VadevFramework::ThreeDofManager& threeDof = VadevFramework::ThreeDofManager::Instance();
    for (int on : {1, 0}) {
        Engine::PlayerPrefs::SetInt(VadevFramework::ThreeDofManager::ThreeDof_STATE_RECORD_KEY, on);
        threeDof.ReadPreferences();
        Toast::Show("Saved", 1);
        RunFrames(1, kStep);
        Seconds(1.5f);
    }
    EXPECT_EQ(followCamera, (std::vector<std::string>{"True", "False"}));
}

TEST_F(ToastTest, ASecondToastKeepsItsFullTimeThoughTheFirstOnesTimerWasDue) {
    Toast::Show("first", 3);
    Seconds(1);
    Toast::Show("second", 3);
    Seconds(2.5f);  // the first toast's time is past
    EXPECT_TRUE(Shown(Toast::kToastView));
    EXPECT_EQ(TextOf("ToastView"), "second");
    Seconds(0.6f);
    EXPECT_FALSE(Shown(Toast::kToastView));
}

TEST_F(ToastTest, AnIconToastReplacesATextToastAndCancelsItsTimer) {
    Toast::Show("text", 1);
    Seconds(0.5f);
    Toast::ShowIconToast(ToastType::warning, "icon", 0);
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown(Toast::kToastView));
    EXPECT_TRUE(Shown(Toast::kIconToastView));
    EXPECT_EQ(TextOf("IconToastView"), "icon");
    Toast::Show("text again", 0);
    Seconds(2);
    EXPECT_TRUE(Shown(Toast::kToastView)) << "the first text toast's timer never closes the new one";
    EXPECT_FALSE(Shown(Toast::kIconToastView));
}

TEST_F(ToastTest, TheUiLayersIconToastsComeHereThroughTheShellCalls) {
    ShellCalls calls;
    NimboTest::LogCapture log;
    calls.ShowIconToast(7, "no such type", 1);
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown(Toast::kIconToastView));
    EXPECT_TRUE(log.Contains("ShellCalls.ShowIconToast: no toast of type 7"));
    calls.ShowIconToast(static_cast<int>(ToastType::finish), "Recentred", 1);
    RunFrames(1, kStep);
    EXPECT_TRUE(Shown(Toast::kIconToastView));
    EXPECT_EQ(TextOf("IconToastView"), "Recentred");
}

TEST_F(ToastTest, AToastWithoutTimeStaysUntilHidden) {
    Toast::ShowIconToast(ToastType::error, "stays", 0);
    Seconds(10);
    EXPECT_TRUE(Shown(Toast::kIconToastView));
    Toast::HideIconToast();
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown(Toast::kIconToastView));
}

TEST_F(ToastTest, HideWithNoToastUpChangesNothing) {
    Toast::Hide();
    Toast::HideIconToast();
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown(Toast::kToastView));
    EXPECT_FALSE(Shown(Toast::kIconToastView));
    EXPECT_EQ(Engine::GameObject::Find("ToastView(Clone)"), nullptr) << "no view is made to be hidden";
}

TEST_F(ToastTest, TheIconIsTheSpriteNamedAfterTheType) {
    Toast::ShowIconToast(ToastType::error, "made", 0);
    RunFrames(1, kStep);
    auto tables = Engine::Object::FindObjectsOfType<VadevFramework::SpriteTable>();
    ASSERT_EQ(tables.size(), 1u);
    auto* icon = tables[0]->transform()->Find("BGCanvas/Icon")->GetComponent<Engine::Image>();
    EXPECT_EQ(icon->sprite(), tables[0]->Get("error"));
    Toast::ShowIconToast(ToastType::finish, "done", 0);
    RunFrames(1, kStep);
    ASSERT_TRUE(icon->sprite());
    EXPECT_EQ(icon->sprite(), tables[0]->Get("finish"));
    EXPECT_NE(icon->sprite(), tables[0]->Get("error"));
}

// The ids a toast keeps after its timer fired or was cancelled are never
// given to another timer, so cancelling them later touches nobody else.
TEST_F(ToastTest, AToastsOldTimerIdIsNeverReusedSoItsCancelSparesOtherTimers) {
    Toast::Show("one", 0.5f);
    const int fired = Toast::TaskTimer();
    Seconds(1);
    EXPECT_EQ(Toast::TaskTimer(), -1);
    Toast::Show("two", 5);
    const int cancelled = Toast::TaskTimer();
    Toast::Hide();
    EXPECT_EQ(Toast::TaskTimer(), cancelled) << "Hide leaves the stored id";

    std::set<int> ids;
    int ticks = 0;
    for (int i = 0; i < 50; ++i) ids.insert(VadevFramework::Timer::Instance().Post2Really([&](int) { ++ticks; }, 0.5f));
    EXPECT_FALSE(ids.contains(fired));
    EXPECT_FALSE(ids.contains(cancelled));
    Toast::Show("three", 0);  // cancels the stored, dead id again
    Seconds(1);
    EXPECT_EQ(ticks, 50);
}

TEST_F(ToastTest, TheAndroidSidesToastMessageShowsItsTextForOneSecond) {
    MessageEnumRule::Match(R"({"type":"SHOW_ORRIN_TOAST","data":{"message":"Connected"}})");
    RunFrames(1, kStep);
    EXPECT_TRUE(Shown(Toast::kToastView));
    EXPECT_EQ(TextOf("ToastView"), "Connected");
    Seconds(1.2f);
    EXPECT_FALSE(Shown(Toast::kToastView));

    NimboTest::LogCapture log;
    MessageEnumRule::Match(R"({"type":"SHOW_ORRIN_TOAST","data":{"message":3}})");
    RunFrames(1, kStep);
    EXPECT_FALSE(Shown(Toast::kToastView));
    EXPECT_TRUE(log.Contains("SHOW_ORRIN_TOAST failed: field \"message\" is not a string"));
}

}  // namespace
}  // namespace Nimbo
