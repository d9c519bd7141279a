#pragma once

#include <memory>

#include "engine/base/LifetimeToken.h"
#include "engine/base/Value.h"
#include "home/recommend/IHomeRecommendModel.h"
#include "home/recommend/IHomeRecommendView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The recommend page's presenter: each showing clears the page, shows the
// title and asks the media display (skill "home") for the card groups;
// the first non-empty successful answer of that showing builds one block
// per group of a known type, is kept in the model and registers the page's
// voice words (page up and down, and "OpenVoice" with each card's title).
// Any other answer shows the "CinemaError" toast. An answer that comes
// after its showing ended (the page was hidden, or hidden and shown again)
// is dropped: it would build blocks and words on a page nobody sees.
//
// While shown: the swipe list is on, the back key pops the page, reaching
// the floor and the first swipe hide the bottom arrow, and the swipe
// listens to one finger in space-ray mode, else to two. Hiding takes all
// of it away and removes every word. Main thread only.
class HomeRecommendPresenter : public VadevFramework::PresenterBase<IHomeRecommendView>,
                               public IHomeRecommendPresenter {
public:
    using Result = IHomeRecommendModel::Result;
    using Card = VadevFramework::NetworkModule::MediaDisplayData::CardContents;

    static constexpr const char* m_PageUpKey = "PageUpVoice";
    static constexpr const char* m_PageDownKey = "PageDownVoice";
    static constexpr const char* kOpenKey = "OpenVoice";
    static constexpr float kPageStep = 1080;

    // The card list of the current showing has been built (one for every page).
    static bool IsInitRecommendList;

    void DeclareAutoBuild(VadevFramework::AutoBuildFields& fields) override;
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;
    void OnDestroy() override;

    // The answer to the query of showing `showing`.
    void OnMediaDisplay(unsigned showing, bool success, std::shared_ptr<Result> result);
    // The number of the current showing; none is current while hidden.
    unsigned Showing() const { return m_Showing; }
    // The media-display language: "en" when "LanguageEnum" reads as a non-zero integer, else "zh".
    static std::string QueryLanguage();
    static void OpenCard(const Card& card);

    void PageUp();
    void PageDown();
    void OnSwipe();
    void OnReachFloor(int key, const Engine::ObjectArray& param);
    void OnSpaceMode(int key, const Engine::ObjectArray& param);
    void OnBackBtnDown();

private:
    void InitRecommendList();
    void BuildBlocks(const std::shared_ptr<Result>& result);
    void RegisterVoice(const Result& result);
    void UnRegisterVoice();
    void SubscribeSwipe(bool oneFinger);
    void UnsubscribeSwipe();

    std::shared_ptr<IHomeRecommendModel> m_Model;
    unsigned m_Showing = 0;
    unsigned m_Showings = 0;
    Engine::LifetimeToken m_Life;
};

}  // namespace Nimbo
