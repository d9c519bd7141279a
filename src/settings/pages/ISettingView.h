#pragma once

#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/touch/SwipeList.h"
#include "ui/touch/TouchSlider.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The three pages of the settings screen, in tab order.
enum class SettingPage { General, SystemInfo, UserHelp };
// The level rows, switch rows and entry rows of the general page.
enum class SettingLevel { Brightness, Audio, Ray };
enum class SettingSwitch { HVScreen, EyeProtection, VoicePerm, CueTone, Shock, ThreeDof, ThreeDofRay };
enum class SettingEntry { Definition, Interpupillary, VoiceWord };

// One page with its tab: the page's group and swipe list, the tab's tap
// button and toggle.
struct SettingPageParts {
    Engine::CanvasGroup* page = nullptr;
    VadevFramework::SwipeList* list = nullptr;
    VadevFramework::UIOnHoverTap* tab = nullptr;
    Engine::Toggle* toggle = nullptr;
};

// A level row: minus and plus, and the touch slider.
struct SettingLevelParts {
    VadevFramework::UIOnHoverTap* sub = nullptr;
    VadevFramework::UIOnHoverTap* add = nullptr;
    VadevFramework::TouchSlider* slider = nullptr;
};

// A switch row: the tap button and the two-state indicator (1 on, 0 off).
struct SettingSwitchParts {
    VadevFramework::UIOnHoverTap* button = nullptr;
    Engine::Slider* indicator = nullptr;
};

// A row that lights its highlight while the ray is over it.
struct SettingHoverRow {
    VadevFramework::UIOnHoverEvent* hover = nullptr;
    Engine::CanvasGroup* highlight = nullptr;  // null: none to light
};

// The settings screen (view 2) as its presenter drives it.
class ISettingView : public virtual VadevFramework::IView {
public:
    virtual SettingPageParts Page(SettingPage page) const = 0;
    virtual SettingLevelParts Level(SettingLevel level) const = 0;
    virtual SettingSwitchParts Switch(SettingSwitch row) const = 0;
    virtual VadevFramework::UIOnHoverTap* Entry(SettingEntry row) const = 0;
    virtual std::vector<SettingHoverRow> HoverRows() const = 0;
    virtual Engine::RectTransform* TabMarker() const = 0;
    virtual Engine::RectTransform* GeneralContent() const = 0;
    // The eye-protection row and the display card's rectangle and row count.
    virtual Engine::GameObject* EyeProtectionRow() const = 0;
    virtual Engine::RectTransform* DisplayCard() const = 0;
    virtual int DisplayCardRows() const = 0;
    // The system-information page's values, its serial-number row and the
    // help page's contact entry.
    virtual Engine::Text* DeviceNameValue() const = 0;
    virtual Engine::Text* SNValue() const = 0;
    virtual Engine::Text* OSVersionValue() const = 0;
    virtual Engine::Text* FixedVersionValue() const = 0;
    virtual VadevFramework::UIOnHoverTap* SNButton() const = 0;
    virtual VadevFramework::UIOnHoverTap* ContactUsButton() const = 0;

    // The switch's indicator at 1 (on) or 0 (off), without notifying; its
    // look follows.
    virtual void SetIndicator(SettingSwitch row, bool on) = 0;
    virtual void ShowBottom(bool isShow) = 0;
    virtual bool BottomShown() const = 0;
    // The space card grows (3DoF on) or shrinks over 0.3 s; the layout
    // form does it at once and leaves the 3DoF-ray button alone when off.
    virtual void Set3DofRayAnim() = 0;
    virtual void Set3DofRayLayout() = 0;
};

// The settings screen's presenter as the view reaches it.
class ISettingPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void OnRayValChange(float val) = 0;
};

}  // namespace Nimbo
