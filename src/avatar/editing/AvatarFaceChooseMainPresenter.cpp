/*
 * Turns the frame's button presses and the chooser's events into tab marks and further events. The
 * listeners and the back handler last from OnShowStart to OnHideStart. Leaving begins in
 * OnBackBtnDown, whose dialog runs one of two callbacks that both go through Leave. The model's
 * IsEditHome flag decides whether a show resets the tabs.
 */
#include "avatar/editing/AvatarFaceChooseMainPresenter.h"

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/figureview/AvatarCallingApp.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/dialog/Dialog.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;

// Push and Pop both get their action here, so the one taken off names the same method and
// presenter as the one put on.
BackLogic::Action FrameBackHandler(AvatarFaceChooseMainPresenter* presenter) {
    return BackLogic::Action::Bind<&AvatarFaceChooseMainPresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void AvatarFaceChooseMainPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(AvatarModel);
    fields.Field(OpenSceneModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AvatarFaceChooseMainPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Listeners.Register(AvatarEventID::RightColorHide,
                         OnEvent::Bind<&AvatarFaceChooseMainPresenter::OnRightColorHide>(this));
    m_Listeners.Register(AvatarEventID::SetDefStyleSelect,
                         OnEvent::Bind<&AvatarFaceChooseMainPresenter::OnSetDefStyleSelect>(this));
    // Pushed ahead of the model check, so the back key works without a model and the unconditional
    // Pop in OnHideStart has its match.
    BackLogic::Instance().Push(FrameBackHandler(this));
    if (!AvatarModel) return;
    // When IsEditHome is set the tabs keep their marks. The reset changes marks only; no
    // FaceOrClothesPanel or EnterStyle event goes out from here.
    if (!AvatarModel->IsEditHome()) {
        SetFaceAndClothesSelect(true);
        SetStyleAndColorSelect(true);
    }
    if (m_View) m_View->SetSexTxt(*AvatarModel);
    AvatarModel->SetIsThisViewHome(true);
}

void AvatarFaceChooseMainPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegisterAll();
    BackLogic::Instance().Pop(FrameBackHandler(this));
}

void AvatarFaceChooseMainPresenter::SetFaceAndClothesSelect(bool on) {
    if (!m_View) return;
    if (AvatarUIOnHoverEvent* face = m_View->FaceTable()) face->SetSelectImg(on);
    if (AvatarUIOnHoverEvent* clothes = m_View->ClothesTable()) clothes->SetSelectImg(!on);
}

void AvatarFaceChooseMainPresenter::SetStyleAndColorSelect(bool on) {
    if (!m_View) return;
    if (AvatarUIOnHoverEvent* style = m_View->StyleTable()) style->SetFontSelect(on);
    if (AvatarUIOnHoverEvent* color = m_View->ColorTable()) color->SetFontSelect(!on);
}

void AvatarFaceChooseMainPresenter::OnBtnFace() {
    SetFaceAndClothesSelect(true);
    // The value tells the receiver which side to show: true for face, false for clothes.
    EventSystemManager::Instance().Send(AvatarEventID::FaceOrClothesPanel, Engine::ObjectArray{Engine::Value(true)});
}

void AvatarFaceChooseMainPresenter::OnBtnClothes() {
    SetFaceAndClothesSelect(false);
    EventSystemManager::Instance().Send(AvatarEventID::FaceOrClothesPanel, Engine::ObjectArray{Engine::Value(false)});
}

void AvatarFaceChooseMainPresenter::OnBtnStyle() {
    const AvatarUIOnHoverEvent* style = m_View ? m_View->StyleTable() : nullptr;
    // A tab that already reports itself selected sends nothing, so its content is not entered
    // again. With no marker found the press goes through.
    if (style && style->IsSelect()) return;
    SetStyleAndColorSelect(true);
    EventSystemManager::Instance().Send(AvatarEventID::EnterStyle);
}

void AvatarFaceChooseMainPresenter::OnBtnColor() {
    const AvatarUIOnHoverEvent* color = m_View ? m_View->ColorTable() : nullptr;
    if (color && color->IsSelect()) return;
    SetStyleAndColorSelect(false);
    EventSystemManager::Instance().Send(AvatarEventID::EnterColor);
}

void AvatarFaceChooseMainPresenter::OnBtnSex() {
    AvatarEditorFlow::EnterAlone(static_cast<int>(ViewId::AvatarSexChooseView));
}

void AvatarFaceChooseMainPresenter::OnBtnSave() {
    // Sent without a value, whereas saving on the way out passes true.
    EventSystemManager::Instance().Send(AvatarEventID::AvatarSave);
    if (AvatarModel) AvatarModel->SetIsEditHome(false);
}

void AvatarFaceChooseMainPresenter::OnRightColorHide(int, const Engine::ObjectArray& param) {
    // An empty event, or a first value that is not a bool, leaves the colour tab as it is.
    if (param.empty() || !m_View) return;
    if (const bool* hasColors = param[0].As<bool>()) m_View->ShowColorTab(*hasColors);
}

void AvatarFaceChooseMainPresenter::OnSetDefStyleSelect(int, const Engine::ObjectArray&) {
    // Marks the tab without sending EnterStyle, so the chooser's request does not come back to it
    // as an event.
    SetStyleAndColorSelect(true);
}

void AvatarFaceChooseMainPresenter::Leave() {
    if (AvatarModel) {
        AvatarModel->SetIsEditHome(false);
        AvatarModel->SetIsSaveSucc(false);
    }
    // Sent even without a model; just the two flags above depend on it.
    EventSystemManager::Instance().Send(AvatarEventID::CloseCamera);
}

void AvatarFaceChooseMainPresenter::OnBackBtnDown() {
    // Read once and captured by both callbacks, so the question shown and the action taken agree
    // even if the model changes while the dialog is open.
    const bool callingApp = AvatarCallingApp::Exists(OpenSceneModel.get());
    auto saveAndExit = [this, callingApp] {
        // Leave comes before the save event, so its reset of the save-success flag cannot wipe
        // anything set in answer to that event.
        Leave();
        EventSystemManager::Instance().Send(AvatarEventID::AvatarSave, Engine::ObjectArray{Engine::Value(true)});
        if (callingApp) AvatarCallingApp::Open(OpenSceneModel.get());
    };
    // Sends no AvatarSave; it closes the dialog and shows home itself, and only then opens the
    // calling app, if there was one.
    auto exit = [this, callingApp] {
        Leave();
        Dialog::Quit();
        ShowHomeViewLogic::ShowHome();
        if (callingApp) AvatarCallingApp::Open(OpenSceneModel.get());
    };
    Dialog::Show("", TDLanguageTable::Get(callingApp ? "AvatarDisSaveAndBackApp" : "AvatarDisSave"),
                 TDLanguageTable::Get("AvatarSaveAndExit"), TDLanguageTable::Get("AvatarExit"), false, true, false,
                 false, saveAndExit, exit);
}

}  // namespace Nimbo
