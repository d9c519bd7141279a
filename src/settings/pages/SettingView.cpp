/*
 * Looks up the settings screen's parts by path once at creation and hands them out as raw
 * pointers, so whoever drives the screen works on widgets without knowing the template's layout.
 * Tables of paths and language keys at the top feed both the lookup and the texts, and their row
 * order must match the enum values that later index the member arrays. Lookup comes first, since
 * the slider wiring uses the sliders and the general page's list found there. Brightness and
 * volume drags go straight to the system, while ray drags go to the presenter. The rest keeps the
 * look in step: switch indicators, the bottom arrow, the space card's size and the show and hide
 * tweens.
 */
#include "settings/pages/SettingView.h"

#include <string>
#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/tables/TDLanguage.h"
#include "shell/device/SystemBrightness.h"
#include "shell/device/SystemVolume.h"
#include "ui/threedof/ThreeDofManager.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace Nimbo {
namespace {

constexpr float kSettingAnimSeconds = 0.3f;
constexpr float kSettingHiddenScale = 1.5f;

// Ends with a slash so that a card name can follow directly; FindPages cuts the slash off to reach
// the content object itself.
constexpr const char* kCardsPath = "PnlMain/GeneralSettingPanel/PnlMain/Scroll View/Viewport/Content/";
constexpr const char* kInfoPath = "PnlMain/SystemInfoPanel/PnlMain/Scroll View/Viewport/Content/";
constexpr const char* kHelpPath = "PnlMain/UserHelpPanel/PnlMain/Scroll View/Viewport/Content/";
constexpr const char* kRowsOf = "/Scroll View/Viewport/Content/";

struct SettingPagePaths {
    const char* page;
    const char* toggle;
    const char* label;
};
// Row i fills m_Pages[i], which Page() reads by the numeric value of SettingPage, so a reordered
// row would hand out another page's parts.
constexpr SettingPagePaths kPagePaths[] = {
    {"PnlMain/GeneralSettingPanel", "PnlMain/GeneralSettingToggle", "General Setting"},
    {"PnlMain/SystemInfoPanel", "PnlMain/SystemInfoToggle", "System Info"},
    {"PnlMain/UserHelpPanel", "PnlMain/UserHelpToggle", "User Help"},
};

struct SettingRowPath {
    const char* card;
    const char* row;
    const char* textKey;
};
// Follows the order of SettingLevel. The audio row must also stay at index 1, which
// LockPageWhileDragging uses as a plain number.
constexpr SettingRowPath kLevelRows[] = {
    {"GeneralCard", "BrightnessSlider", "Brightness"},
    {"GeneralCard", "AudioSlider", "Voice"},
    {"GeneralCard", "RaySlider", "Ray"},
};
// Follows the order of SettingSwitch, which FindRows also uses to index this table for the ray and
// eye-protection rows. Its length must match m_Switches, whose size bounds the loop there.
constexpr SettingRowPath kSwitchRows[] = {
    {"GeneralCard", "HVScreenButton", "HVScreen"},  {"DisplayCard", "EyeProtectionButton", "Eye Protection Mode"},
    {"HelpCard", "VoicePermButton", "VoicePerm"},   {"HelpCard", "CueToneButton", "CueTone"},
    {"HelpCard", "ShockButton", "Shock"},           {"SpaceCard", "3DofButton", "SpaceMode"},
    {"SpaceCard", "3DofRayButton", "SpaceModeRay"},
};
constexpr SettingRowPath kEntryRows[] = {
    {"DisplayCard", "DefinitionButton", "Definition"},
    {"DisplayCard", "InterpupillaryButton", "Interpupillary"},
    {"HelpCard", "VoiceWordButton", "Voice Commands"},
};
// Each name serves twice: as the object's name in the path and as the language key of the card's
// title.
constexpr const char* kCards[] = {"GeneralCard", "DisplayCard", "HelpCard", "SpaceCard"};

// For the card "GeneralCard" and the row "RaySlider" this gives
// "PnlMain/GeneralSettingPanel/PnlMain/Scroll View/Viewport/Content/GeneralCard/Scroll
// View/Viewport/Content/RaySlider".
std::string RowPath(const SettingRowPath& row) { return std::string(kCardsPath) + row.card + kRowsOf + row.row; }

// A section title: five spaces before its text.
void SetTitle(Engine::Text* text, const char* key) {
    if (text) text->SetText("     " + VadevFramework::TDLanguageTable::Get(key));
}

}  // namespace

void SettingView::OnCreate() {
    FindPages();
    FindRows();
    FindInfo();
    SetTexts();
    LockPageWhileDragging();
}

void SettingView::FindPages() {
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        const SettingPagePaths& paths = kPagePaths[i];
        m_Pages[i].page = FindPart<Engine::CanvasGroup>(paths.page);
        m_Pages[i].list = FindPart<VadevFramework::SwipeList>(std::string(paths.page) + "/PnlMain/Scroll View");
        m_Pages[i].tab = FindPart<VadevFramework::UIOnHoverTap>(std::string(paths.toggle) + "/Button");
        m_Pages[i].toggle = FindPart<Engine::Toggle>(std::string(paths.toggle) + "/Button/Toggle");
        const std::string content = std::string(paths.page) + "/PnlMain/Scroll View/Viewport/Content";
        // The list sits on the scroll view, but the rect it is given is the content below it.
        if (m_Pages[i].list) m_Pages[i].list->m_Rect = FindPart<Engine::RectTransform>(content);
        // Added without a null check, so a missing part still takes its place. One creation gives
        // 17 entries: 3 tabs, 3 levels, 7 switches, 3 entries and the contact button. Nothing
        // clears the vector, so a second run would append them again.
        m_HoverRows.push_back(
            {FindPart<VadevFramework::UIOnHoverEvent>(std::string(paths.toggle) + "/Button").Get(),
             FindPart<Engine::CanvasGroup>(std::string(paths.toggle) + "/Button/Toggle/Background/Hover").Get()});
    }
    m_MovePic = FindPart<Engine::RectTransform>("PnlMain/—/MovePic");
    m_GeneralContent =
        FindPart<Engine::RectTransform>(std::string(kCardsPath).substr(0, std::string(kCardsPath).size() - 1));
    m_BottomArrow =
        FindPart<Engine::CanvasGroup>("PnlMain/GeneralSettingPanel/PnlMain/Scroll View/Viewport/Bottom/Arrow");
}

void SettingView::FindRows() {
    // Takes two paths because a switch gets its hover events on its "/Button" child while the
    // highlight hangs under the row itself. Levels and entries pass the same path twice.
    auto hoverRow = [this](const std::string& eventPath, const std::string& rowPath) {
        m_HoverRows.push_back({FindPart<VadevFramework::UIOnHoverEvent>(eventPath).Get(),
                               FindPart<Engine::CanvasGroup>(rowPath + "/Hover").Get()});
    };
    for (size_t i = 0; i < m_Levels.size(); ++i) {
        const std::string row = RowPath(kLevelRows[i]);
        m_Levels[i].sub = FindPart<VadevFramework::UIOnHoverTap>(row + "/SubBtn");
        m_Levels[i].add = FindPart<VadevFramework::UIOnHoverTap>(row + "/AddBtn");
        m_Levels[i].slider = FindPart<VadevFramework::TouchSlider>(row + "/SliderRoot");
        hoverRow(row, row);
    }
    for (size_t i = 0; i < m_Switches.size(); ++i) {
        const std::string row = RowPath(kSwitchRows[i]);
        m_Switches[i].button = FindPart<VadevFramework::UIOnHoverTap>(row + "/Button");
        // The indicator and its look are two components of the same object: the first holds the
        // knob's value, the second the tint.
        m_Switches[i].indicator = FindPart<Engine::Slider>(row + "/Slider");
        m_Switches[i].look = FindPart<Engine::Image>(row + "/Slider");
        hoverRow(row + "/Button", row);
    }
    for (size_t i = 0; i < m_Entries.size(); ++i) {
        const std::string row = RowPath(kEntryRows[i]);
        m_Entries[i] = FindPart<VadevFramework::UIOnHoverTap>(row);
        hoverRow(row, row);
    }
    m_SpaceCard = FindPart<Engine::RectTransform>(std::string(kCardsPath) + "SpaceCard");
    // The canvas group is on the ray row itself, so SetSpaceCard fades the whole row and not just
    // its button.
    m_ThreeDofRayContent =
        FindPart<Engine::CanvasGroup>(RowPath(kSwitchRows[static_cast<int>(SettingSwitch::ThreeDofRay)]));
    m_EyeRow = FindPart<Engine::GameObject>(RowPath(kSwitchRows[static_cast<int>(SettingSwitch::EyeProtection)]));
    m_DisplayCard = FindPart<Engine::RectTransform>(std::string(kCardsPath) + "DisplayCard");
    m_DisplayRows = FindPart<Engine::Transform>(std::string(kCardsPath) + "DisplayCard/Scroll View/Viewport/Content");
}

void SettingView::FindInfo() {
    const std::string info = kInfoPath;
    m_DeviceName = FindPart<Engine::Text>(info + "DeviceNameText/DeviceNameValue");
    m_SN = FindPart<Engine::Text>(info + "SVText/SNValue");
    m_OSVersion = FindPart<Engine::Text>(info + "OSVersionText/OSVersionValue");
    m_FixedVersion = FindPart<Engine::Text>(info + "FixedVersionText/FixedVersionValue");
    // The tap target is the whole serial-number row, not the value text inside it.
    m_SNButton = FindPart<VadevFramework::UIOnHoverTap>(info + "SVText");
    const std::string contact = std::string(kHelpPath) + "ContactUsButton";
    m_ContactUs = FindPart<VadevFramework::UIOnHoverTap>(contact);
    // The highlight here is an image inside the button, not a "/Hover" child as in the rows of the
    // general page.
    m_HoverRows.push_back({FindPart<VadevFramework::UIOnHoverEvent>(contact).Get(),
                           FindPart<Engine::CanvasGroup>(contact + "/Image/Image0").Get()});
}

// The text objects are looked up here and not kept. As this runs only from OnCreate, a later
// change of language does not reach these labels through this class.
void SettingView::SetTexts() {
    using VadevFramework::TDLanguageTable;
    auto set = [this](const std::string& path, const char* key) {
        if (auto text = FindPart<Engine::Text>(path)) text->SetText(TDLanguageTable::Get(key));
    };
    for (const SettingPagePaths& paths : kPagePaths)
        set(std::string(paths.toggle) + "/Button/Toggle/Label", paths.label);
    for (const char* card : kCards) set(std::string(kCardsPath) + card + "/Scroll View/Icon/Title", card);
    for (const auto& row : kLevelRows) set(RowPath(row) + "/Text", row.textKey);
    for (const auto& row : kSwitchRows) set(RowPath(row) + "/Text", row.textKey);
    for (const auto& row : kEntryRows) set(RowPath(row) + "/Text", row.textKey);
    for (const auto& row : kLevelRows) {
        // The signs are literals, so they need no language key.
        if (auto minus = FindPart<Engine::Text>(RowPath(row) + "/SubBtn/Text")) minus->SetText("-");
        if (auto plus = FindPart<Engine::Text>(RowPath(row) + "/AddBtn/Text")) plus->SetText("+");
    }
    const std::string info = kInfoPath;
    SetTitle(FindPart<Engine::Text>(info + "SystemTitle").Get(), "SystemTitle");
    SetTitle(FindPart<Engine::Text>(info + "VersionTitle").Get(), "VersionTitle");
    set(info + "DeviceNameText/Image/DeviceName", "DeviceName");
    set(info + "SVText/Image/SN", "DeviceSN");
    set(info + "OSVersionText/Image/OSVersion", "OSVersion");
    set(info + "FixedVersionText/Image/FixedVersion", "FixedVersion");
    SetTitle(FindPart<Engine::Text>(std::string(kHelpPath) + "HelpTitle").Get(), "HelpTitle");
    set(std::string(kHelpPath) + "ContactUsButton/Image/Text", "Contact Us");
}

// Besides the page lock, this connects the three sliders' value changes to their receivers.
void SettingView::LockPageWhileDragging() {
    for (LevelRefs& level : m_Levels) {
        if (!level.slider) continue;
        // Holds its own reference to the general page's list, where the level rows live. The list
        // must be enabled again when the drag ends, or the page would stay unscrollable.
        level.slider->SwipeAction = [list = m_Pages[0].list](bool dragging) {
            if (!list) return;
            if (dragging)
                list->Disable();
            else
                list->Enable();
        };
    }
    // Gives null both for a missing touch slider and for one without an inner slider, so each
    // wiring below is simply skipped.
    auto slider = [this](SettingLevel level) {
        const auto& touch = m_Levels[static_cast<size_t>(level)].slider;
        return touch ? touch->Slider() : nullptr;
    };
    if (Engine::Slider* brightness = slider(SettingLevel::Brightness))
        brightness->onValueChanged.AddListener(
            [](float value) { SystemBrightness::OnBrightValChange(value, nullptr); });
    if (Engine::Slider* audio = slider(SettingLevel::Audio))
        audio->onValueChanged.AddListener([touch = m_Levels[1].slider](float value) {
            SystemVolume::OnVolumeValChange(value, DeviceSlider(touch.Get()), nullptr);
        });
    // The handler captures this view, so it tests the life token before touching a member; a value
    // change arriving after the view is gone is dropped, as is one without a presenter.
    if (Engine::Slider* ray = slider(SettingLevel::Ray))
        ray->onValueChanged.AddListener([this, life = LifeToken()](float value) {
            if (!life.expired() && m_Presenter) m_Presenter->OnRayValChange(value);
        });
}

SettingPageParts SettingView::Page(SettingPage page) const {
    const PageRefs& refs = m_Pages[static_cast<size_t>(page)];
    return {refs.page.Get(), refs.list.Get(), refs.tab.Get(), refs.toggle.Get()};
}

// A part that was not found comes back null, so callers must check each pointer. The enum value is
// not range-checked.
SettingLevelParts SettingView::Level(SettingLevel level) const {
    const LevelRefs& refs = m_Levels[static_cast<size_t>(level)];
    return {refs.sub.Get(), refs.add.Get(), refs.slider.Get()};
}

SettingSwitchParts SettingView::Switch(SettingSwitch row) const {
    const SwitchRefs& refs = m_Switches[static_cast<size_t>(row)];
    return {refs.button.Get(), refs.indicator.Get()};
}

VadevFramework::UIOnHoverTap* SettingView::Entry(SettingEntry row) const {
    return m_Entries[static_cast<size_t>(row)].Get();
}

int SettingView::DisplayCardRows() const { return m_DisplayRows ? m_DisplayRows->childCount() : 0; }

// Only paints the state. Setting the value without notifying keeps the slider's own listeners from
// taking it for a user's change.
void SettingView::SetIndicator(SettingSwitch row, bool on) {
    static constexpr Engine::Color kOnLook{0.3f, 0.6f, 1, 0.9f};
    static constexpr Engine::Color kOffLook{1, 1, 1, 0.2f};
    SwitchRefs& refs = m_Switches[static_cast<size_t>(row)];
    if (refs.indicator) refs.indicator->SetValueWithoutNotify(on ? 1.0f : 0.0f);
    if (refs.look) refs.look->SetColor(on ? kOnLook : kOffLook);
}

void SettingView::ShowBottom(bool isShow) {
    if (m_BottomArrow) VadevFramework::CanvasGroupExtends::SetActive(m_BottomArrow.Get(), isShow);
}

// Judged by the arrow's alpha, so a partly faded arrow counts as shown and a missing one as
// hidden.
bool SettingView::BottomShown() const { return m_BottomArrow && m_BottomArrow->alpha() > 0; }

void SettingView::Set3DofRayAnim() { SetSpaceCard(true); }

void SettingView::Set3DofRayLayout() { SetSpaceCard(false); }

// Reads the mode from ThreeDofManager and takes no argument for it, so the mode must be switched
// before this is called. On gives a card 400 high with the ray row visible; off gives 280 with the
// row at alpha 0.
void SettingView::SetSpaceCard(bool animate) {
    const bool on = VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable();
    const glm::vec2 size = on ? m_SpaceCardSizeDelta_On : m_SpaceCardSizeDelta_Off;
    const float alpha = on ? 1.0f : 0.0f;
    Engine::RectTransform* card = m_SpaceCard.Get();
    Engine::CanvasGroup* content = m_ThreeDofRayContent.Get();
    // The animation needs both parts. If one is missing, the other jumps to its final state
    // instead.
    if (animate && card && content) {
        auto resize = Engine::Tweens::To<glm::vec2>([card] { return card->sizeDelta(); },
                                                    [card](glm::vec2 value) { card->SetSizeDelta(value); }, size,
                                                    kSettingAnimSeconds, card);
        auto sequence = Engine::Tweens::NewSequence();
        sequence->Append(resize).Join(Engine::Tweens::Fade(content, alpha, kSettingAnimSeconds));
    } else {
        if (card) card->SetSizeDelta(size);
        if (content) content->SetAlpha(alpha);
    }
    VadevFramework::UIOnHoverTap* rayButton = m_Switches[static_cast<size_t>(SettingSwitch::ThreeDofRay)].button.Get();
    // An alpha of 0 alone does not set whether the button reacts, so that is done here. With the
    // mode off, only the animated call disables the button; the plain layout call leaves it as it
    // was.
    if (rayButton && (animate || on)) rayButton->SetInteractable(on);
}

// The base call goes first, and the tweens are then appended to m_ViewSequence, with the scale
// running alongside the fade. InQuint holds the fade back: after half of the 0.3 seconds alpha is
// only about 0.03 (0.5 to the fifth power).
void SettingView::ShowEnterAnim() {
    AnimViewBase::ShowEnterAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 1, kSettingAnimSeconds);
    fade->SetEase(Engine::Ease::InQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), 1.0f, kSettingAnimSeconds));
}

void SettingView::ShowHideAnim() {
    AnimViewBase::ShowHideAnim();
    auto fade = Engine::Tweens::Fade(RootCanvas(), 0, kSettingAnimSeconds);
    // OutQuint does most of the fade early: at half time about 97 percent is done, so the screen
    // is nearly gone while it is still growing.
    fade->SetEase(Engine::Ease::OutQuint);
    m_ViewSequence->Append(fade).Join(Engine::Tweens::Scale(Root(), kSettingHiddenScale, kSettingAnimSeconds));
}

// Sets the start values for ShowEnterAnim, which tweens only towards its targets. Without them a
// screen already at alpha 1 and scale 1 would appear with no visible animation.
void SettingView::ResetAnimState() {
    AnimViewBase::ResetAnimState();
    if (RootCanvas()) RootCanvas()->SetAlpha(0);
    if (Root()) Root()->SetLocalScale(glm::vec3(kSettingHiddenScale));
}

}  // namespace Nimbo
