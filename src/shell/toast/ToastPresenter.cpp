/*
 * Passes the model's text to the view on each show; the type is not read, as a text toast has no
 * icon.
 */
#include "shell/toast/ToastPresenter.h"

#include "shell/toast/ToastFollowCamera.h"

namespace Nimbo {

void ToastPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_ToastModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void ToastPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    ToastFollowCamera::Send();
    if (m_View && m_ToastModel) m_View->SetToast(m_ToastModel->Content());
}

}  // namespace Nimbo
