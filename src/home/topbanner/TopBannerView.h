#pragma once

#include <string>
#include <vector>

#include "home/topbanner/ITopBannerView.h"
#include "ui/views/AnimViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The status bar at the top of the home (view 0), from the template
// "TopBannerView" of "AssetBundle/topbannerview.assetbundle": battery,
// time, date and the network icon, whose sprites "Disconnect", "Mobile" and
// "Wifi" the template's sprite table on "PnlMain" holds. Showing fades the root in while it grows from a quarter to its
// size; hiding fades it out while it shrinks back. Main thread only.
class TopBannerView : public VadevFramework::AnimViewBase<ITopBannerPresenter>, public ITopBannerView {
public:
    static constexpr const char* m_DisconnectKey = "Disconnect";
    static constexpr const char* m_MobileKey = "Mobile";
    static constexpr const char* m_WifiKey = "Wifi";
    static constexpr const char* kABPath = "AssetBundle/topbannerview.assetbundle";
    // Every child path the view looks up under its root.
    static const std::vector<std::string>& TemplatePaths();

    void UpdatePower(float value) override;
    void UpdateTime(const std::string& time) override;
    void UpdateDate(const std::string& date) override;
    void SetWifiState(int state) override;
    Engine::Image* PowerFillImage() const override { return m_PowerFillImage.Get(); }
    Engine::Text* TimeText() const override { return m_TimeText.Get(); }
    Engine::Image* WifiStateIcon() const { return m_WifiStateIcon.Get(); }

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    Engine::Ref<VadevFramework::SpriteTable> m_SpriteTable;
    Engine::Ref<Engine::Image> m_PowerFillImage;
    Engine::Ref<Engine::Text> m_TimeText;
    Engine::Ref<Engine::Text> m_DateText;
    Engine::Ref<Engine::Image> m_WifiStateIcon;
};

}  // namespace Nimbo
