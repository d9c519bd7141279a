/*
 * Looks up the screen's parts once at creation, sets the localized caption and forwards slider
 * moves and back taps to the presenter. The presenter later reaches the same parts through the
 * getters and checks them for null.
 */
#include "settings/interpupillary/InterpupillaryView.h"

#include <string>

#include "framework/tables/TDLanguage.h"

namespace Nimbo {

void InterpupillaryView::OnCreate() {
    static constexpr const char* kSlider = "PnlMain/BGCanvas/InterpupillarySlider";
    static constexpr const char* kHandle =
        "PnlMain/BGCanvas/InterpupillarySlider/Slider/Slider/Handle Slide Area/Handle";
    m_InterpupilSlider = FindPart<VadevFramework::TouchSlider>(kSlider);
    m_sliderHandler = FindPart<Engine::Image>(kHandle);
    // The number sits below the handle in the hierarchy, so it travels with the handle as the
    // slider moves.
    m_InterpupilValText = FindPart<Engine::Text>(std::string(kHandle) + "/InpValText");
    m_returnTap = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/BGCanvas/BackButton");
    if (Root())
        m_spriteTable = Engine::Ref<VadevFramework::SpriteTable>(Root()->GetComponent<VadevFramework::SpriteTable>());
    if (Engine::Text* caption = FindPart<Engine::Text>(std::string(kSlider) + "/Slider/Text").Get())
        caption->SetText(VadevFramework::TDLanguageTable::Get("Interpupillary"));
    if (Engine::Slider* slider = m_InterpupilSlider ? m_InterpupilSlider->Slider() : nullptr)
        slider->onValueChanged.AddListener([this, life = LifeToken()](float val) {
            // The callback holds a bare pointer to the view, so the life token is tested before
            // any member is read. The presenter is tested too, as it may not be attached when the
            // slider changes.
            if (!life.expired() && m_Presenter) m_Presenter->OnInterpupilValChange(val);
        });
    if (m_returnTap)
        m_returnTap->SetTapEvent([this, life = LifeToken()] {
            if (!life.expired() && m_Presenter) m_Presenter->CloseEvent();
        });
}

}  // namespace Nimbo
