/*
 * Fills an agreement or privacy page from the language table at each show and leads both ways out,
 * the back button and the back key, to one UIManager pop. The button is wired once at creation.
 * The key handler is pushed at show start and popped at hide start, so the two calls must stay
 * paired.
 */
#include "settings/info/ClausePagePresenter.h"

#include "framework/tables/TDLanguage.h"
#include "shell/navigation/BackLogic.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

BackLogic::Action ClauseBackHandler(ClausePagePresenter* presenter) {
    return BackLogic::Action::Bind<&ClausePagePresenter::OnBackBtnDown>(presenter);
}

}  // namespace

std::string ClausePagePresenter::NoBreakSpaces(const std::string& text) {
    std::string spaced;
    spaced.reserve(text.size());
    // U+00A0 takes two bytes in UTF-8, so "a b" grows from 3 bytes to 4. Other bytes are copied as
    // they are.
    for (char c : text) spaced += c == ' ' ? std::string("\xC2\xA0") : std::string(1, c);
    return spaced;
}

void ClausePagePresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (VadevFramework::UIOnHoverTap* back = m_View->BackButton()) back->SetTapEvent([this] { OnBackBtnDown(); });
}

void ClausePagePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    std::array<Engine::Text*, 3> texts = m_View->Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i]) texts[i]->SetText(NoBreakSpaces(VadevFramework::TDLanguageTable::Get(m_Keys.blocks[i])));
    if (Engine::Text* title = m_View->Title()) title->SetText(VadevFramework::TDLanguageTable::Get(m_Keys.title));
    m_View->UpdataPosY(m_Top);
    if (VadevFramework::SwipeList* list = m_View->SwipeList()) list->Enable();
    BackLogic::Instance().Push(ClauseBackHandler(this));
}

void ClausePagePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    if (VadevFramework::SwipeList* list = m_View->SwipeList()) list->Disable();
    BackLogic::Instance().Pop(ClauseBackHandler(this));
}

void ClausePagePresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

}  // namespace Nimbo
