/*
 * Splits the narration screen into an interface that the presenter works through and a view that
 * finds the widgets in its template. The presenter reaches them only through the two getters, and
 * tests each result before use, since a part may be absent.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

class IDefinitionView : public virtual VadevFramework::IView {
public:
    virtual VadevFramework::UIOnHoverTap* CloseButton() const = 0;
    virtual Engine::Text* SubtitleModeText() const = 0;
};

class IDefinitionPresenter : public virtual VadevFramework::IPresenter {};

// The picture-clarity narration (view 29), template "DefinitionView": the
// close button "PnlMain/BGCanvas/BackButton" and the subtitle line
// "PnlMain/BGCanvas/SubtitleMode/Text". Main thread only.
class DefinitionView : public VadevFramework::ViewBase<IDefinitionPresenter>, public IDefinitionView {
public:
    VadevFramework::UIOnHoverTap* CloseButton() const override { return m_CloseButton.Get(); }
    Engine::Text* SubtitleModeText() const override { return m_SubtitleModeText.Get(); }

protected:
    // The parts are looked up once, here, so the getters are of use only after creation. The paths
    // must match the template's node names; a renamed node would leave its getter without a
    // widget.
    void OnCreate() override {
        m_CloseButton = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BGCanvas/BackButton");
        m_SubtitleModeText = FindPart<Engine::Text>("PnlMain/BGCanvas/SubtitleMode/Text");
    }

private:
    Engine::Ref<VadevFramework::UIOnHoverTap> m_CloseButton;
    Engine::Ref<Engine::Text> m_SubtitleModeText;
};

}  // namespace Nimbo
