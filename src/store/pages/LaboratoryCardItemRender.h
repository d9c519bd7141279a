#pragma once

#include <memory>
#include <string>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "store/flow/IStoreAppFlowHolder.h"
#include "store/flow/StoreAppFlow.h"
#include "ui/hover/UIOnHoverTap.h"

namespace Nimbo {

// The app card of the Rar Uvo and My Apps pages: icon, name (spaces made
// no-break, cut to 8 characters in Chinese, 12 otherwise, then "..."),
// date, and the button that runs the store app flow (Rar Uvo / My Apps
// variant) for a store record, or opens an installed app known only from
// its installed-app record. A card whose app shows an update moves to the
// top of its list. A late icon for an app the card no longer holds is
// dropped. Main thread only.
class LaboratoryCardItemRender : public Engine::MonoBehaviour, public IStoreAppFlowHolder {
public:
    using AppInfoData = VadevFramework::NetworkModule::AppInfoData;

    // The name as the card shows it; `chinese` takes the shorter limit.
    static std::string CardName(const std::string& appName, bool chinese);
    // The date of a millisecond timestamp, in the language's format.
    static std::string CardDate(std::int64_t milliseconds, bool chinese);

    void SetData(std::shared_ptr<AppInfoData> record);
    void SetData(std::shared_ptr<AppModel> model);
    void ShowView(const std::shared_ptr<AppInfoData>& record);
    void SetBuyButtonText(const std::string& text);
    void SetProgress(float progress);
    void OnBuyTap();

    const std::shared_ptr<AppInfoData>& Record() const { return appInfoData; }
    const std::shared_ptr<AppModel>& Model() const { return appModel; }
    StoreAppFlow& Flow() { return *m_Flow; }

    void ShowText(const std::string& text) override { SetBuyButtonText(text); }
    void ShowProgress(float progress) override { SetProgress(progress); }
    void ShowState(StoreAppState state) override;

protected:
    void Awake() override;

private:
    void Show(const std::string& name, std::int64_t milliseconds, const std::string& icon);

    std::shared_ptr<AppInfoData> appInfoData;
    std::shared_ptr<AppModel> appModel;
    Engine::Ref<Engine::RawImage> iconImage;
    Engine::Ref<Engine::Text> timeText;
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> buyText;
    Engine::Ref<Engine::Slider> progressSlider;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BuyUITap;
    Engine::Ref<Engine::Transform> m_Open;
    Engine::Ref<Engine::Transform> m_Update;
    std::unique_ptr<StoreAppFlow> m_Flow;
    unsigned m_Binding = 0;
};

}  // namespace Nimbo
