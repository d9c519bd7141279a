/*
 * Writes the contact page's text and title from the language table and closes the page from either
 * the button's tap or the back handler. The handler is pushed at show start and popped at hide
 * start, built both times from the same method and presenter.
 */
#include "settings/info/ContactUsPresenter.h"

#include "framework/tables/TDLanguage.h"
#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

BackLogic::Action ContactBackHandler(ContactUsPresenter* presenter) {
    return BackLogic::Action::Bind<&ContactUsPresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void ContactUsPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (VadevFramework::UIOnHoverTap* back = m_View->BackButton()) back->SetTapEvent([this] { OnBackBtnDown(); });
}

void ContactUsPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    // Read again at each show, not once at creation; a missing text part is skipped.
    if (Engine::Text* doc = m_View->Doc()) doc->SetText(VadevFramework::TDLanguageTable::Get("ContactUsValue"));
    if (Engine::Text* title = m_View->Title())
        title->SetText(VadevFramework::TDLanguageTable::Get("ContactUsTitleValue"));
    BackLogic::Instance().Push(ContactBackHandler(this));
}

void ContactUsPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    BackLogic::Instance().Pop(ContactBackHandler(this));
}

void ContactUsPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

}  // namespace Nimbo
