#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "home/desktop/IDeskTopView.h"
#include "shell/apps/AppModel.h"
#include "shell/apps/IBuiltInAppModel.h"
#include "shell/services/IAvatarModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The desktop's presenter: answers the dock's buttons, keeps the two
// recent tiles and their save slots (JustAppLogic: slot 1 the left tile,
// slot 2 the right and newer one), registers the spoken "open" words of the
// voice-list apps and the installed XR apps while the desktop shows, and
// follows install results, the quick-settings panel and the avatar editor.
//
// Listeners: OpenApp, OnShortcut, InstallAPK and ResetRecord from creation
// to destruction; InitJustApp while shown; GetAppListSuccess from a show
// that found no XR list until the list arrives. Short events are ignored.
//
// The restore of the recent tiles (InitJustApp, sent after every installed-
// app list) puts the saved apps back only while the dock shows no tile, so
// a later list leaves the tiles and their order alone.
//
// A built-in entry whose package names no command is logged and opens
// nothing. Main thread only.
class DeskTopPresenter : public VadevFramework::PresenterBase<IDeskTopView>, public IDeskTopPresenter {
public:
    static constexpr const char* m_OpenKey = "OpenVoice";

    static constexpr const char* kPhoneAppKey = "Phone App";
    static constexpr float kUserLockSeconds = 3;
    // The names of the apps that have dock buttons of their own, and get no tile.
    static const std::vector<std::string>& DockAppNames();

    // Only for the voice words and the user-lock timer; bus listeners go with m_Listeners.
    ~DeskTopPresenter() override;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void OnAppListBtnClick() override;
    void OnWebBrowserBtnClick() override;
    void OnRecommendBtnClick() override;
    void OnMirrorBtnClick() override;
    void OnAppStoreBtnClick() override;
    void OnSettingBtnClick() override;
    void OnUserBtnClick() override;
    void OnChannelBtnClick() override;

    void OnJustApp(int key, const Engine::ObjectArray& param);
    void OnShortcut(int key, const Engine::ObjectArray& param);
    void InstallComplete(int key, const Engine::ObjectArray& param);
    void OnResetRecord(int key, const Engine::ObjectArray& param);
    void InitJustApp(int key, const Engine::ObjectArray& param);
    void OnGetAppListSuccess(int key, const Engine::ObjectArray& param);

    void SetJustUseApp(const std::shared_ptr<AppModel>& appModel);
    void OpenInsideARApp(const std::shared_ptr<AppModel>& appModel);
    void OpenOtherApp(const std::shared_ptr<AppModel>& appModel);

    bool IsShortcut() const { return isShortcut; }
    bool IsInstallChannel() const { return isInstallChannel; }

protected:
    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;

private:
    void RegisterVoice();
    void UnRegisterVoice();
    void CheckAppEffective(const std::shared_ptr<AppModel>& appModel);
    void ReleaseWordsAndTimer();

    std::shared_ptr<IBuiltInAppModel> m_Model;
    std::shared_ptr<IAvatarModel> AvatarModel;
    bool isInstallChannel = false;
    std::shared_ptr<AppModel> appModel_1;
    std::optional<std::string> oldAppPackageName;
    bool isShortcut = false;

    int m_UserLockTimerId = -1;
    bool m_VoiceRegistered = false;      // the open words are registered (between a show and its hide)
    std::vector<std::string> m_XRWords;  // the XR apps' names registered as open words
};

}  // namespace Nimbo
