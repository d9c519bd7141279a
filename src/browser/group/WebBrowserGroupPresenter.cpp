/*
 * Keeps the window frames and the list's windows in step. Showing the screen hooks up the events
 * and then adds a first frame, and the add event goes through the same CreateViewGroup. Closing
 * drops a frame from m_ViewsGroup, while hiding or the home key runs Quit, which takes down
 * sub-views, then frames, then the list. The handlers share m_ViewsGroup and the list model, so a
 * change to one has to keep the other matching.
 */
#include "browser/group/WebBrowserGroupPresenter.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "browser/frames/SubWebGroupView.h"
#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/navigation/BackLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;
using VadevFramework::ViewEventID;

// A missing, empty or all-space address counts as blank, since all_of is true for no characters.
// The unsigned char parameter keeps bytes above 127 from reaching isspace as negative values,
// which is undefined.
bool GroupIsBlank(const std::optional<std::string>& url) {
    return !url || std::all_of(url->begin(), url->end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

void WebBrowserGroupPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(listModel);
    PresenterBase::DeclareAutoBuild(fields);
}

void WebBrowserGroupPresenter::OnShowStart() {
    m_Listeners.Register(AndroidEventID::HomeBtnDown, OnEvent::Bind<&WebBrowserGroupPresenter::OnHomeBtnDown>(this));
    m_Listeners.Register(ViewEventID::AddSubWebGroup, OnEvent::Bind<&WebBrowserGroupPresenter::OnAddSubWebGroup>(this));
    m_Listeners.Register(ViewEventID::CloseSubWebGroup,
                         OnEvent::Bind<&WebBrowserGroupPresenter::OnCloseSubWebGroup>(this));
    m_Listeners.Register(AndroidEventID::Change3Dof, OnEvent::Bind<&WebBrowserGroupPresenter::OnChange3Dof>(this));
    BackLogic::Instance().Push(BackLogic::Action::Bind<&WebBrowserGroupPresenter::BackEvent>(this));
}

void WebBrowserGroupPresenter::OnShowCompleted() { CreateViewGroup(); }

void WebBrowserGroupPresenter::OnHideStart() {
    BackLogic::Instance().Pop(BackLogic::Action::Bind<&WebBrowserGroupPresenter::BackEvent>(this));
    // Off before Quit, so a CloseSubWebGroup event sent during the teardown cannot reach
    // OnCloseSubWebGroup and pop a view.
    m_Listeners.UnRegisterAll();
    Quit();
}

void WebBrowserGroupPresenter::OnHomeBtnDown(int, const Engine::ObjectArray&) { Quit(); }

void WebBrowserGroupPresenter::OnAddSubWebGroup(int, const Engine::ObjectArray&) { CreateViewGroup(); }

void WebBrowserGroupPresenter::CreateViewGroup() {
    if (static_cast<int>(m_ViewsGroup.size()) >= kMaxFrames) {
        Toast::ShowIconToast(ToastType::warning, VadevFramework::TDLanguageTable::Get(NUMBER_RESTRICION),
                             kToastSeconds);
        return;
    }
    auto frame = std::dynamic_pointer_cast<ISubWebGroupView>(
        VadevFramework::Container::Resolve<VadevFramework::ViewGroup>(static_cast<int>(ViewId::SubWebGroupView)));
    if (!frame || !listModel) {
        Engine::Debug::LogError("WebBrowserGroupPresenter.CreateViewGroup: no window frame; nothing added");
        return;
    }
    m_ViewsGroup.push_back(frame);
    IWebBrowserListModel::ModelList& models = listModel->WebModelList();
    // The new frame is already counted here. A window made before the screen was entered gives 1
    // window for 1 frame and is used as it is; the add button then gives 1 window for 2 frames, so
    // a blank one is made.
    if (models.size() < m_ViewsGroup.size()) listModel->CreateNewWebModel(std::nullopt);
    if (!models.empty()) listModel->SelectAsFirst(models.back());
    frame->Create({});
    frame->Show({});
}

void WebBrowserGroupPresenter::RemoveViewGroup(const std::shared_ptr<ISubWebGroupView>& frame) {
    std::erase(m_ViewsGroup, frame);
}

void WebBrowserGroupPresenter::OnCloseSubWebGroup(int, const Engine::ObjectArray& param) {
    if (!param.empty()) {
        const std::string id = param[0].ToString();
        std::erase_if(m_ViewsGroup, [&id](const std::shared_ptr<ISubWebGroupView>& frame) {
            auto* typed = dynamic_cast<SubWebGroupView*>(frame.get());
            return typed && typed->ID() == id;
        });
    }
    // Runs even when no ID came or none matched: closing one of two frames keeps the screen,
    // closing the last one leaves it.
    if (m_ViewsGroup.empty()) VadevFramework::UIManager::Instance().Pop();
}

void WebBrowserGroupPresenter::OnChange3Dof(int, const Engine::ObjectArray&) {
    const bool enabled = VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable();
    // A frame that leaves 3DoF mode may close, which takes it out of m_ViewsGroup.
    const std::vector<std::shared_ptr<ISubWebGroupView>> frames = m_ViewsGroup;
    // Newest frame first; the copy's shared pointers keep each frame alive through the loop, even
    // if m_ViewsGroup has dropped it.
    for (auto frame = frames.rbegin(); frame != frames.rend(); ++frame) (*frame)->ChangeViewThreeDofState(enabled);
}

void WebBrowserGroupPresenter::BackEvent() {
    if (!listModel) return;
    const IWebBrowserListModel::ModelList& models = listModel->WebModelList();
    // With no window, or a single blank one, the back key leaves; one window with an address, or
    // two blank ones, stays.
    if (models.empty() || (models.size() == 1 && GroupIsBlank(models.front()->CurrentUrl())))
        VadevFramework::UIManager::Instance().Pop();
}

void WebBrowserGroupPresenter::Quit() {
    // Copied, like the sub-views below, because removing a sub-view or hiding a frame may change
    // the list being walked.
    const std::vector<std::shared_ptr<ISubWebGroupView>> frames = m_ViewsGroup;
    for (const auto& frame : frames) {
        const std::vector<std::shared_ptr<VadevFramework::IView>> subViews = frame->SubViews();
        for (const auto& view : subViews) frame->RemoveAndHideSubView(view, {});
    }
    for (const auto& frame : frames) {
        frame->Hide({});
        frame->Destroy();
    }
    if (listModel) listModel->WebModelList().clear();
    m_ViewsGroup.clear();
}

}  // namespace Nimbo
