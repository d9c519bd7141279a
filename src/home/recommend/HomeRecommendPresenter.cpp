/*
 * Runs each showing of the page from a numbered query to its teardown. OnShowStart numbers the
 * showing and sends the query; OnMediaDisplay checks that number, then stores the answer, draws it
 * and registers its voice words, in that order. OnHideStart clears the number and undoes the
 * subscriptions. The words to remove are worked out again from the answer kept in the model, so
 * registering and unregistering must walk the same groups.
 */
#include "home/recommend/HomeRecommendPresenter.h"

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "shell/cards/CardOpening.h"
#include "shell/navigation/BackLogic.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "shell/toast/Toast.h"
#include "shell/util/LanguageEnum.h"
#include "ui/input/TouchEventController.h"
#include "ui/manager/UIManager.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

using VadevFramework::OnEvent;
using VadevFramework::TDLanguageTable;
using VadevFramework::ViewEventID;
using VadevFramework::NetworkModule::MediaDisplayData;

constexpr float kCinemaErrorSeconds = 3;

// Push and Pop each build their action here, so both name the same method and the same presenter.
BackLogic::Action RecommendBackHandler(HomeRecommendPresenter* presenter) {
    return BackLogic::Action::Bind<&HomeRecommendPresenter::OnBackBtnDown>(presenter);
}

Engine::EventAction<> RecommendSwipe(HomeRecommendPresenter* presenter) {
    return Engine::Delegate<void()>::Bind<&HomeRecommendPresenter::OnSwipe>(presenter);
}

// The groups the page draws; the words of a card stand only while it is drawn.
bool IsRecommendBlock(const MediaDisplayData& group) {
    // Keep these types in step with the branches of BuildBlocks: a type added only here would get
    // voice words for cards that are not drawn, and one added only there would draw cards without
    // words.
    return group.type == "A-1" || group.type == "A-2" || group.type == "A-3" || group.type == "A-4";
}

// Resolved anew at each use; the result can be null, and both callers then skip the voice work.
std::shared_ptr<IOfflineVoiceCommandLogic> RecommendVoice() {
    return VadevFramework::Container::Resolve<IOfflineVoiceCommandLogic>();
}

}  // namespace

bool HomeRecommendPresenter::IsInitRecommendList = false;

// Offers m_Model to the builder to be filled in; the code that uses it still tests it for null.
void HomeRecommendPresenter::DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) {
    fields.Field(m_Model);
    PresenterBase::DeclareAutoBuild(fields);
}

void HomeRecommendPresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    IsInitRecommendList = false;
}

void HomeRecommendPresenter::OnDestroy() {
    m_Listeners.UnRegisterAll();
    // A non-zero number means OnHideStart has not run for this showing, so the shared touch
    // controller still holds listeners bound to this presenter.
    if (m_Showing != 0) UnsubscribeSwipe();
    PresenterBase::OnDestroy();
}

void HomeRecommendPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_COMMON,
        VadevFramework::SDKAdapter::DataAnalysisDefine::CINEMA, {});
    // m_Showings only counts up, while m_Showing falls back to 0 on hiding. Show, hide, show gives
    // 1, 0, 2, so an answer that carries 1 no longer matches. The number must be set before
    // InitRecommendList, which copies it into the query's callback.
    m_Showing = ++m_Showings;
    // Must be cleared before InitRecommendList: a flag left true would skip the title and make
    // OnMediaDisplay refuse the answer.
    IsInitRecommendList = false;
    InitRecommendList();
    if (m_View->SwipeList()) m_View->SwipeList()->Enable();
    BackLogic::Instance().Push(RecommendBackHandler(this));
    m_Listeners.Register(ViewEventID::OnReachFloor, OnEvent::Bind<&HomeRecommendPresenter::OnReachFloor>(this));
    m_Listeners.Register(ViewEventID::OnSpaceMode, OnEvent::Bind<&HomeRecommendPresenter::OnSpaceMode>(this));
    // The current mode is read directly here; OnSpaceMode handles the changes that come later.
    SubscribeSwipe(VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
}

void HomeRecommendPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Showing = 0;
    if (m_View->SwipeList()) m_View->SwipeList()->Disable();
    BackLogic::Instance().Pop(RecommendBackHandler(this));
    UnsubscribeSwipe();
    m_Listeners.UnRegister(ViewEventID::OnReachFloor, OnEvent::Bind<&HomeRecommendPresenter::OnReachFloor>(this));
    m_Listeners.UnRegister(ViewEventID::OnSpaceMode, OnEvent::Bind<&HomeRecommendPresenter::OnSpaceMode>(this));
    UnRegisterVoice();
}

std::string HomeRecommendPresenter::QueryLanguage() { return LanguageEnum::Value() != 0 ? "en" : "zh"; }

void HomeRecommendPresenter::InitRecommendList() {
    // Clearing removes every child of the content, the title included, so the title is made again
    // afterwards and stands above the blocks.
    m_View->ClearCardList();
    if (!IsInitRecommendList) m_View->CreateStoreTitle();
    VadevFramework::NetworkModule::QueryMediaDisplayTask::Param param{{"nimbo", QueryLanguage()}, "home"};
    // The callback may run after the presenter is gone, so it tests the life token before it
    // touches this. The showing number is copied, not read later, so that it still names the
    // showing that asked.
    VadevFramework::NetworkModule::QueryMediaDisplayTask().Query(
        param, [this, life = m_Life.Watch(), showing = m_Showing](bool success, std::shared_ptr<Result> result) {
            if (!life.expired()) OnMediaDisplay(showing, success, std::move(result));
        });
}

void HomeRecommendPresenter::OnMediaDisplay(unsigned showing, bool success, std::shared_ptr<Result> result) {
    // The test for 0 is needed because m_Showing is 0 while hidden, and a query numbered 0 would
    // otherwise match it.
    if (showing == 0 || showing != m_Showing) {
        Engine::Debug::Log("HomeRecommendPresenter: an answer for a showing that has ended is dropped");
        return;
    }
    // A second answer within one showing also ends here, because the flag is already true; without
    // that test its blocks would be added below the first ones.
    if (IsInitRecommendList || !success || !result || !result->Object || result->Object->empty()) {
        Toast::Show(TDLanguageTable::Get("CinemaError"), kCinemaErrorSeconds);
        return;
    }
    // Stored before the words are registered, because UnRegisterVoice reads the card titles back
    // from the model.
    if (m_Model) m_Model->SetRecommendList(result);
    BuildBlocks(result);
    // Measured only after all blocks are in place, as the height decides whether the bottom arrow
    // shows.
    m_View->CalculateHight();
    RegisterVoice(*result);
    IsInitRecommendList = true;
}

void HomeRecommendPresenter::BuildBlocks(const std::shared_ptr<Result>& result) {
    for (const MediaDisplayData& group : *result->Object) {
        // This pointer refers to one group but shares ownership of the whole result, so a card
        // that keeps it keeps the answer alive without a copy.
        std::shared_ptr<const MediaDisplayData> kept(result, &group);
        if (group.type == "A-1")
            m_View->CreateCardA(kept);
        else if (group.type == "A-2")
            m_View->CreateCardD(kept);
        else if (group.type == "A-3")
            m_View->CreateCardB(kept);
        else if (group.type == "A-4")
            m_View->CreateCardC(kept);
    }
}

void HomeRecommendPresenter::RegisterVoice(const Result& result) {
    auto voice = RecommendVoice();
    if (!voice) return;
    voice->RegisterVoice(
        m_PageUpKey,
        [this, life = m_Life.Watch()] {
            if (!life.expired()) PageUp();
        },
        "", false);
    voice->RegisterVoice(
        m_PageDownKey,
        [this, life = m_Life.Watch()] {
            if (!life.expired()) PageDown();
        },
        "", false);
    // The three lists run in parallel: entry i of each belongs to the same card. Groups of 3 and 4
    // cards give 7 entries, all with the key kOpenKey and told apart by their titles.
    std::vector<std::string> keys;
    std::vector<IOfflineVoiceCommandLogic::Callback> actions;
    std::vector<std::string> titles;
    for (const MediaDisplayData& group : *result.Object) {
        if (!IsRecommendBlock(group)) continue;
        for (const Card& card : group.cardContents) {
            keys.emplace_back(kOpenKey);
            // Captures a copy of the card and calls a static method, so unlike the paging actions
            // it needs no life token.
            actions.emplace_back([card] { OpenCard(card); });
            titles.push_back(card.title);
        }
    }
    voice->RegisterInstructList(keys, actions, titles);
}

void HomeRecommendPresenter::UnRegisterVoice() {
    auto voice = RecommendVoice();
    if (!voice) return;
    // The paging words go first, before the early return below, so they are removed even when the
    // model holds no answer.
    voice->UnRegisterVoice(m_PageUpKey, "");
    voice->UnRegisterVoice(m_PageDownKey, "");
    auto answer = m_Model ? m_Model->RecommendList() : nullptr;
    if (!answer || !answer->Object) return;
    std::vector<std::string> keys;
    std::vector<std::string> titles;
    for (const MediaDisplayData& group : *answer->Object) {
        if (!IsRecommendBlock(group)) continue;
        for (const Card& card : group.cardContents) {
            keys.emplace_back(kOpenKey);
            titles.push_back(card.title);
        }
    }
    voice->UnRegisterInstructList(keys, titles);
}

void HomeRecommendPresenter::OpenCard(const Card& card) {
    CardOpening::Open(card, TDLanguageTable::Get("NotInstalledMIGU"));
}

void HomeRecommendPresenter::PageUp() {
    // A page up lowers the anchored y and a page down raises it: from 2160, one step up asks for
    // 1080.
    if (m_View->SwipeList()) m_View->SwipeList()->IncrementDOAnchorPosY(-kPageStep);
}

void HomeRecommendPresenter::PageDown() {
    // Paging down hides the arrow even without a swipe list. Paging up does not bring it back;
    // that is left to CalculateHight after the next answer.
    m_View->ShowBottomArrow(false);
    if (m_View->SwipeList()) m_View->SwipeList()->IncrementDOAnchorPosY(kPageStep);
}

void HomeRecommendPresenter::OnSwipe() { m_View->ShowBottomArrow(false); }

void HomeRecommendPresenter::OnReachFloor(int, const Engine::ObjectArray&) { m_View->ShowBottomArrow(false); }

void HomeRecommendPresenter::OnSpaceMode(int, const Engine::ObjectArray& param) {
    const auto isOn = VadevFramework::EventFlag(param, "HomeRecommendPresenter.OnSpaceMode");
    // A parameter that yields no flag leaves the current subscription as it is.
    if (!isOn) return;
    // Removing first keeps the handler on one event only and stops repeated notices from adding it
    // twice. One finger needs both the flag and an enabled space ray; with either missing, two
    // fingers are used.
    UnsubscribeSwipe();
    SubscribeSwipe(*isOn && VadevFramework::ThreeDofManager::Instance().IsSpaceRayEnable());
    if (auto* swipe = m_View->SwipeList()) {
        // Off then on, in that order, so the list ends active while the page is shown.
        swipe->Active(false);
        swipe->Active(true);
    }
}

void HomeRecommendPresenter::OnBackBtnDown() { VadevFramework::UIManager::Instance().Pop(); }

void HomeRecommendPresenter::SubscribeSwipe(bool oneFinger) {
    auto& touch = VadevFramework::TouchEventController::Instance();
    (oneFinger ? touch.OnSwipe : touch.On2FingerSwipe).AddListener(RecommendSwipe(this));
}

void HomeRecommendPresenter::UnsubscribeSwipe() {
    auto& touch = VadevFramework::TouchEventController::Instance();
    // The current mode is not stored, so the handler is taken off both events, though it is on one
    // at most. This relies on removing an absent listener doing no harm.
    touch.OnSwipe.RemoveListener(RecommendSwipe(this));
    touch.On2FingerSwipe.RemoveListener(RecommendSwipe(this));
}

}  // namespace Nimbo
