#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/core/Object.h"
#include "engine/routines/Routine.h"
#include "engine/tween/Tween.h"
#include "framework/tasks/Task.h"
#include "shell/apps/IBuiltInAppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/services/IBrowserFavModel.h"
#include "store/library/IBuiltInAppView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

class StoreAppTMXNode;

// The app library's presenter: fills the grid when the view is created
// (built-in apps at once, then the installed XR apps and the home web
// favourites one tile per frame), adds a tile for every pending store
// download when the grid shows, keeps the tiles in step with the events of
// downloads, installs and favourites (also while hidden), and turns the
// pages: sideways swipes on the touch pad (one finger with the space ray,
// else two), the page dots and the words "PageUpVoice" / "PageDownVoice"
// while shown. A turn past either end overshoots by up to extremitySpace and
// springs back. A grid without tiles counts as one page, so that its page
// bounds never cross and it never turns to page -1.
//
// Listeners: AddHomeFav, DeleteHomeFav, DeleteHomeApp, AddDownloadApp,
// InstallAPK, GetAppListSuccess (once) and AddAppInfo from creation to
// destruction; OnBuiltInAppTouchOpen / Close and OnSpaceMode while shown.
// The back key goes home while the swipes are hooked (isPop). Main thread
// only.
class BuiltInAppPresenter : public VadevFramework::PresenterBase<IBuiltInAppView>, public IBuiltInAppPresenter {
public:
    static constexpr float extremitySpace = 100;
    static constexpr const char* kMoveTweenId = "BuiltInAppList";
    static constexpr const char* kPageUpVoice = "PageUpVoice";
    static constexpr const char* kPageDownVoice = "PageDownVoice";

    ~BuiltInAppPresenter() override;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void ShowHome() override;
    void TurnPage(int page) override;
    void PageUp();
    void PageDown();
    void OnBackBtnClick();

    void OnTouchStart();
    void OnSwipe();
    void OnTouchUp();

    void OnAddHomeFav(int key, const Engine::ObjectArray& param);
    void OnDeleteHomeFav(int key, const Engine::ObjectArray& param);
    void OnDeleteHomeApp(int key, const Engine::ObjectArray& param);
    void OnAddDownloadApp(int key, const Engine::ObjectArray& param);
    void OnInstallAPK(int key, const Engine::ObjectArray& param);
    void OnGetAppListSuccess(int key, const Engine::ObjectArray& param);
    void OnAddAppInfo(int key, const Engine::ObjectArray& param);
    void OnTouchOpen(int key, const Engine::ObjectArray& param);
    void OnTouchClose(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);

    int GetCurrentPage() const { return CurrentPage; }
    int AppCount() const { return appCount; }
    int Pages() const;
    bool IsPop() const { return isPop; }
    StoreAppTMXNode* StoreAppNode(const std::string& package) const;

private:
    // The last page's content x (1920 - pages × 1920), with at least one page.
    float Low() const;
    int LastPage() const;
    float ContentX() const;
    void MoveContent(float x, float seconds);
    void ShowPage(int page);
    void AddPending(const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record);
    void StartXRFill();
    Engine::Routine FillXRApps();
    Engine::Routine FillWebFavs();
    void HookGestures();
    void UnhookGestures();
    void AttachGestures(bool oneFinger);
    void DetachGestures();

    std::shared_ptr<IBrowserFavModel> m_BrowserFavModel;
    std::shared_ptr<IBuiltInAppModel> m_Model;
    float temp_x = 0;
    int CurrentPage = 0;
    std::shared_ptr<Engine::Tween> moveTweener;
    int appCount = 0;
    std::map<std::string, Engine::Ref<StoreAppTMXNode>> storeAppNode;
    std::shared_ptr<VadevFramework::Task> m_XRFillTask;
    std::shared_ptr<VadevFramework::Task> m_WebFavTask;
    bool isPop = true;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
