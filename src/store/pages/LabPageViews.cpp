/*
 * Finds the parts of two card pages by path and makes their cards, noted by package, for the
 * presenters. OnCreate has to run first, since the later calls work on the parts it found. Both
 * pages leave placing, clearing and measuring to their own LabCardList, but treat a listed package
 * differently: the laboratory page writes over the entry, while the other page rebinds the card or
 * refuses.
 */
#include "store/pages/LabPageViews.h"

#include "engine/core/GameObject.h"
#include "framework/tables/TDLanguage.h"
#include "ui/views/FadeScaleAnim.h"

namespace Nimbo {
namespace {

constexpr const char* kLabSwipe = "PnlMain/WindowRoot/ScrollView";
constexpr const char* kLabCardName = "LaboratoryCard";
constexpr const char* kMyAppCardName = "MyAppCard";

// Returns a pointer into the record rather than a copy, so it is valid only while the record lives
// unchanged. With several packages the first one counts; null means there is no key to list a card
// under.
const std::string* LabPackage(const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) {
    if (!record || !record->data || record->data->appPackageList.empty()) return nullptr;
    return &record->data->appPackageList.front().appPackagePath;
}

}  // namespace

void StoreLaboratoryView::OnCreate() {
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(Root() ? Root()->GetComponent<Engine::CanvasGroup>() : nullptr);
    m_Title = FindPart<Engine::Text>("PnlMain/Title");
    m_BackButton = FindPart<Engine::Button>("PnlMain/BackButton");
    m_SwipeList = FindPart<VadevFramework::SwipeList>(kLabSwipe);
    m_List.Create(Root());
}

// The caller must have ruled out a listed package, as this makes a new card each time and replaces
// the entry.
LaboratoryCardItemRender* StoreLaboratoryView::CreateLaboratoryCard(
    const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) {
    const std::string* package = LabPackage(record);
    if (!package) return nullptr;
    LaboratoryCardItemRender* card = m_List.CreateCard(kLabCardName);
    // Nothing is noted when no card could be made, so a later answer for the package is not taken
    // for a duplicate.
    if (!card) return nullptr;
    card->SetData(record);
    m_List.CardDic()[*package] = Engine::Ref<LaboratoryCardItemRender>(card);
    return card;
}

void StoreLaboratoryView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    // m_ViewSequence is dereferenced without a test, so it must exist once the base call has
    // returned; the page's own steps are then appended to it.
    AppendFadeScaleShow(*m_ViewSequence, m_CanvasGroup.Get(), Root());
}

void StoreLaboratoryView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendFadeScaleHide(*m_ViewSequence, m_CanvasGroup.Get(), Root());
}

void StoreLaboratoryView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    ResetFadeScale(m_CanvasGroup.Get(), Root());
}

void MyAppLibraryView::OnCreate() {
    m_CanvasGroup = Engine::Ref<Engine::CanvasGroup>(Root() ? Root()->GetComponent<Engine::CanvasGroup>() : nullptr);
    m_Button = FindPart<Engine::Button>("PnlMain/TitleRoot/HomeRecommendButton");
    if (auto title = FindPart<Engine::Text>("PnlMain/TitleRoot/HomeRecommendButton/Title"))
        title->SetText(VadevFramework::TDLanguageTable::Get("AppStore"));
    m_SwipeList = FindPart<VadevFramework::SwipeList>(kLabSwipe);
    m_List.Create(Root());
}

// Has three outcomes: an unlisted package gets a new card, a card without a store record is
// rebound and returned, and a card with one gives null. A returned card still needs ShowView from
// the caller.
LaboratoryCardItemRender* MyAppLibraryView::CreateMyAppCard(
    const std::shared_ptr<VadevFramework::NetworkModule::AppInfoData>& record) {
    const std::string* package = LabPackage(record);
    if (!package) return nullptr;
    auto listed = m_List.CardDic().find(*package);
    // The Ref is tested as well as the key, so an entry whose Ref is empty counts as unlisted and
    // is overwritten below.
    if (listed != m_List.CardDic().end() && listed->second) {
        // Null tells the presenter to skip ShowView, which would bind the flow of a store card a
        // second time.
        if (listed->second->Record()) return nullptr;
        listed->second->SetData(record);  // the fallback card becomes the store's
        return listed->second.Get();
    }
    LaboratoryCardItemRender* card = m_List.CreateCard(kMyAppCardName);
    if (!card) return nullptr;
    card->SetData(record);
    m_List.CardDic()[*package] = Engine::Ref<LaboratoryCardItemRender>(card);
    return card;
}

// An installed record never displaces a listed card of either kind, so a failed answer arriving
// after the fallback list changes nothing.
LaboratoryCardItemRender* MyAppLibraryView::CreateMyAppCard(const std::shared_ptr<AppModel>& model) {
    if (!model) return nullptr;
    auto listed = m_List.CardDic().find(model->packageName);
    if (listed != m_List.CardDic().end() && listed->second) return nullptr;
    LaboratoryCardItemRender* card = m_List.CreateCard(kMyAppCardName);
    if (!card) return nullptr;
    card->SetData(model);
    m_List.CardDic()[model->packageName] = Engine::Ref<LaboratoryCardItemRender>(card);
    return card;
}

void MyAppLibraryView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    AppendFadeScaleShow(*m_ViewSequence, m_CanvasGroup.Get(), Root());
}

void MyAppLibraryView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    AppendFadeScaleHide(*m_ViewSequence, m_CanvasGroup.Get(), Root());
}

void MyAppLibraryView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    ResetFadeScale(m_CanvasGroup.Get(), Root());
}

}  // namespace Nimbo
