/*
 * Builds the store home page from a network answer at each showing and withdraws its input and
 * voice commands at hiding. OnShowStart numbers the showing, then starts the update checks and the
 * content query; OnMediaDisplay takes the first good answer for that showing, builds the cards,
 * sizes the page and registers the voice commands. Answers and commands can arrive late, so
 * callbacks that use the presenter first test a watch on m_Life. The model keeps the accepted
 * answer, from which hiding works out what to unregister, and the pending updates behind the
 * title's badge.
 */
#include "store/pages/StorePresenter.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/AndroidEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/apps/InstallAppController.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/registry/ViewId.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "shell/util/LanguageEnum.h"
#include "store/pages/CardTempItemRender.h"
#include "store/pages/StoreTitleRender.h"
#include "ui/manager/UIManager.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::NetworkModule::MediaDisplayData;
using VadevFramework::SDKAdapter::DataAnalysisDefine;

std::shared_ptr<IOfflineVoiceCommandLogic> StoreVoice() {
    return VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
}

void StoreUsage(const std::string& eventId, const std::string& label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(eventId, label, {});
}

}  // namespace

void StorePresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

void StorePresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    // Registered from creation to OnDestroy rather than per showing, so an install that finishes
    // while the page is hidden still clears its pending update.
    m_Listeners.Register(AndroidEventID::InstallAPK, OnEvent::Bind<&StorePresenter::OnInstallAPK>(this));
    IsInitRecommendList = false;
}

void StorePresenter::OnDestroy() {
    m_Listeners.UnRegisterAll();
    // Covers a page destroyed while still showing; after a normal hiding this does nothing.
    m_Input.End();
    PresenterBase::OnDestroy();
}

// The app info service and the content query use different codes for the same choice: "us" here
// goes with "en" in QueryLanguage, "cn" with "zh". Any nonzero language value counts as English.
std::string StorePresenter::AppInfoLanguage() { return LanguageEnum::Value() != 0 ? "us" : "cn"; }

std::string StorePresenter::QueryLanguage() { return LanguageEnum::Value() != 0 ? "en" : "zh"; }

void StorePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    StoreUsage(DataAnalysisDefine::NIMBO_COMMON, DataAnalysisDefine::ARSTORE);
    // Each showing gets a fresh number, and 0 means hidden. If showing 1 is hidden and the page
    // comes back as 2, an answer still tagged 1 is dropped.
    m_Showing = ++m_Showings;
    // Must be cleared before InitRecommendList, which makes the title and checks for updates only
    // while it is false.
    IsInitRecommendList = false;
    InitRecommendList();
    m_Input.Begin();
    if (auto voice = StoreVoice()) {
        // Both commands share the opening word and differ in the second phrase; OnHideStart has to
        // pass the same pairs to remove them.
        const std::string open = TDLanguageTable::Get(kOpenKey);
        voice->RegisterVoice(
            open,
            [this, life = m_Life.Watch()] {
                if (!life.expired()) OpenLaboratory();
            },
            TDLanguageTable::Get("Rar Uvo"), false);
        voice->RegisterVoice(
            open,
            [this, life = m_Life.Watch()] {
                if (!life.expired()) MyAppOnClick();
            },
            TDLanguageTable::Get("My Apps"), false);
    }
}

void StorePresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Showing = 0;
    // Swiping stays off until OnMediaDisplay turns it on again, whether the next answer is good or
    // not.
    if (m_View->SwipeList()) m_View->SwipeList()->Disable();
    UnRegisterVoice();
    m_Input.End();
    if (auto voice = StoreVoice()) {
        const std::string open = TDLanguageTable::Get(kOpenKey);
        voice->UnRegisterVoice(open, TDLanguageTable::Get("Rar Uvo"));
        voice->UnRegisterVoice(open, TDLanguageTable::Get("My Apps"));
    }
}

void StorePresenter::InitRecommendList() {
    m_View->ClearCardList();
    if (!IsInitRecommendList) {
        m_Title = Engine::Ref<StoreTitleRender>(m_View->CreateStoreTitle());
        // A pooled title card shows its last badge; the update list is the truth.
        if (m_Title) m_Title->SetIcon(m_Model && !m_Model->NeedUpdateAppData().empty());
        CheckUpdates();
    }
    VadevFramework::NetworkModule::QueryMediaDisplayTask::Param param{{"nimbo", QueryLanguage()}, "application"};
    // The showing's number is captured by value, so the answer carries the number it was asked
    // under, whatever m_Showing is by then.
    VadevFramework::NetworkModule::QueryMediaDisplayTask().Query(
        param, [this, life = m_Life.Watch(), showing = m_Showing](bool success, std::shared_ptr<Result> result) {
            if (!life.expired()) OnMediaDisplay(showing, success, std::move(result));
        });
}

// Asks once per installed app. The callback holds the app's shared pointer, so its version can
// still be compared if the list changes before the answer comes.
void StorePresenter::CheckUpdates() {
    const AppList* apps = InstallAppController::Instance().TMXAppList();
    if (!apps) return;
    const std::string language = AppInfoLanguage();
    for (const std::shared_ptr<AppModel>& app : *apps) {
        if (!app) continue;
        AppDownloadLogic::GetAppInfoDataByPath(
            app->packageName, language,
            [this, life = m_Life.Watch(), app](bool success, std::shared_ptr<AppInfoData> record, long) {
                if (!life.expired()) OnUpdateAnswer(app, success, record);
            });
    }
}

// Only the first package of the record is compared. An installed version 12 against 12 changes
// nothing; against 13 it lights the badge and stores the record under the package name. No showing
// number is checked, so an answer that comes after hiding still reaches the model.
void StorePresenter::OnUpdateAnswer(const std::shared_ptr<AppModel>& app, bool success,
                                    const std::shared_ptr<AppInfoData>& record) {
    if (!success || !record || !record->data || record->data->appPackageList.empty()) return;
    if (app->versionCode >= record->data->appPackageList.front().appPackageVersionCode) return;
    if (m_Title) m_Title->SetIcon(true);
    if (m_Model) m_Model->NeedUpdateAppData()[app->packageName] = *record->data;
}

// The first parameter is the package name and the second tells whether the install succeeded; a
// failed install keeps its pending update.
void StorePresenter::OnInstallAPK(int, const Engine::ObjectArray& param) {
    if (param.size() < 2) return;
    const auto installed = VadevFramework::EventFlag(param, "StorePresenter.OnInstallAPK", 1);
    if (!installed || !*installed || !m_Model) return;
    m_Model->NeedUpdateAppData().erase(param[0].ToString());
    // The badge goes out only with the last pending update: with two waiting, installing one
    // leaves it lit.
    if (m_Model->NeedUpdateAppData().empty() && m_Title) m_Title->SetIcon(false);
}

void StorePresenter::OnMediaDisplay(unsigned showing, bool success, std::shared_ptr<Result> result) {
    // The test for 0 is needed besides the comparison: a query tagged 0 would otherwise match
    // while the page is hidden.
    if (showing == 0 || showing != m_Showing) {
        Engine::Debug::Log("StorePresenter: an answer for a showing that has ended is dropped");
        return;
    }
    // Keeps a second answer from adding the same cards again. A failed answer does not set the
    // flag, so a good one after it can still build the page.
    if (IsInitRecommendList) {
        Engine::Debug::Log("StorePresenter: a further answer for a built page is dropped");
        return;
    }
    if (!success || !result || !result->Object || result->Object->empty()) {
        Toast::Show(TDLanguageTable::Get("StoreError"), kStoreErrorSeconds);
        // The page can still be swiped after a failure.
        if (m_View->SwipeList()) m_View->SwipeList()->Enable();
        return;
    }
    // Stored before the voice commands are registered, because UnRegisterVoice rebuilds their keys
    // and titles from this answer.
    if (m_Model) m_Model->SetRecommendList(result);
    BuildCards(result);
    // Needs the cards in place, as the height is worked out from them.
    m_View->CalculateHight();
    RegisterPageVoice(*result);
    IsInitRecommendList = true;
    if (m_View->SwipeList()) m_View->SwipeList()->Enable();
}

void StorePresenter::BuildCards(const std::shared_ptr<Result>& result) {
    for (const MediaDisplayData& group : *result->Object) {
        // The aliasing constructor points at the group while sharing ownership of the whole
        // answer, so a card can keep its group without a copy and without it dangling.
        std::shared_ptr<const MediaDisplayData> kept(result, &group);
        // The group's type picks the card, and the order of the groups sets the order of creation;
        // a type not listed here creates no card.
        if (group.type == "B-2")
            m_View->CreateCardG(kept);
        else if (group.type == "B-3")
            m_View->CreateCardH(kept);
        else if (group.type == "B-6")
            m_View->CreateCardL(kept);
        else if (group.type == "B-5")
            m_View->CreateCardLaboratory(kept);
        else if (group.type == "B-7")
            m_View->CreateCardTopic(kept);
    }
}

void StorePresenter::RegisterPageVoice(const Result& result) {
    auto voice = StoreVoice();
    if (!voice) return;
    voice->RegisterVoice(
        kPageUpKey,
        [this, life = m_Life.Watch()] {
            if (!life.expired()) PageUp();
        },
        "", false);
    voice->RegisterVoice(
        kPageDownKey,
        [this, life = m_Life.Watch()] {
            if (!life.expired()) PageDown();
        },
        "", false);
    // The three lists run in parallel, so entry i of each belongs to the same card. Groups of 2
    // and 3 cards give 5 entries, all with the same key and told apart by title.
    std::vector<std::string> keys;
    std::vector<IOfflineVoiceCommandLogic::Callback> actions;
    std::vector<std::string> titles;
    for (const MediaDisplayData& group : *result.Object)
        for (const Card& card : group.cardContents) {
            keys.emplace_back(kOpenKey);
            // Holds its own app id and does not use the presenter, so it needs no watch on m_Life.
            actions.emplace_back([appId = card.resourceUrl] { CardTempItemRender::OpenDetails(appId); });
            titles.push_back(card.title);
        }
    voice->RegisterInstructList(keys, actions, titles);
}

// The page keys are removed even when no answer was ever stored; the card commands need the answer
// to know their titles.
void StorePresenter::UnRegisterVoice() {
    auto voice = StoreVoice();
    if (!voice) return;
    voice->UnRegisterVoice(kPageUpKey, "");
    voice->UnRegisterVoice(kPageDownKey, "");
    auto answer = m_Model ? m_Model->RecommendList() : nullptr;
    if (!answer || !answer->Object) return;
    std::vector<std::string> keys;
    std::vector<std::string> titles;
    // Walks the groups and cards in the same order as RegisterPageVoice, so the pairs of key and
    // title come out the same.
    for (const MediaDisplayData& group : *answer->Object)
        for (const Card& card : group.cardContents) {
            keys.emplace_back(kOpenKey);
            titles.push_back(card.title);
        }
    voice->UnRegisterInstructList(keys, titles);
}

void StorePresenter::MyAppOnClick() {
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::MyAppLibraryView), VadevFramework::EnterOptions::PushStack);
    StoreUsage(DataAnalysisDefine::NIMBO_ARSTORE, DataAnalysisDefine::ARSTORE_MYAPPLIBRARY);
}

// Sends the same event and enters the same view as StoreLaboratoryCommand::Execute, but leaves the
// model's resource id as it is.
void StorePresenter::OpenLaboratory() {
    StoreUsage(DataAnalysisDefine::NIMBO_ARSTORE, DataAnalysisDefine::ARSTORE_LABORATORY);
    auto& views = VadevFramework::UIManager::Instance();
    views.QuitAll(VadevFramework::QuitOptions::None);
    views.Enter(static_cast<int>(ViewId::StoreLaboratoryView), VadevFramework::EnterOptions::PushStack);
}

void StorePresenter::PageUp() {
    // A negative step goes back towards the top, a positive one further down.
    if (m_View->SwipeList()) m_View->SwipeList()->IncrementDOAnchorPosY(-kPageStep);
}

void StorePresenter::PageDown() {
    // The arrow goes at the first step down, without measuring how much is left below.
    m_View->ShowBottomArrow(false);
    if (m_View->SwipeList()) m_View->SwipeList()->IncrementDOAnchorPosY(kPageStep);
}

void StorePresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

}  // namespace Nimbo
