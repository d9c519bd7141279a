/*
 * Runs the user centre as a chain of canvas groups, of which the taps and the ShowText routine
 * hide one and show the next. Each show resets the groups and starts the routine afresh; it
 * changes the text on a timer and at last reveals the sign-up button. The home listener, the back
 * handler and the routine all start in OnShowStart and end in OnHideCompleted, so anything added
 * to one needs its counterpart in the other.
 */
#include "settings/info/UserCenterPresenter.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "framework/events/ids/AndroidEventID.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

using VadevFramework::CanvasGroupExtends;

// The sequence's texts, each with its lines and the seconds it stays.
struct UserCenterStep {
    std::vector<const char*> lines;
    float seconds;
};
const UserCenterStep kUserCenterSteps[] = {
    {{"欢迎来到Quorvel的世界"}, 3},
    {{"这不是元宇宙 不是开放世界", "只是一个实验中的虚拟社区"}, 3},
    {{"你可以自由的选择聚居地", "发现各种有意思的人和事", "经历与现实生活完成不同的体验"}, 5},
    {{"这里将从简单的个人空间开始", "慢慢生长为一座城市"}, 3},
    {{"如果你愿意更早的进入这片未来之地", "创造想要的虚拟世界"}, 3},
    {{"请成为首批构建者"}, 3},
};
const std::vector<const char*> kUserCenterInvitation = {"你将获得：", "为你保留，独属于你的 个人世界",
                                                        "唯一的 数字编号", "留名致谢，以及为 虚拟地标 命名的机会",
                                                        "以上权益，我们将仅提供给首批构建者"};

// Puts the break before each line but the first, so {"a", "b"} gives "a\r\nb" with none at the
// end.
std::string UserCenterLines(const std::vector<const char*>& lines) {
    std::string text;
    for (const char* line : lines) text += (text.empty() ? "" : "\r\n") + std::string(line);
    return text;
}

void ShowGroup(Engine::CanvasGroup* group, bool shown) {
    if (group) CanvasGroupExtends::SetActive(group, shown);
}

BackLogic::Action UserCenterBackHandler(UserCenterPresenter* presenter) {
    return BackLogic::Action::Bind<&UserCenterPresenter::OnBackBtnDown>(presenter);
}

}  // namespace

void UserCenterPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    if (auto* become = m_View->BecomeButton())
        become->SetTapEvent([this] {
            // The sign-up button lies inside the text group, so hiding this group takes the button
            // away with it.
            ShowGroup(m_View->TextCanvas(), false);
            ShowGroup(m_View->InputCanvas(), true);
        });
    if (auto* define = m_View->DefineButton())
        define->SetTapEvent([this] {
            ShowGroup(m_View->InputCanvas(), false);
            ShowGroup(m_View->WelcomeCanvas(), true);
        });
    if (auto* quit = m_View->QuitButton()) quit->SetTapEvent([this] { OnBackBtnDown(); });
}

void UserCenterPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    m_Listeners.Register(VadevFramework::AndroidEventID::HomeBtnDown,
                         VadevFramework::OnEvent::Bind<&UserCenterPresenter::OnHomeBtnDown>(this));
    BackLogic::Instance().Push(UserCenterBackHandler(this));
    // A former visit may have ended at the input step or the final welcome, so all four groups are
    // hidden before the routine shows the first.
    for (Engine::CanvasGroup* group :
         {m_View->TextCanvas(), m_View->ButtonCanvas(), m_View->InputCanvas(), m_View->WelcomeCanvas()})
        ShowGroup(group, false);
    // Without the stop, a routine still running from an earlier show would write to the same text
    // as the new one.
    if (showTextTask) showTextTask->Stop();
    showTextTask = VadevFramework::Task::CreateTask(ShowText());
}

void UserCenterPresenter::OnHideCompleted() {
    PresenterBase::OnHideCompleted();
    VadevFramework::UIManager::Instance().Quit(static_cast<int>(ViewId::UserCenterView),
                                               VadevFramework::QuitOptions::LeaveStack);
    m_Listeners.UnRegister(VadevFramework::AndroidEventID::HomeBtnDown,
                           VadevFramework::OnEvent::Bind<&UserCenterPresenter::OnHomeBtnDown>(this));
    // The handler stays pushed until hiding is complete, unlike on the contact page, which pops it
    // at hide start.
    BackLogic::Instance().Pop(UserCenterBackHandler(this));
    if (showTextTask) showTextTask->Stop();
    // With the task gone, Running() reports false.
    showTextTask.reset();
}

void UserCenterPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

void UserCenterPresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) {}

Engine::Routine UserCenterPresenter::ShowText() {
    ShowGroup(m_View->TextCanvas(), true);
    // This pointer is kept across all the waits, so the text must outlive the routine.
    Engine::Text* text = m_View->ContentText();
    if (text) {
        // Set at every run, because the invitation at the end of the last one left the text
        // upper-left at size 24.
        text->SetAlignment(Engine::TextAnchor::MiddleCenter);
        text->SetFontSize(32);
    }
    // Only an index crosses the waits: the frame holds no type of this file's own.
    for (size_t i = 0; i < std::size(kUserCenterSteps); ++i) {
        if (text) text->SetText(UserCenterLines(kUserCenterSteps[i].lines));
        // The waits run even when there is no text part, so the button's timing stays the same.
        co_yield Engine::WaitForSeconds{kUserCenterSteps[i].seconds};
    }
    if (text) {
        text->SetText("");
        text->SetAlignment(Engine::TextAnchor::UpperLeft);
        text->SetFontSize(24);
        text->SetText(UserCenterLines(kUserCenterInvitation));
    }
    // Reached after 3 + 3 + 5 + 3 + 3 + 3 = 20 seconds, so the button comes up together with the
    // invitation.
    ShowGroup(m_View->ButtonCanvas(), true);
}

}  // namespace Nimbo
