#pragma once

#include <memory>
#include <string>

#include "browser/web/IWebBrowserListModel.h"
#include "browser/web/IWebBrowserView.h"
#include "engine/base/Value.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The web view's presenter: binds the view to one window model, turns the
// model's page reports into browser events carrying the window id, scrolls
// the page while the pointer rests at the canvas's upper or lower edge,
// and sets the viewing mode ("_Type": 1 flat, 2 side by side, 3 one above
// the other). Only while its window is the current one (the last
// ChangeCurWebModel named it) does it answer the requests that name no
// window: open the page, close request, viewing mode, edge detection, and
// the back key. Switching edge detection off ends a running scroll.
// Hiding closes the page, blacks out its own picture and removes a Cinema
// window from the list. Main thread only.
class WebBrowserPresenter : public VadevFramework::PresenterBase<IWebBrowserView>, public IWebBrowserPresenter {
public:
    static constexpr const char* kType = "_Type";
    static constexpr const char* kBlackBG = "BlackBG";

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    Engine::RawImage* Raw() const override;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

    void ChangeCurWebModel(int key, const Engine::ObjectArray& param);
    void OnOpenWeb(int key, const Engine::ObjectArray& param);
    void OnCloseWeb(int key, const Engine::ObjectArray& param);
    void ChangeBrowserMode(int key, const Engine::ObjectArray& param);
    void ChangeBrowserMode(int mode);
    void OpenEdgeDetection(int key, const Engine::ObjectArray& param);
    void On3DofChange(int key, const Engine::ObjectArray& param);
    void OnReachCeiling(int key, const Engine::ObjectArray& param);
    void OnReachFloor(int key, const Engine::ObjectArray& param);
    void OnLeaveCeiling(int key, const Engine::ObjectArray& param);

    void RegisterReach();
    void SetAction();
    void RemoveAction();
    void CloseWindow();
    void Clear();
    void Default();

    const std::shared_ptr<IWebBrowserModel>& Model() const { return m_Model; }
    bool IsEdge() const { return isEdge; }
    bool IsScroll() const { return isScroll; }

private:
    void RegisterCurrent();
    void UnRegisterCurrent();
    void UnRegisterReach();
    // The picture element of this presenter's own view.
    Engine::RawImage* OwnRaw() const;
    // Runs a call into the page, logging its failure under `where`.
    static void Guarded(const char* where, const std::function<void()>& call);

    std::shared_ptr<IWebBrowserListModel> m_ListModel;
    std::shared_ptr<IWebBrowserModel> m_Model;
    bool isEdge = true;
    bool isScroll = false;
};

}  // namespace Nimbo
