/*
 * Reads the shared model at show start, after Toast::ShowIconToast has stored type and text, so
 * the view gets the new toast's values.
 */
#include "shell/toast/IconToastPresenter.h"

#include "shell/toast/ToastFollowCamera.h"

namespace Nimbo {

void IconToastPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_ToastModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void IconToastPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    ToastFollowCamera::Send();
    if (m_View && m_ToastModel) m_View->SetToast(m_ToastModel->Type(), m_ToastModel->Content());
}

}  // namespace Nimbo
