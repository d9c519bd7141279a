/*
 * Finds the button once at creation and passes its taps to the presenter while the view lives;
 * without the button, nothing is hooked up.
 */
#include "settings/guidescreens/GuideClickBtnView.h"

namespace Nimbo {

void GuideClickBtnView::OnCreate() {
    m_Btn = FindPart<VadevFramework::UIOnHoverTap>("PnlMain/Btn");
    if (!m_Btn) return;
    m_Btn->AddTapEvent([this, life = LifeToken()] {
        if (!life.expired() && m_Presenter) m_Presenter->OnBtnTap();
    });
}

}  // namespace Nimbo
