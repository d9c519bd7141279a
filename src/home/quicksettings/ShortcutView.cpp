/*
 * Finds the panel's parts by path once, then wires them up. A tap reaches its presenter method
 * through one shared binder, while slider changes go straight to the device services and bypass
 * the presenter. The lookups must come first, since the button and slider steps work on the
 * references they fill and skip the empty ones. For the animations the base class is called first,
 * and the tweens are then added to its m_ViewSequence.
 */
#include "home/quicksettings/ShortcutView.h"

#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/tables/TDLanguage.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/SystemVolume.h"

namespace Nimbo {
namespace {

constexpr float kShortcutAnimSeconds = 0.3f;

constexpr const char* kShortcutPanel = "PnlMain/ShortcutPanel";
constexpr const char* kShortcutBg = "PnlMain/BgBtn";
constexpr const char* kInterpupilPath = "PnlMain/ShortcutPanel/InterpupilButton";
constexpr const char* kThreeDofPath = "PnlMain/ShortcutPanel/3DOFButton";
constexpr const char* kScreenshotPath = "PnlMain/ShortcutPanel/ScreenshotButton";
constexpr const char* kScreenRecordPath = "PnlMain/ShortcutPanel/ScreenRecordButton";
constexpr const char* kMorePath = "PnlMain/ShortcutPanel/MoreButton";
constexpr const char* kOverPath = "PnlMain/ShortcutPanel/OverButton";
constexpr const char* kBrightnessPath = "PnlMain/ShortcutPanel/BrightnessSlider";
constexpr const char* kAudioPath = "PnlMain/ShortcutPanel/AudioSlider";

// The buttons with a label, and the language-table key of each.
constexpr std::pair<const char*, const char*> kShortcutLabels[] = {
    {kInterpupilPath, "Interpupillary"},
    {kThreeDofPath, "ShortcutSpaceMode"},
    {kScreenshotPath, "Screenshot"},
    {kScreenRecordPath, "ScreenRecord"},
    {kMorePath, "More"},
};

}  // namespace

// Built on the first call and shared afterwards. It lists the parts only: the "/Text" children
// that SetLabels looks up are not in it.
const std::vector<std::string>& ShortcutView::TemplatePaths() {
    static const std::vector<std::string> paths{kShortcutPanel,  kShortcutBg,       kInterpupilPath, kThreeDofPath,
                                                kScreenshotPath, kScreenRecordPath, kMorePath,       kOverPath,
                                                kBrightnessPath, kAudioPath};
    return paths;
}

void ShortcutView::OnCreate() {
    using VadevFramework::TouchSlider;
    using VadevFramework::UIBtnOnHover;
    using VadevFramework::UIOnHoverTap;
    m_CanvasGroup = FindPart<Engine::CanvasGroup>(kShortcutPanel);
    m_BgBtn = FindPart<UIOnHoverTap>(kShortcutBg);
    m_BgCG = FindPart<Engine::CanvasGroup>(kShortcutBg);
    m_InterpupilButton = FindPart<UIOnHoverTap>(kInterpupilPath);
    // The button and the hover component sit on the same object: the first takes the taps, the
    // second is handed out through ThreeDOFHover().
    m_3DOFButton = FindPart<UIOnHoverTap>(kThreeDofPath);
    m_3DOFHover = FindPart<UIBtnOnHover>(kThreeDofPath);
    m_ScreenshotButton = FindPart<UIOnHoverTap>(kScreenshotPath);
    m_ScreenRecordButton = FindPart<UIOnHoverTap>(kScreenRecordPath);
    m_ScreenRecordHover = FindPart<UIBtnOnHover>(kScreenRecordPath);
    m_MoreButton = FindPart<UIOnHoverTap>(kMorePath);
    m_OverButton = FindPart<UIOnHoverTap>(kOverPath);
    m_BrightnessSlider = FindPart<TouchSlider>(kBrightnessPath);
    m_AudioSlider = FindPart<TouchSlider>(kAudioPath);
    SetLabels();
    BindButtons();
    BindSliders();
}

void ShortcutView::SetLabels() {
    // For kMorePath this looks up "PnlMain/ShortcutPanel/MoreButton/Text" and writes the table's
    // text for "More"; a button without such a child is skipped.
    for (auto [path, key] : kShortcutLabels)
        if (auto label = FindPart<Engine::Text>(std::string(path) + "/Text"))
            label->SetText(VadevFramework::TDLanguageTable::Get(key));
}

void ShortcutView::BindButtons() {
    auto bind = [this](const Engine::Ref<VadevFramework::UIOnHoverTap>& button, void (IShortcutPresenter::*handler)()) {
        if (!button) return;
        button->SetTapEvent([this, handler, life = LifeToken()] {
            // The lambda holds a raw this, so the life token is tested before any member is read.
            // The presenter is looked up at tap time, so a tap while none is set does nothing.
            if (!life.expired() && m_Presenter) (m_Presenter.get()->*handler)();
        });
    };
    bind(m_BgBtn, &IShortcutPresenter::OnBgBtnClick);
    bind(m_InterpupilButton, &IShortcutPresenter::OnInterpupilBtnClick);
    bind(m_3DOFButton, &IShortcutPresenter::On3DOFBtnClick);
    bind(m_ScreenshotButton, &IShortcutPresenter::OnScreenshotBtnClick);
    bind(m_ScreenRecordButton, &IShortcutPresenter::OnScreenRecordBtnClick);
    bind(m_MoreButton, &IShortcutPresenter::OnMoreBtnClick);
    bind(m_OverButton, &IShortcutPresenter::OnOverBtnClick);
}

void ShortcutView::BindSliders() {
    if (Engine::Slider* brightness = m_BrightnessSlider ? m_BrightnessSlider->Slider() : nullptr)
        brightness->onValueChanged.AddListener(
            [](float value) { SystemBrightness::OnBrightValChange(value, nullptr); });
    // Neither slider listener captures the view, so no life token is needed. This one keeps its
    // own reference to the slider because the volume service takes the slider as well as the
    // value.
    if (Engine::Slider* audio = m_AudioSlider ? m_AudioSlider->Slider() : nullptr)
        audio->onValueChanged.AddListener([slider = m_AudioSlider](float value) {
            SystemVolume::OnVolumeValChange(value, DeviceSlider(slider.Get()), nullptr);
        });
}

void ShortcutView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 1, kShortcutAnimSeconds);
    // InQuint starts slowly: from alpha 0, half the time (0.15 s) gives only about 0.5^5, or 0.03,
    // so the panel appears mostly at the end.
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::AnchorPosY(Root(), 0, kShortcutAnimSeconds));
}

void ShortcutView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(m_CanvasGroup.Get(), 0, kShortcutAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade);
}

void ShortcutView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    // Alpha 0 is where the enter fade starts and the hide fade ends.
    if (m_CanvasGroup) m_CanvasGroup->SetAlpha(0);
}

}  // namespace Nimbo
