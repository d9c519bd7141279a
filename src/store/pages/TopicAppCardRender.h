#pragma once

#include <memory>
#include <string>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/cloud/MediaDisplayData.h"
#include "store/flow/IStoreAppFlowHolder.h"
#include "store/flow/StoreAppFlow.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// An app card of a special topic: name and second line from the topic's
// item, then the item's store record, fetched at each binding, for the
// icon and the store app flow (topic variant) on "BuyButton"; a tap on the
// card opens the app's details page. An app the store cannot give sends
// ViewEventID::RecycleAppCard (with a shared Engine::Ref to this card) and
// the "GetAppError" toast. A pooled card drops the record or icon of an
// item it no longer holds. Main thread only.
class TopicAppCardRender : public Engine::MonoBehaviour, public IStoreAppFlowHolder {
public:
    using Card = VadevFramework::NetworkModule::MediaDisplayData::CardContents;
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;
    static constexpr float kToastSeconds = 3;

    void SetData(std::shared_ptr<const Card> item);
    void OnAppInfo(unsigned binding, bool success, const std::shared_ptr<AppInfoData>& record);
    void OnCardTap();
    void OnBuyTap();

    const Card* CardInfo() const { return cardInfo.get(); }
    const std::shared_ptr<AppInfoData>& Record() const { return appInfoData; }
    unsigned Binding() const { return m_Binding; }

    void ShowText(const std::string& text) override;
    void ShowProgress(float progress) override;
    void ShowState(StoreAppState state) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const Card> cardInfo;
    std::shared_ptr<AppInfoData> appInfoData;
    Engine::Ref<Engine::RawImage> iconImage;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> buyText;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Tap;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BuyTap;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<Engine::Transform> m_Open;
    Engine::Ref<Engine::Transform> m_Update;
    std::unique_ptr<StoreAppFlow> m_Flow;
    unsigned m_Binding = 0;
};

}  // namespace Nimbo
