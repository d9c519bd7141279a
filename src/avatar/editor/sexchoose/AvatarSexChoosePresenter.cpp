/*
 * Carries the marked sex from the view into the figure and moves on to the editing group.
 * OnShowStart marks the current sex and pushes the back handler, and OnHideStart pops it.
 * BtnDefineClick changes the figure first and switches views last, so the editing views open on
 * the new data.
 */
#include "avatar/editor/sexchoose/AvatarSexChoosePresenter.h"

#include "avatar/editor/flow/AvatarEditorFlow.h"
#include "avatar/records/AvatarRecords.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/util/UniError.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"

namespace Nimbo {
namespace {

constexpr int kBeardSlot = 2;

// Push and Pop both build their action here, so the one popped is bound to the same method and
// object as the one pushed.
BackLogic::Action SexChooseBackHandler(AvatarSexChoosePresenter* presenter) {
    return BackLogic::Action::Bind<&AvatarSexChoosePresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void AvatarSexChoosePresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(AvatarModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void AvatarSexChoosePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (m_View && AvatarModel) m_View->SetMaleSelect(*AvatarModel);
    BackLogic::Instance().Push(SexChooseBackHandler(this));
    if (AvatarModel) AvatarModel->SetIsThisViewHome(false);
}

void AvatarSexChoosePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    BackLogic::Instance().Pop(SexChooseBackHandler(this));
    if (AvatarModel) AvatarModel->SetIsEditHome(false);
}

void AvatarSexChoosePresenter::BtnDefineClick() {
    const std::shared_ptr<AvatarInfo> info = AvatarModel ? AvatarModel->AvatarInfo() : nullptr;
    if (!info || !m_View) {
        VadevFramework::UniError::Log("AvatarSexChoosePresenter", "BtnDefineClick", "no figure to give a sex");
        return;
    }
    // The sex is stored before IsFemale is asked below, because that answer picks the default
    // parts and decides about the material.
    if (m_View->IsMaleSelect())
        info->Sex = AvatarModel->Male();
    else if (m_View->IsFemaleSelect())
        info->Sex = AvatarModel->Female();
    const bool female = AvatarModel->IsFemale();
    info->Refs = female ? AvatarModel->GirlRefs() : AvatarModel->BoyRefs();
    if (Engine::SkinnedMeshRenderer* render = AvatarModel->AvatarRender(); female && render) {
        // This is a copy of the list, so the new material reaches the renderer only through
        // SetSharedMaterials. Slot 2 needs at least three entries; with two, nothing is replaced.
        auto materials = render->sharedMaterials();
        if (materials.size() > kBeardSlot) {
            materials[kBeardSlot] = AvatarModel->GirlMat();
            render->SetSharedMaterials(std::move(materials));
        }
    }
    AvatarModel->SetIsFullBody(false);
    // The lambda holds its own reference to the model and does not use the presenter.
    AvatarEditorFlow::EnterEditingGroup([model = AvatarModel] {
        model->SetIsEdit(true);
        model->SetIsEditHome(false);
        model->SetIsSaveSucc(false);
    });
}

void AvatarSexChoosePresenter::OnBackBtnDown() {
    // With a saved figure nothing has been changed here, so it is flagged as saved again; without
    // one there is nothing to edit, and the camera is told to close before the home is shown.
    if (AvatarModel && AvatarEditorFlow::HasSavedFigure(*AvatarModel)) {
        AvatarModel->SetIsSaveSucc(true);
        AvatarModel->SetIsFullBody(false);
        AvatarEditorFlow::EnterEditingGroup([model = AvatarModel] { model->SetIsEdit(true); });
        return;
    }
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AvatarEventID::CloseCamera);
    ShowHomeViewLogic::ShowHome();
}

}  // namespace Nimbo
