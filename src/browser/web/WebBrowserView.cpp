/*
 * Fills the view's references at creation; without a picture element it stops before making any
 * material.
 */
#include "browser/web/WebBrowserView.h"

namespace Nimbo {

void WebBrowserView::OnCreate() {
    m_Node = FindPart<WebBrowserNode>(kNodePath);
    m_Raw = FindPart<Engine::RawImage>(kNodePath);
    if (Root()) m_Table = Engine::Ref<VadevFramework::SpriteTable>(Root()->GetComponent<VadevFramework::SpriteTable>());
    if (!m_Raw) return;
    // An element without a material starts from kShader, giving the copy below a source.
    m_DefMaterial = m_Raw->material() ? m_Raw->material() : std::make_shared<Engine::Material>(kShader);
    m_NewMaterial = std::make_shared<Engine::Material>(*m_DefMaterial);
    m_Raw->SetMaterial(m_NewMaterial);
}

}  // namespace Nimbo
