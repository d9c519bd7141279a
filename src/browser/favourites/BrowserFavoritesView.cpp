/*
 * Looks up the page's parts by fixed template paths and adds a fade and scale to the show and hide
 * animations. TemplatePaths and OnCreate use the same constants, so the paths it reports and the
 * parts it looks up stay in step.
 */
#include "browser/favourites/BrowserFavoritesView.h"

#include "framework/tables/TDLanguage.h"
#include "ui/views/FadeScaleAnim.h"

namespace Nimbo {
namespace {

constexpr const char* kFavPageList = "PnlMain/ListContainer/List";
constexpr const char* kFavPageSwipe = "PnlMain/ListContainer";
constexpr const char* kFavPageTitle = "PnlMain/Title";

}  // namespace

const std::vector<std::string>& BrowserFavoritesView::TemplatePaths() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<std::string> paths{kFavPageList, kFavPageSwipe, kFavPageTitle};
    return paths;
}

void BrowserFavoritesView::OnCreate() {
    if (Root()) m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(Root()->GetComponent<Engine::CanvasGroup>());
    m_InfiList = FindPart<VadevFramework::LoopListView>(kFavPageList);
    m_FingerSwipeList = FindPart<VadevFramework::SwipeList>(kFavPageSwipe);
    if (auto title = FindPart<Engine::Text>(kFavPageTitle))
        title->SetText(VadevFramework::TDLanguageTable::Get("BrowserFavorites"));
}

void BrowserFavoritesView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    // The base call has to come first: m_ViewSequence is dereferenced here and must exist by then.
    AppendFadeScaleShow(*m_ViewSequence, m_CanvasGroup.Get(), Root());
}

void BrowserFavoritesView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendFadeScaleHide(*m_ViewSequence, m_CanvasGroup.Get(), Root());
}

void BrowserFavoritesView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    // The reset acts on the canvas group and root directly and needs no sequence.
    ResetFadeScale(m_CanvasGroup.Get(), Root());
}

}  // namespace Nimbo
