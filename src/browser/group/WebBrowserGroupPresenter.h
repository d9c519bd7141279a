#pragma once

#include <memory>
#include <vector>

#include "browser/frames/ISubWebGroupView.h"
#include "browser/group/IWebBrowserGroupView.h"
#include "browser/web/IWebBrowserListModel.h"
#include "engine/base/Value.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The browser screen's behaviour: it keeps up to three window frames (view
// 47), one per window of the list, adds one on a frame's add button (a
// fourth is refused with the "number restriction" toast), forgets one when
// it closes and leaves the browser when none is left or when the back key
// finds only a blank window, passes a 3DoF mode change to every frame, and
// tears every frame and window down when it hides or the home key is
// pressed. While shown it listens to the home key, the frames' add and
// close events and the 3DoF change, and its back handler is on the back-key
// stack. Main thread only.
class WebBrowserGroupPresenter : public VadevFramework::PresenterBase<IWebBrowserGroupView>,
                                 public IWebBrowserGroupPresenter {
public:
    static constexpr int kMaxFrames = 3;
    static constexpr float kToastSeconds = 3;
    static constexpr const char* NUMBER_RESTRICION = "number restriction";

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

    void OnShowStart() override;
    void OnShowCompleted() override;
    void OnHideStart() override;

    void OnHomeBtnDown(int key, const Engine::ObjectArray& param);
    void OnAddSubWebGroup(int key, const Engine::ObjectArray& param);
    void OnCloseSubWebGroup(int key, const Engine::ObjectArray& param);
    void OnChange3Dof(int key, const Engine::ObjectArray& param);
    void BackEvent();

    void CreateViewGroup();
    void Quit();

    const std::vector<std::shared_ptr<ISubWebGroupView>>& GroupViews() const { return m_ViewsGroup; }
    void RemoveViewGroup(const std::shared_ptr<ISubWebGroupView>& frame);

private:
    std::shared_ptr<IWebBrowserListModel> listModel;
    std::vector<std::shared_ptr<ISubWebGroupView>> m_ViewsGroup;
};

}  // namespace Nimbo
