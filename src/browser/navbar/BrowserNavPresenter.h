#pragma once

#include <memory>
#include <string>

#include "browser/navbar/IBrowserNavView.h"
#include "browser/web/IWebBrowserListModel.h"
#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "framework/tasks/Task.h"
#include "shell/services/IBrowserFavModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The navigation bar's presenter. It belongs to the window that was last in
// the window list when it was created and ignores every report of another
// window (an id that is not its own, or no id). While shown it follows the
// page's address, history and full-screen reports, slides the bar away 2 s
// of real time after the ray left it and back once the pointer has rested
// at the canvas's top edge for more than 0.2 s (outside 3DoF mode only), and
// keeps one voice word per favourite ("OpenVoice" with the favourite's
// name). Only while its window is the current one does it take the page
// opening (which starts the countdown) and the favourites added and
// deleted. A typed address goes to the window as it stands; the window's
// load refuses what is no web address. Every show starts blank: no page,
// 2D, history off, close button hidden. Main thread only.
class BrowserNavPresenter : public VadevFramework::PresenterBase<IBrowserNavView>, public IBrowserNavPresenter {
public:
    static constexpr float kHideSeconds = 2.0f;
    static constexpr float kCeilingSeconds = 0.2f;
    static constexpr const char* kOpenVoice = "OpenVoice";

    ~BrowserNavPresenter() override;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnForwardBtnClick() override;
    void OnBackBtnClick() override;
    void OnFavBtnClick() override;
    void OnRefreshBtnClick() override;
    void OnCloseClick() override;
    void OnVRBtnClick() override;
    void On2DBtnClick() override;
    void On3DLRBtnClick() override;
    void On3DUDBtnClick() override;
    void OnDefiniteClick() override;
    void EndEditorUrl(const std::string& msg) override;

    void ChangeCurWebModel(int key, const Engine::ObjectArray& param);
    void OnUrlChange(int key, const Engine::ObjectArray& param);
    void OnReceivedIcon(int key, const Engine::ObjectArray& param);
    void OnCanGoBack(int key, const Engine::ObjectArray& param);
    void OnCanGoForward(int key, const Engine::ObjectArray& param);
    void OnBrowserFullscreen(int key, const Engine::ObjectArray& param);
    void OnReachCeiling(int key, const Engine::ObjectArray& param);
    void OnLeaveCeiling(int key, const Engine::ObjectArray& param);
    void HideTopBar(int key, const Engine::ObjectArray& param);
    void OnAddFav(int key, const Engine::ObjectArray& param);
    void OnDelectFav(int key, const Engine::ObjectArray& param);
    void OnChange3Dof(int key, const Engine::ObjectArray& param);
    void CloseWeb(int key, const Engine::ObjectArray& param);

    void EnterHoverAreaEvent();
    void ExitHoverAreaEvent();
    void VoiceOpenWeb(const std::shared_ptr<BrowserFavData>& record);

    const std::shared_ptr<IWebBrowserModel>& Model() const { return m_Model; }
    int Mode() const { return mode; }
    bool IsShow() const { return m_IsShow; }
    bool Counting() const { return m_MoveTask != nullptr; }

private:
    // Whether an event's first parameter names this bar's window.
    bool IsMine(const Engine::ObjectArray& param) const;
    void RegisterCeiling();
    void UnRegisterCeiling();
    void RegisterCurrent();
    void UnRegisterCurrent();
    void StartCountdown();
    void StopCountdown();
    void SelectMode(int newMode);
    void RegisterFavVoices();
    void UnRegisterFavVoices();
    void SendWithId(int id);

    std::shared_ptr<IWebBrowserListModel> listModel;
    std::shared_ptr<IBrowserFavModel> m_FavModel;
    std::shared_ptr<IWebBrowserModel> m_Model;
    bool m_CanGoBack = false;
    bool m_CanGoForward = false;
    bool m_IsFullScreen = false;
    int mode = 1;
    std::shared_ptr<VadevFramework::Task> m_MoveTask;
    bool m_IsShow = true;
    float m_CeilingTime = 0;
    // The voice words' actions and the countdown fall silent once the presenter is gone.
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
