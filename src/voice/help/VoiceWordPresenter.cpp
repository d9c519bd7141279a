/*
 * Chooses which language's groups show and leads both ways out of the page, the tap and the back
 * key, to the same pop. The tap is bound once, at creation. The back-key handler is pushed at each
 * show start and popped at each hide start, so those two calls must stay paired.
 */
#include "voice/help/VoiceWordPresenter.h"

#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/CanvasGroupExtends.h"
#include "voice/RecogniserLanguage.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;

void SetShown(Engine::CanvasGroup* group, bool shown) {
    if (group) CanvasGroupExtends::SetActive(group, shown);
}

}  // namespace

void VoiceWordPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (m_View && m_View->BackButton())
        m_View->BackButton()->SetTapEvent([] { VadevFramework::UIManager::Instance().Pop(); });
}

void VoiceWordPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    BackLogic::Instance().Push(BackLogic::Action::Bind<&VoiceWordPresenter::OnBackBtnDown>(this));
    languageEnum = RecogniserLanguage::Read("VoiceWordPresenter");
    // The language is read before this check, so LanguageEnum() is current even without a view.
    if (!m_View) return;
    const bool chinese = languageEnum == 0;
    // All four groups are set at every show, so a language changed since the last one leaves
    // nothing of the old pair visible.
    SetShown(m_View->WordCN(), chinese);
    SetShown(m_View->VoiceWordDoc_CN(), chinese);
    SetShown(m_View->WordUS(), !chinese);
    SetShown(m_View->VoiceWordDoc_US(), !chinese);
}

void VoiceWordPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    BackLogic::Instance().Pop(BackLogic::Action::Bind<&VoiceWordPresenter::OnBackBtnDown>(this));
}

void VoiceWordPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

}  // namespace Nimbo
