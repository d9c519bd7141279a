/*
 * Defines the contact page's two interfaces and the view that finds its parts by path in OnCreate.
 * The presenter reaches the parts through IContactUsView alone, so it does not depend on the
 * template's paths.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

class IContactUsView : public virtual VadevFramework::IView {
public:
    // These three can be asked for at any time, but are filled only by OnCreate;
    // ContactUsPresenter tests each for null before using it.
    virtual Engine::Text* Doc() const = 0;
    virtual Engine::Text* Title() const = 0;
    virtual VadevFramework::UIOnHoverTap* BackButton() const = 0;
};

// Adds no calls of its own: the view never calls its presenter for a tap, which goes through the
// callback set on the button.
class IContactUsPresenter : public virtual VadevFramework::IPresenter {};

// The contact page (view 32), template "ContactUsView": the text
// "PnlMain/Image/ContactUsDoc", the title "PnlMain/Image/ContactUsTitle"
// and the back button "PnlMain/Image/BackButton". Main thread only.
class ContactUsView : public VadevFramework::ViewBase<IContactUsPresenter>, public IContactUsView {
public:
    Engine::Text* Doc() const override { return m_Doc.Get(); }
    Engine::Text* Title() const override { return m_Title.Get(); }
    VadevFramework::UIOnHoverTap* BackButton() const override { return m_BackButton.Get(); }

protected:
    void OnCreate() override {
        m_Doc = FindPart<Engine::Text>("PnlMain/Image/ContactUsDoc");
        m_Title = FindPart<Engine::Text>("PnlMain/Image/ContactUsTitle");
        m_BackButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/Image/BackButton");
    }

private:
    Engine::Ref<Engine::Text> m_Doc;
    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BackButton;
};

}  // namespace Nimbo
