#pragma once

#include <array>

#include "engine/canvas/Image.h"
#include "settings/pages/ISettingView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The settings screen (view 2), from the template "SettingView" of
// "AssetBundle/settingview.assetbundle": the tab bar with its marker, the
// general page's four cards of rows, the system-information page and the
// user-help page, each page with its own swipe list. Its members are found
// by their paths when it is created; the tab labels and card titles are
// set then from the language table, and the three level sliders' drags
// lock the general page's list while they last. Showing fades the screen
// in while it shrinks from 1.5 to 1; hiding does the reverse. Main thread
// only.
class SettingView : public VadevFramework::AnimViewBase<ISettingPresenter>, public ISettingView {
public:
    static constexpr glm::vec2 m_SpaceCardSizeDelta_On{1200, 400};
    static constexpr glm::vec2 m_SpaceCardSizeDelta_Off{1200, 280};

    SettingPageParts Page(SettingPage page) const override;
    SettingLevelParts Level(SettingLevel level) const override;
    SettingSwitchParts Switch(SettingSwitch row) const override;
    VadevFramework::UIOnHoverTap* Entry(SettingEntry row) const override;
    std::vector<SettingHoverRow> HoverRows() const override { return m_HoverRows; }
    Engine::RectTransform* TabMarker() const override { return m_MovePic.Get(); }
    Engine::RectTransform* GeneralContent() const override { return m_GeneralContent.Get(); }
    Engine::GameObject* EyeProtectionRow() const override { return m_EyeRow.Get(); }
    Engine::RectTransform* DisplayCard() const override { return m_DisplayCard.Get(); }
    int DisplayCardRows() const override;
    Engine::Text* DeviceNameValue() const override { return m_DeviceName.Get(); }
    Engine::Text* SNValue() const override { return m_SN.Get(); }
    Engine::Text* OSVersionValue() const override { return m_OSVersion.Get(); }
    Engine::Text* FixedVersionValue() const override { return m_FixedVersion.Get(); }
    VadevFramework::UIOnHoverTap* SNButton() const override { return m_SNButton.Get(); }
    VadevFramework::UIOnHoverTap* ContactUsButton() const override { return m_ContactUs.Get(); }

    void SetIndicator(SettingSwitch row, bool on) override;
    void ShowBottom(bool isShow) override;
    bool BottomShown() const override;
    void Set3DofRayAnim() override;
    void Set3DofRayLayout() override;

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    struct PageRefs {
        Engine::Ref<Engine::CanvasGroup> page;
        Engine::Ref<VadevFramework::SwipeList> list;
        Engine::Ref<VadevFramework::UIOnHoverTap> tab;
        Engine::Ref<Engine::Toggle> toggle;
    };
    struct LevelRefs {
        Engine::Ref<VadevFramework::UIOnHoverTap> sub, add;
        Engine::Ref<VadevFramework::TouchSlider> slider;
    };
    struct SwitchRefs {
        Engine::Ref<VadevFramework::UIOnHoverTap> button;
        Engine::Ref<Engine::Slider> indicator;
        Engine::Ref<Engine::Image> look;
    };

    void FindPages();
    void FindRows();
    void FindInfo();
    void SetTexts();
    void LockPageWhileDragging();
    void SetSpaceCard(bool animate);

    std::array<PageRefs, 3> m_Pages;
    std::array<LevelRefs, 3> m_Levels;
    std::array<SwitchRefs, 7> m_Switches;
    std::array<Engine::Ref<VadevFramework::UIOnHoverTap>, 3> m_Entries;
    std::vector<SettingHoverRow> m_HoverRows;
    Engine::Ref<Engine::RectTransform> m_MovePic;
    Engine::Ref<Engine::RectTransform> m_GeneralContent;
    Engine::Ref<Engine::CanvasGroup> m_BottomArrow;
    Engine::Ref<Engine::RectTransform> m_SpaceCard;
    Engine::Ref<Engine::CanvasGroup> m_ThreeDofRayContent;
    Engine::Ref<Engine::GameObject> m_EyeRow;
    Engine::Ref<Engine::RectTransform> m_DisplayCard;
    Engine::Ref<Engine::Transform> m_DisplayRows;
    Engine::Ref<Engine::Text> m_DeviceName, m_SN, m_OSVersion, m_FixedVersion;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_SNButton, m_ContactUs;
};

}  // namespace Nimbo
