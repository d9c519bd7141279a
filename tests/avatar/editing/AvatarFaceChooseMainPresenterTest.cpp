/*
 * Tests the frame around the editing group: its tab pairs, its colour tab, its way out and its
 * save button. The helper opens the group from a figure loaded alone; tests then tap the frame's
 * buttons or send the events the chooser would send, and compare the marked tabs with the events
 * noted. The notes are cleared once the group is open, so the expected lists hold what the test
 * itself caused. The frame is fetched by its view id and needs the group to be shown.
 */
#include "avatar/editing/AvatarFaceChooseMainPresenter.h"

#include <gtest/gtest.h>

#include "avatar/editing/AvatarFaceChooseMainView.h"
#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/support/AvatarFigureScreenTest.h"
#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "platform/java/JavaCallRecord.h"
#include "shell/dialog/IDialogModel.h"
#include "shell/message/IOpenSceneModel.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;

class AvatarFaceChooseMainPresenterTest : public AvatarFigureScreenTest {
public:
    void SetUp() override {
        AvatarFigureScreenTest::SetUp();
        // 53 is the view id that Frame() looks up.
        VadevFramework::Container::Regist<VadevFramework::IView, Nimbo::AvatarFaceChooseMainView>(Engine::Value(53));
        // These three are what the tabs send. AvatarSave is left out here, and the save test
        // registers it for itself.
        m_Events.Register(AvatarEventID::EnterStyle, OnEvent::Bind<&AvatarFaceChooseMainPresenterTest::Note>(this));
        m_Events.Register(AvatarEventID::EnterColor, OnEvent::Bind<&AvatarFaceChooseMainPresenterTest::Note>(this));
        m_Events.Register(AvatarEventID::FaceOrClothesPanel,
                          OnEvent::Bind<&AvatarFaceChooseMainPresenterTest::Note>(this));
    }
    // The editing group, entered from the figure alone.
    void Editing() {
        LoadAlone();
        FigureView().BtnEdit()->m_TapEvent();
        ASSERT_EQ(Shown(), "52 53 55 56");
        // Drops whatever opening the group has sent, so the tests compare from an empty list.
        m_Sent.clear();
    }
    static Nimbo::AvatarMyFigureView& FigureView() { return View(); }
    static Nimbo::AvatarFaceChooseMainView& Frame() {
        return dynamic_cast<Nimbo::AvatarFaceChooseMainView&>(
            *VadevFramework::UIManager::Instance().State().HeldView(53));
    }
    static Nimbo::IDialogModel& Dialog() { return *VadevFramework::Container::Resolve<Nimbo::IDialogModel>(); }
    static Nimbo::IOpenSceneModel& OpenScene() { return *VadevFramework::Container::Resolve<Nimbo::IOpenSceneModel>(); }
    // Which tab of each pair is marked.
    static std::string Marked() {
        // The names are added in a fixed order, face, clothes, style, colour, whatever was tapped
        // last. One of each pair marked therefore reads like "clothes colour".
        std::string marked;
        auto add = [&](const Nimbo::AvatarUIOnHoverEvent* marker, const char* name) {
            if (marker && marker->IsSelect()) marked += (marked.empty() ? "" : " ") + std::string(name);
        };
        add(Frame().FaceTable(), "face");
        add(Frame().ClothesTable(), "clothes");
        add(Frame().StyleTable(), "style");
        add(Frame().ColorTable(), "colour");
        return marked;
    }
    void Note(int id, const Engine::ObjectArray& param) {
        // An id that is none of the three compared is named FaceOrClothesPanel, so a further event
        // registered on this handler needs its own branch.
        std::string text = id == static_cast<int>(AvatarEventID::EnterStyle)   ? "EnterStyle"
                           : id == static_cast<int>(AvatarEventID::EnterColor) ? "EnterColor"
                           : id == static_cast<int>(AvatarEventID::AvatarSave) ? "AvatarSave"
                                                                               : "FaceOrClothesPanel";
        if (!param.empty())
            if (const bool* flag = param[0].As<bool>()) text += *flag ? "[true]" : "[false]";
        m_Sent.push_back(text);
    }

    VadevFramework::EventRegisterHelper m_Events{EventSystemManager::Instance()};
    std::vector<std::string> m_Sent;
};

TEST_F(AvatarFaceChooseMainPresenterTest, TabsMarkOneOfEachPairAndTheMarkedStyleTabSendsNothing) {
    Editing();
    EXPECT_EQ(Marked(), "face style");
    EXPECT_TRUE(m_Model->IsThisViewHome());
    // Six taps give four events: style is already marked and sends nothing, colour sends once for
    // its two taps, then clothes sends false, style sends EnterStyle and face sends true. The
    // pairs are independent, so tapping clothes leaves colour marked.
    Frame().BtnStyle()->m_TapEvent();  // already marked
    Frame().BtnColor()->m_TapEvent();
    Frame().BtnColor()->m_TapEvent();  // now marked
    Frame().BtnClothes()->m_TapEvent();
    EXPECT_EQ(Marked(), "clothes colour");
    Frame().BtnStyle()->m_TapEvent();
    Frame().BtnFace()->m_TapEvent();
    EXPECT_EQ(Marked(), "face style");
    EXPECT_EQ(m_Sent, (std::vector<std::string>{"EnterColor", "FaceOrClothesPanel[false]", "EnterStyle",
                                                "FaceOrClothesPanel[true]"}));
    EventSystemManager::Instance().Send(AvatarEventID::EnterColor);  // the chooser on its own
    Frame().BtnColor()->m_TapEvent();
    // The chooser sends this when a part has no colours. It moves the mark from colour back to
    // style and leaves the face tab as it is.
    EventSystemManager::Instance().Send(AvatarEventID::SetDefStyleSelect);
    EXPECT_EQ(Marked(), "face style");
}

TEST_F(AvatarFaceChooseMainPresenterTest, APartWithoutColoursHidesTheColourTabUntilOneWithColours) {
    Editing();
    EXPECT_TRUE(Frame().ColorTabShown());
    // The flag says whether the tab is shown, so false hides it.
    EventSystemManager::Instance().Send(AvatarEventID::RightColorHide, Engine::ObjectArray{Engine::Value(false)});
    EXPECT_FALSE(Frame().ColorTabShown());
    // Sent while the tab is hidden, so a default of true would bring it back and be noticed.
    EventSystemManager::Instance().Send(AvatarEventID::RightColorHide);  // no parameter: ignored
    EXPECT_FALSE(Frame().ColorTabShown());
    EventSystemManager::Instance().Send(AvatarEventID::RightColorHide, Engine::ObjectArray{Engine::Value(true)});
    EXPECT_TRUE(Frame().ColorTabShown());
}

TEST_F(AvatarFaceChooseMainPresenterTest, LeavingForTheCallingAppForgetsItSoTheNextBackOffersNoWayBack) {
    Editing();
    // A package name in the scene's parameters stands for an app that opened the editor. It makes
    // the leave dialog use the text about going back to that app.
    OpenScene().ParamDir()["packagename"] = "com.example.caller";
    PressBack();
    ASSERT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarDisSaveAndBackApp"));
    Dialog().OnCancelBtnClick();  // "AvatarExit"
    EXPECT_EQ(Shown(), "0 24");
    EXPECT_FALSE(OpenScene().ParamDir().contains("packagename"));
    EXPECT_FALSE(m_Model->IsEditHome());
    EXPECT_FALSE(m_Model->IsSaveSucc());
    EXPECT_EQ(FigureView().RawImage()->texture(), nullptr);  // the camera closed
    bool opened = false;
    // Searches the arguments of each recorded Java call as text, so the check does not depend on
    // which method opens the app or where the name sits in its arguments.
    for (const auto& call : m_Side.Calls())
        opened = opened || call.args.dump().find("com.example.caller") != std::string::npos;
    EXPECT_TRUE(opened);

    // Enters the group a second time without setting a package name. The dialog now has the plain
    // text, which shows that the first leave removed the name.
    Nimbo::AvatarEditorFlow::EnterEditingGroup([this] { m_Model->SetIsEdit(true); });
    PressBack();
    EXPECT_EQ(Dialog().DocTxt, TDLanguageTable::Get("AvatarDisSave"));
}

TEST_F(AvatarFaceChooseMainPresenterTest, TheSaveButtonAsksTheFigureToSaveAndEndsTheResume) {
    Editing();
    // Set by hand, as leaving the group by the home button would set it, so that the save has a
    // flag to clear.
    m_Model->SetIsEditHome(true);
    // Registered after the group is open, so the one AvatarSave noted comes from the button.
    m_Events.Register(AvatarEventID::AvatarSave, OnEvent::Bind<&AvatarFaceChooseMainPresenterTest::Note>(this));
    Frame().BtnSave()->m_TapEvent();
    EXPECT_EQ(m_Sent, std::vector<std::string>{"AvatarSave"});  // without a parameter
    EXPECT_FALSE(m_Model->IsEditHome());
}

}  // namespace
}  // namespace NimboTest
