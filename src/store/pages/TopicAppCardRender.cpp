/*
 * Shows one store app on a topic card and runs its buy button. SetData shows the item's texts at
 * once and asks for the store record; OnAppInfo takes the answer, loads the icon and binds the
 * flow, which reports back through ShowText, ShowProgress and ShowState. Both asynchronous steps
 * carry the binding number current when they began, and their results are dropped if the card has
 * been bound again since. Awake must run before SetData, because it creates the flow that SetData
 * uses unchecked.
 */
#include "store/pages/TopicAppCardRender.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "framework/textures/HttpTextureLoader.h"
#include "framework/textures/TextureLoader.h"
#include "shell/download/AppDownloadLogic.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/toast/Toast.h"
#include "store/pages/CardTempItemRender.h"
#include "store/pages/StorePresenter.h"

namespace Nimbo {
namespace {

bool TopicCardBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// A missing child or component gives an empty Ref, so a template without that part still works;
// the users test each Ref first. The root itself must not be null.
template <class T>
Engine::Ref<T> TopicCardPart(Engine::Transform* root, const char* path) {
    Engine::Transform* child = root->Find(path);
    return Engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

}  // namespace

void TopicAppCardRender::Awake() {
    iconImage = TopicCardPart<Engine::RawImage>(transform(), "Icon");
    nameText = TopicCardPart<Engine::Text>(transform(), "TextPanel/Name");
    timeText = TopicCardPart<Engine::Text>(transform(), "TextPanel/Time");
    buyText = TopicCardPart<Engine::Text>(transform(), "BuyButton/Text");
    progressSlider = TopicCardPart<Engine::Slider>(transform(), "BuyButton/Slider");
    if (Engine::Transform* open = transform()->Find("BuyButton/OpenIcon"))
        m_Open = Engine::Ref<Engine::Transform>(open);
    if (Engine::Transform* update = transform()->Find("BuyButton/UpdateIcon"))
        m_Update = Engine::Ref<Engine::Transform>(update);
    m_BuyTap = TopicCardPart<VadevFramework::UIOnHoverTap>(transform(), "BuyButton");
    if (m_BuyTap)
        m_BuyTap->SetTapEvent([this, life = Engine::Ref<TopicAppCardRender>(this)] {
            // The tap component keeps this callback, so the Ref is tested before "this" is used in
            // case the card is gone.
            if (life) OnBuyTap();
        });
    m_Tap = Engine::Ref<VadevFramework::UIOnHoverTap>(GetComponent<VadevFramework::UIOnHoverTap>());
    if (m_Tap)
        m_Tap->SetTapEvent([this, life = Engine::Ref<TopicAppCardRender>(this)] {
            if (life) OnCardTap();
        });
    m_Flow = std::make_unique<StoreAppFlow>(*this, StoreAppFlowVariant::TopicCard());
}

void TopicAppCardRender::SetData(std::shared_ptr<const Card> item) {
    // Raised before anything else, also for a null item, so that answers under way no longer
    // match. If item A was asked for under 4 and B is set under 5, A's answer still carries 4 and
    // is dropped.
    ++m_Binding;
    cardInfo = std::move(item);
    appInfoData.reset();
    m_Flow->Unbind();
    // Clears the old icon now, since the new one comes only after two requests, or not at all.
    if (iconImage) iconImage->SetTexture(nullptr);
    if (!cardInfo) {
        if (timeText) timeText->SetText("");
        if (nameText) nameText->SetText("");
        if (progressSlider) progressSlider->SetValueWithoutNotify(0);
        return;
    }
    if (timeText) timeText->SetText(cardInfo->subTitle);
    if (nameText) nameText->SetText(cardInfo->title);
    AppDownloadLogic::GetAppInfoData(cardInfo->resourceUrl, StorePresenter::AppInfoLanguage(),
                                     [this, life = Engine::Ref<TopicAppCardRender>(this), binding = m_Binding](
                                         bool success, std::shared_ptr<AppInfoData> record, long) {
                                         if (life) OnAppInfo(binding, success, record);
                                     });
}

void TopicAppCardRender::OnAppInfo(unsigned binding, bool success, const std::shared_ptr<AppInfoData>& record) {
    if (binding != m_Binding || !cardInfo) return;  // the card holds another item now
    // A failed request, a missing record and a record without data count alike. cardInfo stays, so
    // the card can still open the details page, while the buy button does nothing without a
    // record.
    if (!success || !record || !record->data) {
        VadevFramework::EventSystemManager::Instance().Send(
            VadevFramework::ViewEventID::RecycleAppCard,
            {Engine::Value::FromObject(std::make_shared<Engine::Ref<TopicAppCardRender>>(this))});
        Toast::Show(VadevFramework::TDLanguageTable::Get("GetAppError"), kToastSeconds);
        return;
    }
    appInfoData = record;
    // A blank address skips only the download: the icon stays empty and the flow is still bound
    // below.
    if (!TopicCardBlank(record->data->appIconOssUrl))
        VadevFramework::TextureLoader::LoadByTask(
            record->data->appIconOssUrl, std::make_shared<VadevFramework::HttpTextureLoader>(),
            [this, life = Engine::Ref<TopicAppCardRender>(this), binding](std::shared_ptr<Engine::Texture2D> texture) {
                // The card may have been rebound or destroyed during the download. "life" comes
                // first because the other tests read members.
                if (life && binding == m_Binding && iconImage && texture) iconImage->SetTexture(std::move(texture));
            },
            VadevFramework::CacheLevel::Cache_0);
    if (m_BuyTap) m_BuyTap->SetInteractable(true);
    m_Flow->Bind(record);
}

void TopicAppCardRender::OnCardTap() {
    if (!cardInfo) return;
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_ARSTORE, cardInfo->title, {});
    CardTempItemRender::OpenDetails(cardInfo->resourceUrl);
}

void TopicAppCardRender::OnBuyTap() {
    // The record is empty from SetData until a good answer arrives, and taps in that time are
    // ignored.
    if (appInfoData) m_Flow->Tap();
}

void TopicAppCardRender::ShowText(const std::string& text) {
    if (buyText) buyText->SetText(text);
}

void TopicAppCardRender::ShowProgress(float progress) {
    // Set without notice, so listeners do not take the flow's progress for a user moving the
    // slider.
    if (progressSlider) progressSlider->SetValueWithoutNotify(progress);
}

// Shows one icon and hides the other; every state except Update shows the open icon.
void TopicAppCardRender::ShowState(StoreAppState state) {
    const bool update = state == StoreAppState::Update;
    if (m_Open) m_Open->gameObject()->SetActive(!update);
    if (m_Update) m_Update->gameObject()->SetActive(update);
}

}  // namespace Nimbo
