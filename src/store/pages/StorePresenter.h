#pragma once

#include <memory>
#include <string>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "engine/core/Object.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "store/pages/IStoreModel.h"
#include "store/pages/IStoreView.h"
#include "store/pages/StorePageInput.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

class StoreTitleRender;

// The store home's presenter. Each showing clears the list, makes the title
// card, asks the store which installed XR apps have a newer version (those
// answers set the My Apps badge and the model's update list whenever they
// come) and asks the media display (skill "application") for the groups.
// The first non-empty successful answer of a showing builds one card per
// store group and registers the page's words; a failed or empty answer
// shows the "StoreError" toast. Only one answer builds a showing: a later
// one, or one for a showing that has ended, is dropped with a log line and
// no toast, since nothing failed.
//
// While shown: the back key pops the page, reaching the floor and swipes
// hide the bottom arrow, the swipe listens to one finger in space-ray
// mode, else to two, and "OpenVoice" with "Rar Uvo" or "My Apps" opens
// those pages. The install event, from creation to destruction, takes a
// package off the update list and the badge off once the list is empty.
// Main thread only.
class StorePresenter : public VadevFramework::PresenterBase<IStoreView>, public IStorePresenter {
public:
    using Result = IStoreModel::Result;
    using Card = VadevFramework::NetworkModule::MediaDisplayData::CardContents;
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;

    static constexpr const char* kPageUpKey = "PageUpVoice";
    static constexpr const char* kPageDownKey = "PageDownVoice";
    static constexpr const char* kOpenKey = "OpenVoice";
    static constexpr float kPageStep = 1080;
    static constexpr float kStoreErrorSeconds = 3;

    // The list of the current showing has been built by an answer.
    bool IsInitRecommendList = false;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    void MyAppOnClick() override;
    void OpenLaboratory();
    // The answer to the media-display query of showing `showing`.
    void OnMediaDisplay(unsigned showing, bool success, std::shared_ptr<Result> result);
    // The store's record of the installed XR app `app` (the update check).
    void OnUpdateAnswer(const std::shared_ptr<AppModel>& app, bool success, const std::shared_ptr<AppInfoData>& record);
    void OnInstallAPK(int key, const Engine::ObjectArray& param);
    // The number of the current showing; none (0) while hidden.
    unsigned Showing() const { return m_Showing; }
    StoreTitleRender* Title() const { return m_Title.Get(); }
    // "us" when "LanguageEnum" reads as a non-zero integer, else "cn".
    static std::string AppInfoLanguage();
    // "en" when "LanguageEnum" reads as a non-zero integer, else "zh".
    static std::string QueryLanguage();

    void PageUp();
    void PageDown();
    void OnBackBtnDown();

private:
    void InitRecommendList();
    void CheckUpdates();
    void BuildCards(const std::shared_ptr<Result>& result);
    void RegisterPageVoice(const Result& result);
    void UnRegisterVoice();

    std::shared_ptr<IStoreModel> m_Model;
    Engine::Ref<StoreTitleRender> m_Title;
    unsigned m_Showing = 0;
    unsigned m_Showings = 0;
    // The back key, the floor, the swipe and the space mode while shown.
    StorePageInput m_Input{[this] { OnBackBtnDown(); },
                           [this] {
                               if (m_View) m_View->ShowBottomArrow(false);
                           },
                           [this] { return m_View ? m_View->SwipeList() : nullptr; }};
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
