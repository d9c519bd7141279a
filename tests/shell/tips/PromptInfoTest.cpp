/*
 * Drives the 3DoF prompt over its template, from entering it through UIManager to closing it by a
 * button, the back key or the home key. After each way out the cases compare the switches of
 * ThreeDofManager, the view's state and stack entry, the back handlers and the calls the simulated
 * phone recorded. The managers are singletons that outlive a case, so the fixture clears the
 * views, the stack and the back handlers on both sides of it. The last case shows and hides the
 * mask view in the same way.
 */
#include "shell/tips/PromptInfoPresenter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/resources/ResManager.h"
#include "framework/tables/TDLanguage.h"
#include "framework/tables/TableModule.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "support/FrameWait.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/views/RecordingView.h"
#include "ui/views/UISetting.h"

namespace Nimbo {
namespace {

using VadevFramework::ThreeDofManager;
using VadevFramework::UIManager;

// The 3DoF prompt over its shipped template, talking to the simulated phone.
class PromptInfoTest : public NimboTest::AndroidShellTest {
protected:
    void SetUp() override {
        AndroidShellTest::SetUp();
        // Start-up's table read would replace the language table the cases set.
        ASSERT_TRUE(NimboTest::RunFramesUntil([] { return VadevFramework::TableModule::ReadFinished(); }));
        VadevFramework::ResManager::Instance();
        VadevFramework::UISetting::SetDefaultAssetBundleLoader(nullptr);
        auto* canvas = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
        canvas->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
        UIManager::Instance().ResetDic();
        UIManager::Instance().ResetStack();
        BackLogic::Instance().Clear();
        Manager().ReadPreferences();
        Manager().isShow = false;
        // Both events go to the same method, so heard also keeps the order in which they came.
        m_Events.Register(VadevFramework::ViewEventID::Finish3Dof,
                          VadevFramework::OnEvent::Bind<&PromptInfoTest::Note>(this));
        m_Events.Register(VadevFramework::AndroidEventID::Change3Dof,
                          VadevFramework::OnEvent::Bind<&PromptInfoTest::Note>(this));
    }
    void TearDown() override {
        // The handlers are bound to this fixture, so they go first: the cleanup below is then not
        // noted, and none is left to call a destroyed object.
        m_Events.UnRegisterAll();
        UIManager::Instance().ResetDic();
        UIManager::Instance().ResetStack();
        BackLogic::Instance().Clear();
        Manager().isShow = false;
        VadevFramework::ResManager::Instance().UnloadAll(true);
        AndroidShellTest::TearDown();
    }
    // Notes the event number and, if there is one, the first parameter: "2000007" without any,
    // "6000047(True)" with a true.
    void Note(int key, const Engine::ObjectArray& param) {
        heard.push_back(std::to_string(key) + (param.empty() ? "" : "(" + param[0].ToString() + ")"));
    }
    // Builds a whole language table: three heading rows, then one row for each key with its text
    // after a tab. It has to run before Open, because the prompt takes its language and texts when
    // shown.
    static void Language(const std::string& languageEnum) {
        VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t" + languageEnum +
                                               "\nPromptInfoDoc\tLook#around\nSpaceMode\tSpace mode\n");
    }
    // The prompt as the 3DoF manager opens it.
    void Open() {
        // PushStack gives the prompt the stack entry that InStack looks for. The view is entered
        // directly here, so isShow has to be set by hand, and one frame is run to let it appear.
        UIManager::Instance().Enter(ThreeDofManager::kPromptViewId, VadevFramework::EnterOptions::PushStack);
        Manager().isShow = true;
        RunFrames(1);
    }
    // Gives null while the prompt has not been created. Docs and Tap use the result unchecked, so
    // they need an Open first; a hidden prompt is still found.
    static Engine::Transform* Part(const std::string& path) {
        Engine::GameObject* root = Engine::GameObject::Find("PromptInfoView(Clone)");
        return root ? root->transform()->Find(path) : nullptr;
    }
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(ThreeDofManager::kPromptViewId);
        // A view without any state was never entered and counts as hidden.
        return state && state->active;
    }
    static bool InStack() {
        const auto& stack = UIManager::Instance().State().ViewStack();
        for (int i = 0; i < stack.Count(); ++i)
            if (stack[i].Contains(ThreeDofManager::kPromptViewId)) return true;
        return false;
    }
    // Joins the names of the languages whose text is visible, judged by an alpha above 0. Two
    // visible texts would give "CNEN", so equality with one name proves that exactly one is shown.
    std::string Docs() const {
        std::string shown;
        for (const char* language : {"CN", "EN", "JP", "DE"})
            if (Part(std::string("PnlMain/BG/DocTxt_") + language)->GetComponent<Engine::CanvasGroup>()->alpha() > 0)
                shown += language;
        return shown;
    }
    static ThreeDofManager& Manager() { return ThreeDofManager::Instance(); }
    // Spells the switches that are on, in a fixed order: "3dof ray space" for the three together,
    // an empty string for none.
    static std::string Switches() {
        return std::string(Manager().IsThreeDofEnable() ? "3dof " : "") +
               (Manager().IsThreeDofRayEnable() ? "ray " : "") + (Manager().IsSpaceRayEnable() ? "space" : "");
    }
    // The last 3DoF switch the phone was told.
    std::string LastChange3Dof() const {
        // Stays "none" if the phone was never told, which differs from both "[true]" and
        // "[false]". Later calls overwrite earlier ones, so the last one wins.
        std::string last = "none";
        for (const auto& call : m_Side.Calls())
            if (call.member == "change3Dof") last = call.args.dump();
        return last;
    }
    // Counts the calls since the record began, so a loop that opens the prompt seven times expects
    // seven.
    int Change3DofCalls(bool open) const {
        int count = 0;
        for (const auto& call : m_Side.Calls())
            if (call.member == "change3Dof" && call.args == nlohmann::ordered_json::array({open})) ++count;
        return count;
    }
    // Fires the button's tap event directly, without a pointer hovering over it, then runs a frame
    // so that the effects are in place.
    static void Tap(const char* button) {
        Part(std::string("PnlMain/BG/") + button)->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent();
        RunFrames(1);
    }

    std::vector<std::string> heard;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};
};

TEST_F(PromptInfoTest, ShowsExactlyOneExplanationByTheLanguage) {
    struct Case {
        const char* languageEnum;
        const char* shown;
    };
    // 0 to 3 pick a language each. Numbers outside that range, 5 and -1, fall back to EN, while
    // the text "zh", which is no number, gives CN just as 0 does.
    for (Case c : {Case{"0", "CN"}, Case{"1", "EN"}, Case{"2", "JP"}, Case{"3", "DE"}, Case{"5", "EN"},
                   Case{"-1", "EN"}, Case{"zh", "CN"}}) {
        Language(c.languageEnum);
        Open();
        EXPECT_EQ(Docs(), c.shown) << c.languageEnum;
        UIManager::Instance().Quit(ThreeDofManager::kPromptViewId, VadevFramework::QuitOptions::LeaveStack);
        RunFrames(1);
    }
    // The table holds "Look#around"; the # comes out as a space.
    EXPECT_EQ(Part("PnlMain/BG/DocTxt_EN")->GetComponent<Engine::Text>()->text(), "Look around");
    EXPECT_EQ(Part("PnlMain/BG/TitleTxt")->GetComponent<Engine::Text>()->text(), "Space mode");
    EXPECT_EQ(Change3DofCalls(false), 7) << "each show tells the phone 3DoF is off";
}

TEST_F(PromptInfoTest, StartingSwitchesSpaceModeOnAndClosesThePrompt) {
    Language("1");
    Open();
    // The open prompt holds one back handler, and closing it must give that up, as the last check
    // of this case shows.
    EXPECT_EQ(BackLogic::Instance().Handlers().size(), 1u);
    Tap("UseButton");
    EXPECT_EQ(Switches(), "3dof ray space");
    // The order is part of the check: the event without a value comes before the one that carries
    // True.
    EXPECT_EQ(heard, (std::vector<std::string>{"2000007", "6000047(True)"}));
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(InStack());
    EXPECT_FALSE(Manager().isShow);
    // Starting also leaves the number of the running application version in the manager.
    EXPECT_EQ(Manager().AppVersion(), ThreeDofManager::AppVersionNumber(Engine::Application::version()));
    EXPECT_TRUE(BackLogic::Instance().Handlers().empty());
}

TEST_F(PromptInfoTest, CancelBackAndHomeSwitchEverythingOff) {
    Language("1");
    for (const char* way : {"cancel", "back", "home"}) {
        // The three switches start on, so the empty result below shows that each of them was
        // turned off by the way out.
        Manager().SetIsThreeDofRayEnable(true);
        Manager().SetIsThreeDofEnable(true);
        Manager().SetIsSpaceRayEnable(true);
        Open();
        EXPECT_EQ(LastChange3Dof(), "[false]") << "showing tells the phone 3DoF is off";
        if (std::string(way) == "cancel") Tap("CancelButton");
        if (std::string(way) == "back") Deliver(R"({"type":"BACK"})");
        if (std::string(way) == "home") {
            Deliver(R"({"type":"HOME"})");
            EXPECT_TRUE(Shown()) << "closing the screens is the home logic's part";
            // No home navigation is registered in this case, so the test closes the prompt itself
            // to leave the same state as the other two ways.
            UIManager::Instance().Quit(ThreeDofManager::kPromptViewId, VadevFramework::QuitOptions::LeaveStack);
            RunFrames(1);
        }
        EXPECT_EQ(Switches(), "") << way;
        EXPECT_EQ(LastChange3Dof(), "[false]") << way;
        EXPECT_FALSE(Shown()) << way;
        EXPECT_FALSE(InStack()) << way;
        EXPECT_TRUE(BackLogic::Instance().Handlers().empty()) << way;
    }
    // The prompt is closed by now, so a home key must leave this switch alone; a listener left
    // behind would turn it off.
    Manager().SetIsThreeDofEnable(true);
    Deliver(R"({"type":"HOME"})");
    EXPECT_TRUE(Manager().IsThreeDofEnable()) << "no home listener once hidden";
}

TEST_F(PromptInfoTest, TheHomeKeyWhoseNavigationHidesThePromptSwitchesEverythingOff) {
    VadevFramework::RegisterRecordingViews<0, 24>();
    Language("1");
    // Being registered first, the navigation hears the key before the prompt does and hides it.
    // The prompt must switch everything off even so.
    ShowHomeViewLogic::RegisterHomeBtn();  // registered before the prompt's own listener
    Manager().SetIsThreeDofRayEnable(true);
    Manager().SetIsThreeDofEnable(true);
    Manager().SetIsSpaceRayEnable(true);
    Open();
    Deliver(R"({"type":"HOME"})");
    // The registration is not tied to the fixture, so it is taken back here to keep it from
    // hearing the home keys of later cases.
    ShowHomeViewLogic::UnRegisterHomeBtn();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Switches(), "");
    EXPECT_EQ(LastChange3Dof(), "[false]");
}

TEST_F(PromptInfoTest, TheMaskShowsAndHidesOverItsTemplate) {
    UIManager::Instance().Enter(5);
    RunFrames(1);
    auto state = UIManager::Instance().State().StateOf(5);
    ASSERT_TRUE(state && state->active);
    EXPECT_TRUE(Engine::GameObject::Find("MaskView(Clone)"));
    UIManager::Instance().Quit(5);
    RunFrames(1);
    // The state is fetched again after the frame; either no state or an inactive one means that
    // the mask is hidden.
    state = UIManager::Instance().State().StateOf(5);
    EXPECT_FALSE(state && state->active);
}

}  // namespace
}  // namespace Nimbo
