#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Text.h"
#include "home/quicksettings/IShortcutView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The quick-settings panel above the dock (view 42), from the template
// "ShortcutView" of "AssetBundle/shortcutview.assetbundle": six buttons,
// the brightness and volume sliders, and the dimmed background whose tap
// closes the panel. The members are found by their paths when the view is
// created; the labels are set then from the language table, and the
// sliders' value changes go to the brightness and volume services. Showing
// fades the panel in while the root rises to its place; hiding fades it
// out. Main thread only.
class ShortcutView : public VadevFramework::AnimViewBase<IShortcutPresenter>, public IShortcutView {
public:
    // Every child path the view looks up under its root.
    static const std::vector<std::string>& TemplatePaths();

    Engine::CanvasGroup* CanvasGroup() const override { return m_CanvasGroup.Get(); }
    Engine::CanvasGroup* BgCG() const override { return m_BgCG.Get(); }
    VadevFramework::TouchSlider* BrightnessSlider() const override { return m_BrightnessSlider.Get(); }
    VadevFramework::TouchSlider* AudioSlider() const override { return m_AudioSlider.Get(); }
    VadevFramework::UIBtnOnHover* ThreeDOFHover() const override { return m_3DOFHover.Get(); }
    VadevFramework::UIBtnOnHover* ScreenRecordHover() const override { return m_ScreenRecordHover.Get(); }

protected:
    void OnCreate() override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    void BindButtons();
    void BindSliders();
    void SetLabels();

    Engine::Ref<Engine::CanvasGroup> m_CanvasGroup;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BgBtn;
    Engine::Ref<Engine::CanvasGroup> m_BgCG;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_InterpupilButton;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_3DOFButton;
    Engine::Ref<VadevFramework::UIBtnOnHover> m_3DOFHover;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_ScreenshotButton;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_ScreenRecordButton;
    Engine::Ref<VadevFramework::UIBtnOnHover> m_ScreenRecordHover;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_MoreButton;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_OverButton;
    Engine::Ref<VadevFramework::TouchSlider> m_BrightnessSlider;
    Engine::Ref<VadevFramework::TouchSlider> m_AudioSlider;
};

}  // namespace Nimbo
