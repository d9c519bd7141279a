/*
 * Hands the model's text to the view at each show start, after the base class's own step; without
 * either, nothing is shown.
 */
#include "voice/assistant/OnlineVoiceToastPresenter.h"

namespace Nimbo {

void OnlineVoiceToastPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_model);
    PresenterBase::DeclareAutoBuild(fields);
}

void OnlineVoiceToastPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (m_View && m_model) m_View->ShowMsg(m_model->Content());
}

}  // namespace Nimbo
