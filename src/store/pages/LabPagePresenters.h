#pragma once

#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/QueryMediaDisplayTask.h"
#include "store/pages/IStoreLaboratoryModel.h"
#include "store/pages/IStoreLaboratoryView.h"
#include "store/pages/StorePageInput.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// Rar Uvo: each showing asks the media display (skill "application") and,
// for the "B-5" group of the model's resource id, the store for each of its
// apps; each app answer adds its card (one per package) as it comes. A
// failed or empty reply shows "StoreAppError", a failed app answer
// "GetAppError". One reply builds a showing: a later one, or an answer of
// a showing that ended, is dropped quietly with a log line, since nothing
// failed. Main thread only.
class StoreLaboratoryPresenter : public VadevFramework::PresenterBase<IStoreLaboratoryView>,
                                 public IStoreLaboratoryPresenter {
public:
    using Result = IStoreLaboratoryModel::Result;
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;
    static constexpr float kToastSeconds = 3;

    StoreLaboratoryPresenter();

    // A reply has been handled in the current showing.
    bool IsInitAppList = false;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    unsigned Showing() const { return m_Showing; }
    void OnMediaDisplay(unsigned showing, bool success, std::shared_ptr<Result> result);
    void OnAppInfo(unsigned showing, bool success, const std::shared_ptr<AppInfoData>& record);

private:
    std::shared_ptr<IStoreLaboratoryModel> m_Model;
    StorePageInput m_Input;
    unsigned m_Showing = 0;
    unsigned m_Showings = 0;
    Engine::LifetimeToken m_Life;
};

// My Apps: each showing asks the store for the record of every installed
// XR app; each answer gives the app's card, from the store record or, when
// the store does not know it, from the installed-app record, one card per
// package. Six seconds of scaled time after showing, an empty list is
// filled from the installed-app records; a store answer after that turns
// the app's card into the store's. The back key leaves to the store home
// once after the forced-update dialog opened the page. Main thread only.
class MyAppLibraryPresenter : public VadevFramework::PresenterBase<IMyAppLibraryView>, public IMyAppLibraryPresenter {
public:
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;
    static constexpr float kFallbackSeconds = 6;

    MyAppLibraryPresenter();

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    unsigned Showing() const { return m_Showing; }
    void OnAppInfo(unsigned showing, const std::shared_ptr<AppModel>& app, bool success,
                   const std::shared_ptr<AppInfoData>& record);
    void ShowLocalList();
    void OnBack();

private:
    StorePageInput m_Input;
    int timerId = -1;
    unsigned m_Showing = 0;
    unsigned m_Showings = 0;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
