#pragma once

#include <memory>
#include <string>
#include <vector>

#include "browser/navbar/IBrowserNavView.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverShowHide.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/input/SystemInputField.h"
#include "ui/keyboard/TouchInputField.h"
#include "ui/views/AnimViewBase.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {

// The navigation bar of a web window (view 18), from the template
// "BrowserNavView" of "AssetBundle/browsernavview.assetbundle", under the
// object tagged "WindowUI" when no parent is given: the panel
// "PnlMain" with the address (the field "InputField", typed into through
// "TouchInputField", whose finished text goes to EndEditorUrl), back,
// forward, refresh, favourites, close and 3D buttons, and the viewing-mode
// pop-up "PopWindows". Only the vertical place of "PnlMain" moves: 490
// shown, 590 out of the way. Showing fades the root in while it scales to
// 1, hiding fades it out while it grows to 1.5; a hidden bar has an empty
// field, its address entry off and its buttons' canvas shown. Main thread
// only.
class BrowserNavView : public VadevFramework::AnimViewBase<IBrowserNavPresenter>, public IBrowserNavView {
public:
    static constexpr VadevFramework::ParentInfoAttribute kParentInfo{VadevFramework::FindType::FindWithTag, "WindowUI"};
    std::optional<VadevFramework::ParentInfoAttribute> ParentInfo() const override {
        return VadevFramework::ParentInfoOf<BrowserNavView>();
    }
    static constexpr float def_PnlPosy = 490;
    static constexpr float up_PnlPosy = 590;
    static constexpr float kSlideSeconds = 0.5f;

    static const std::vector<std::string>& TemplatePaths();

    Engine::GameObject* CloseBtn() const override;
    void Selsect2DBtn(bool isSelect) override;
    void Selsect3DLRBtn(bool isSelect) override;
    void Selsect3DUDBtn(bool isSelect) override;
    void UrlChange(const std::string& url) override;
    void SetForward(bool active) override;
    void SetBack(bool active) override;
    void SetHoverAreaEvent(std::function<void()> enter, std::function<void()> exit) override;
    void SetDefault() override;
    void ShowPopWindows(bool isShow) override;
    void SetVRBtnEnable(bool v) override;
    void ShowNavAnim(bool isShow) override;
    void SetNavPos(bool is3Dof) override;

    // The panel's vertical place, the address shown, whether the pop-up and the refresh button are on.
    float PanelY() const;
    std::string Url() const;
    bool PopWindowsShown() const;
    bool RefreshEnabled() const;

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;
    void OnHide(VadevFramework::Action callback) override;
    void ShowEnterAnim() override;
    void ShowHideAnim() override;
    void ResetAnimState() override;

private:
    // One history or refresh button: its tap, its background and its hover highlight.
    struct NavButton {
        Engine::Ref<VadevFramework::UIOnHoverTap> tap;
        Engine::Ref<Engine::Selectable> bg;
        Engine::Ref<VadevFramework::UIOnHoverShowHide> highlight;
    };
    // One viewing-mode button and its "normal" image.
    struct ModeButton {
        Engine::Ref<VadevFramework::UIOnHoverTap> tap;
        Engine::Ref<Engine::Image> normal;
        Engine::Ref<VadevFramework::UIOnHoverShowHide> highlight;
    };

    NavButton FindNavButton(const std::string& name);
    ModeButton FindModeButton(const std::string& name);
    void BindTaps();
    void SetPopTexts();
    void MakeAddressEntry();
    static void SetButton(NavButton& button, bool active);
    void SelectMode(ModeButton& button, bool isSelect);
    void SetSprite(Engine::Image* image, const char* sprite);
    void KillSlide();

    Engine::Ref<VadevFramework::SpriteTable> m_Table;
    Engine::Ref<Engine::RectTransform> m_PnlMain;
    Engine::Ref<Engine::RectTransform> m_BG;
    Engine::Ref<VadevFramework::UIOnHoverEvent> m_HoverArea;
    Engine::Ref<Engine::CanvasGroup> m_DefaultCanvas;
    Engine::Ref<Engine::Text> m_SwipeText;
    Engine::Ref<VadevFramework::TouchInputField> m_TouchInput;
    Engine::Ref<VadevFramework::SystemInputField> m_InputField;
    NavButton m_Forward;
    NavButton m_Back;
    NavButton m_Refresh;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_FavBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_CloseBtn;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_VRBtn;
    Engine::Ref<Engine::Image> m_VRBg;
    Engine::Ref<VadevFramework::UIOnHoverShowHide> m_VRHighlight;
    Engine::Ref<Engine::CanvasGroup> m_PopWindows;
    ModeButton m_2D;
    ModeButton m_3DLR;
    ModeButton m_3DUD;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_DefiniteBtn;
    std::shared_ptr<Engine::Tween> m_MoveTweener;
};

}  // namespace Nimbo
