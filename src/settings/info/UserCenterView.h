/*
 * Gives the user centre's presenter its canvas groups, text and buttons through an interface of
 * plain getters. OnCreate finds each part by its path and stores a reference, and the getters
 * return what is stored. The view decides nothing about the steps: the presenter's show, its taps
 * and its timed routine choose which group is visible.
 */
#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

class IUserCenterView : public virtual VadevFramework::IView {
public:
    virtual Engine::CanvasGroup* TextCanvas() const = 0;
    // A child of the text group with a group of its own, so the presenter can keep the button
    // hidden while the timed texts run.
    virtual Engine::CanvasGroup* ButtonCanvas() const = 0;
    virtual Engine::CanvasGroup* InputCanvas() const = 0;
    virtual Engine::CanvasGroup* WelcomeCanvas() const = 0;
    virtual Engine::Text* ContentText() const = 0;
    // Its tap swaps the text group for the input group.
    virtual VadevFramework::UIOnHoverTap* BecomeButton() const = 0;
    // Its tap swaps the input group for the welcome group, the last step; from there the close
    // button or the back key leads out.
    virtual VadevFramework::UIOnHoverTap* DefineButton() const = 0;
    // Lies directly under "PnlMain", outside the four groups, so hiding them does not hide it.
    virtual VadevFramework::UIOnHoverTap* QuitButton() const = 0;
};

class IUserCenterPresenter : public virtual VadevFramework::IPresenter {};

// The user centre (view 44), template "UserCenterView": the welcome text
// with its sign-up button, the input step and the final welcome, each a
// group under "PnlMain", and the close button. Main thread only.
class UserCenterView : public VadevFramework::ViewBase<IUserCenterPresenter>, public IUserCenterView {
public:
    Engine::CanvasGroup* TextCanvas() const override { return textCanvas.Get(); }
    Engine::CanvasGroup* ButtonCanvas() const override { return buttonCanvas.Get(); }
    Engine::CanvasGroup* InputCanvas() const override { return inputCanvas.Get(); }
    Engine::CanvasGroup* WelcomeCanvas() const override { return welcomeCanvas.Get(); }
    Engine::Text* ContentText() const override { return contentText.Get(); }
    VadevFramework::UIOnHoverTap* BecomeButton() const override { return becomeButton.Get(); }
    VadevFramework::UIOnHoverTap* DefineButton() const override { return defineButton.Get(); }
    VadevFramework::UIOnHoverTap* QuitButton() const override { return quitButton.Get(); }

protected:
    // The paths follow the template's nesting: the text and the button group are both below
    // "TextCanvas", so renaming that node breaks four of these lookups.
    void OnCreate() override {
        textCanvas = FindPart<Engine::CanvasGroup>("PnlMain/TextCanvas");
        buttonCanvas = FindPart<Engine::CanvasGroup>("PnlMain/TextCanvas/ButtonCanvas");
        inputCanvas = FindPart<Engine::CanvasGroup>("PnlMain/InputCanvas");
        welcomeCanvas = FindPart<Engine::CanvasGroup>("PnlMain/WelcomeCanvas");
        contentText = FindPart<Engine::Text>("PnlMain/TextCanvas/Text");
        becomeButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/TextCanvas/ButtonCanvas/Button");
        defineButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/InputCanvas/Button");
        quitButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/QuitButton");
    }

private:
    Engine::Ref<Engine::CanvasGroup> textCanvas, buttonCanvas, inputCanvas, welcomeCanvas;
    Engine::Ref<Engine::Text> contentText;
    Engine::Ref<VadevFramework::UIOnHoverTap> becomeButton, defineButton, quitButton;
};

}  // namespace Nimbo
