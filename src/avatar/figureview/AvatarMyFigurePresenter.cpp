#include "avatar/figureview/AvatarMyFigurePresenter.h"

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/figureview/AvatarCallingApp.h"
#include "avatar/lipsync/AvatarController.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Mesh.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/android/AndroidUtils.h"
#include "shell/dialog/Dialog.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/toast/Toast.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/input/TouchEventController.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::AvatarEventID;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::TouchEventController;

constexpr float kFigureToastSeconds = 3;
constexpr glm::vec3 kFacingCamera{0, 180, 0};

BackLogic::Action FigureBackHandler(AvatarMyFigurePresenter* presenter) {
    return BackLogic::Action::Bind<&AvatarMyFigurePresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void AvatarMyFigurePresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(AvatarModel);
    fields.Field(OpenSceneModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AvatarMyFigurePresenter::SetAvatarRender(Engine::SkinnedMeshRenderer* body, Engine::SkinnedMeshRenderer* teeth,
                                              Engine::SkinnedMeshRenderer* tongue) {
    if (!AvatarModel) return;
    AvatarModel->SetAvatarRender(body);
    AvatarModel->SetLower_jaw_teeth(teeth);
    AvatarModel->SetTongue(tongue);
}

void AvatarMyFigurePresenter::SetCurAvatar(Engine::GameObject* avatar) {
    if (AvatarModel) AvatarModel->SetCurAvatar(avatar);
}

void AvatarMyFigurePresenter::SetCurAvatarModel(Engine::GameObject* avatar) {
    if (AvatarModel) AvatarModel->SetCurAvatarModel(avatar);
}

void AvatarMyFigurePresenter::SetAvatarModel(const std::string& name, Engine::GameObject* holder) {
    if (AvatarModel) AvatarModel->SetAvatarModels(name, holder);
}

void AvatarMyFigurePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (!m_Saving) m_Saving = std::make_unique<AvatarFigureSaving>(AvatarModel, OpenSceneModel);
    m_Listeners.Register(AvatarEventID::AvatarSave, OnEvent::Bind<&AvatarMyFigurePresenter::OnAvatarSave>(this));
    m_Listeners.Register(AvatarEventID::HalfBody, OnEvent::Bind<&AvatarMyFigurePresenter::OnHalfBody>(this));
    m_Listeners.Register(AvatarEventID::WholeBody, OnEvent::Bind<&AvatarMyFigurePresenter::OnWholeBody>(this));
    m_Listeners.Register(AvatarEventID::ResetRotation, OnEvent::Bind<&AvatarMyFigurePresenter::OnResetRotation>(this));
    m_Listeners.Register(AvatarEventID::CloseCamera, OnEvent::Bind<&AvatarMyFigurePresenter::OnCloseCamera>(this));
    m_Listeners.Register(AvatarEventID::HttpTextureError,
                         OnEvent::Bind<&AvatarMyFigurePresenter::OnHttpTextureError>(this));
    if (!m_HomeListened)
        m_HomeListened = VadevFramework::EventSystemManager::Instance().Register(
            AndroidEventID::HomeBtnDown, OnEvent::Bind<&AvatarMyFigurePresenter::OnHomeBtnDown>(this));
    m_Shown = true;
    m_Listeners.Register(AndroidEventID::Change3Dof, OnEvent::Bind<&AvatarMyFigurePresenter::OnChange3Dof>(this));
    if (!m_View || !AvatarModel) return;
    if (VadevFramework::UIOnHoverEvent* drag = m_View->UIOnDrag())
        drag->SetAction([this] { OnDragEnter(); }, [this] { OnDragExit(); });
    BackLogic::Instance().Push(FigureBackHandler(this));
    if (VadevFramework::UIOnHoverTap* edit = m_View->BtnEdit()) edit->SetTapEvent([this] { OnBtnEdit(); });
    if (VadevFramework::UIOnHoverTap* enlarge = m_View->BtnEnlarge()) enlarge->SetTapEvent([this] { OnBtnEnlarge(); });
    if (VadevFramework::UIOnHoverTap* narrow = m_View->BtnNarrow()) narrow->SetTapEvent([this] { OnBtnNarrow(); });
    if (!AvatarModel->IsEditHome()) {
        auto& shapes = AvatarModel->BsDic();
        if (Engine::SkinnedMeshRenderer* body = AvatarModel->AvatarRender();
            shapes.empty() && body && body->sharedMesh())
            for (int i = 0; i < body->sharedMesh()->blendShapeCount(); ++i)
                shapes.emplace(body->sharedMesh()->GetBlendShapeName(i), i);
        if (!AvatarModel->IsSaveSucc()) ApplyFigure();
        AvatarModel->SetIsSaveSucc(false);
        AvatarModel->SetIsThisViewHome(false);
        m_View->SetTexture(false);
        m_View->HeadCam();
        OnBtnEnlarge();
        const bool alone = AvatarModel->IsFullBody();
        m_View->ShowTitle(alone);
        m_View->ShowBtnNarrow(alone);
        m_View->ShowBtnEnlarge(false);
        m_View->ShowBtnEdit(alone);
    }
    if (!AvatarModel->IsEdit()) {
        if (!AndroidUtils::HasPermission(kAudioPermission)) {
            Toast::ShowIconToast(ToastType::warning, TDLanguageTable::Get("PermissionToast"), kFigureToastSeconds);
            m_Listeners.Register(AndroidEventID::RequestPermissionResult,
                                 OnEvent::Bind<&AvatarMyFigurePresenter::OnRequestPermissionResult>(this));
            AndroidUtils::RequestPermission(kAudioPermission);
        } else {
            StartLipSync();
        }
    }
    VadevFramework::EventSystemManager::Instance().Send(AvatarEventID::ResetRotation);
}

void AvatarMyFigurePresenter::ApplyFigure() {
    const std::shared_ptr<AvatarInfo> info = AvatarModel->AvatarInfo();
    if (!info) return;
    if (Engine::SkinnedMeshRenderer* body = AvatarModel->AvatarRender()) {
        for (const char* name : kGirlShapes)
            if (const auto found = AvatarModel->BsDic().find(name); found != AvatarModel->BsDic().end()) {
                body->SetBlendShapeWeight(found->second, AvatarModel->IsFemale() ? 100.0f : 0.0f);
                break;
            }
    }
    const std::vector<RefsItem> refs = info->Refs;
    for (const RefsItem& ref : refs) AvatarUpdateData::Instance().UpdateStyle(ref);
}

void AvatarMyFigurePresenter::StartLipSync() {
    AvatarController* controller = m_View ? m_View->Controller() : nullptr;
    if (!controller || controller->IsStop()) return;
    controller->InitAvatar();
    controller->_startRecord();
}

void AvatarMyFigurePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (m_View)
        if (VadevFramework::UIOnHoverEvent* drag = m_View->UIOnDrag()) drag->SetAction({}, {});
    isOnHover = false;
    RegisterTurning(false);
    BackLogic::Instance().Pop(FigureBackHandler(this));
    m_Listeners.UnRegisterAll();
    m_Shown = false;
    m_HiddenFrame = Engine::Time::frameCount();
    if (AvatarController* controller = m_View ? m_View->Controller() : nullptr; controller && controller->IsStop()) {
        controller->_stopRecord();
        controller->_release();
    }
    if (AvatarModel) AvatarModel->SetIsEdit(false);
}

void AvatarMyFigurePresenter::OnDragEnter() {
    isOnHover = true;
    RegisterTurning(true);
}

void AvatarMyFigurePresenter::OnDragExit() {
    isOnHover = false;
    RegisterTurning(false);
}

void AvatarMyFigurePresenter::RegisterTurning(bool registered) {
    TouchEventController& touch = TouchEventController::Instance();
    const TouchEventController::Notice::Action turn(
        Engine::Delegate<void()>::Bind<&AvatarMyFigurePresenter::OnSwipeTurn>(this));
    touch.OnSwipe.RemoveListener(turn);
    touch.On2FingerSwipe.RemoveListener(turn);
    if (!registered) return;
    if (VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable())
        touch.OnSwipe.AddListener(turn);
    else
        touch.On2FingerSwipe.AddListener(turn);
}

void AvatarMyFigurePresenter::OnSwipeTurn() {
    Engine::GameObject* turned = m_View ? m_View->AvatarModel() : nullptr;
    const auto& gesture = TouchEventController::Instance().CurrentGestureure();
    if (!turned || !gesture) return;
    Engine::Transform* transform = turned->transform();
    const glm::vec3 angles = transform->eulerAngles();
    const glm::vec3 end{angles.x, angles.y - gesture->deltaPosition.x, angles.z};
    Engine::Tweens::To<glm::vec3>([transform] { return transform->localEulerAngles(); },
                                  [transform](glm::vec3 value) { transform->SetLocalEulerAngles(value); }, end,
                                  kTurnSeconds, turned);
}

void AvatarMyFigurePresenter::OnChange3Dof(int, const Engine::ObjectArray&) { RegisterTurning(isOnHover); }

void AvatarMyFigurePresenter::OnBtnEdit() {
    AvatarModel->SetIsSaveSucc(true);
    AvatarModel->SetIsFullBody(false);
    if (AvatarController* controller = m_View ? m_View->Controller() : nullptr)
        controller->SetBlendShapeAnim(AvatarModel->Bs());
    AvatarEditorFlow::EnterEditingGroup([model = AvatarModel] { model->SetIsEdit(true); });
}

void AvatarMyFigurePresenter::OnBtnEnlarge() {
    VadevFramework::EventSystemManager::Instance().Send(AvatarEventID::WholeBody);
    if (!m_View) return;
    m_View->ShowBtnEnlarge(false);
    m_View->ShowBtnNarrow(true);
}

void AvatarMyFigurePresenter::OnBtnNarrow() {
    VadevFramework::EventSystemManager::Instance().Send(AvatarEventID::HalfBody);
    if (!m_View) return;
    m_View->ShowBtnEnlarge(true);
    m_View->ShowBtnNarrow(false);
}

void AvatarMyFigurePresenter::OnBackBtnDown() {
    if (!AvatarCallingApp::Exists(OpenSceneModel.get())) {
        if (m_View) m_View->SetTexture(true);
        ShowHomeViewLogic::ShowHome();
        return;
    }
    Dialog::Show(
        "", TDLanguageTable::Get("AvatarExitToApp"), TDLanguageTable::Get("YES"), TDLanguageTable::Get("NO"), false,
        true, false, false,
        [this, openScene = OpenSceneModel] {
            if (m_View) m_View->SetTexture(true);
            const auto keep = openScene;
            Dialog::Quit();
            ShowHomeViewLogic::ShowHome();
            AvatarCallingApp::Open(keep.get());
        },
        [] { Dialog::Quit(); });
}

void AvatarMyFigurePresenter::OnAvatarSave(int, const Engine::ObjectArray& param) {
    if (!m_View || !m_Saving) return;
    std::optional<bool> leave;
    if (!param.empty())
        if (const bool* flag = param[0].As<bool>()) leave = *flag;
    m_Saving->Save(*m_View, leave, isWholeBody);
}

void AvatarMyFigurePresenter::OnHalfBody(int, const Engine::ObjectArray&) {
    isWholeBody = false;
    if (m_View) m_View->HeadCam();
}

void AvatarMyFigurePresenter::OnWholeBody(int, const Engine::ObjectArray&) {
    isWholeBody = true;
    if (m_View) m_View->BodyCam();
}

void AvatarMyFigurePresenter::OnResetRotation(int, const Engine::ObjectArray&) {
    if (Engine::GameObject* turned = m_View ? m_View->AvatarModel() : nullptr)
        turned->transform()->SetLocalEulerAngles(kFacingCamera);
}

void AvatarMyFigurePresenter::OnCloseCamera(int, const Engine::ObjectArray&) {
    if (m_View) m_View->SetTexture(true);
}

void AvatarMyFigurePresenter::OnHttpTextureError(int, const Engine::ObjectArray&) {
    Toast::ShowIconToast(ToastType::error, TDLanguageTable::Get("AvatarNatReqFail"), kFigureToastSeconds);
}

void AvatarMyFigurePresenter::OnDestroy() {
    PresenterBase::OnDestroy();
    if (m_HomeListened)
        VadevFramework::EventSystemManager::Instance().UnRegister(
            AndroidEventID::HomeBtnDown, OnEvent::Bind<&AvatarMyFigurePresenter::OnHomeBtnDown>(this));
    m_HomeListened = false;
}

void AvatarMyFigurePresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) {
    // The shell's own home handling runs first and may have hidden the view
    // already: a key of the frame it was hidden in still counts.
    if (!m_Shown && m_HiddenFrame != Engine::Time::frameCount()) return;
    AvatarCallingApp::Forget(OpenSceneModel.get());
    if (AvatarModel && AvatarModel->IsThisViewHome()) AvatarModel->SetIsEditHome(true);
    if (m_View) m_View->SetTexture(false);
}

void AvatarMyFigurePresenter::OnRequestPermissionResult(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    const std::string* name = param[0].As<std::string>();
    const bool* granted = param[1].As<bool>();
    if (!name || *name != kAudioPermission || !granted) return;
    if (!*granted) {
        Toast::ShowIconToast(ToastType::warning, TDLanguageTable::Get("PermissionToast"), kFigureToastSeconds);
        return;
    }
    if (AvatarModel && !AvatarModel->IsEdit()) StartLipSync();
}

}  // namespace Nimbo
