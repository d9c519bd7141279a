/*
 * Holds the text part found at creation and writes into it whatever content the presenter pushes
 * at each showing.
 */
#pragma once

#include "engine/canvas/Text.h"
#include "settings/guidescreens/IGuideSubTitleView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The subtitle screen (view 13): one text, "PnlMain/Text". Main thread only.
class GuideSubTitleView : public VadevFramework::ViewBase<IGuideSubTitlePresenter>, public IGuideSubTitleView {
public:
    void SetContent(const std::string& content) override {
        // Content that arrives before OnCreate, or when the part was not found, is dropped.
        if (m_Text) m_Text->SetText(content);
    }
    Engine::Text* Text() const { return m_Text.Get(); }

protected:
    void OnCreate() override { m_Text = FindPart<Engine::Text>("PnlMain/Text"); }

private:
    Engine::Ref<Engine::Text> m_Text;
};

}  // namespace Nimbo
