/*
 * Finds the picture and the tip at creation and lets the presenter move one and toggle the other;
 * missing parts are ignored.
 */
#include "settings/guidescreens/GuideTwoFingerSwipeView.h"

namespace Nimbo {

void GuideTwoFingerSwipeView::OnCreate() {
    m_Image = FindPart<Engine::Transform>("PnlMain/Image");
    m_Tip = FindPart<Engine::GameObject>("PnlMain/TipText");
}

void GuideTwoFingerSwipeView::UpdataPosY(float y) {
    if (!m_Image) return;
    // Only y changes; x and z keep their values.
    glm::vec3 position = m_Image->localPosition();
    position.y = y;
    m_Image->SetLocalPosition(position);
}

void GuideTwoFingerSwipeView::SetTipActive(bool active) {
    if (m_Tip) m_Tip->SetActive(active);
}

}  // namespace Nimbo
