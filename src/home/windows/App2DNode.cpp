#include "home/windows/App2DNode.h"

#include "engine/core/GameObject.h"

namespace Nimbo {
namespace {

constexpr const char* kApp2DShader = "Nimbo/RotatedPicture";

}  // namespace

void App2DNode::Bind() {
    m_Rect = Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(transform()));
    m_Raw = Engine::Ref<Engine::RawImage>(gameObject()->GetComponent<Engine::RawImage>());
    m_Mat = std::make_shared<Engine::Material>(kApp2DShader);
    m_Mat->SetFloat("_RotationAngle", 90);
    if (m_Raw) m_Raw->SetMaterial(m_Mat);
}

void App2DNode::SetRawState(AppOrientation ori) {
    m_CurrentOri = ori;
    glm::vec2 size;
    switch (ori) {
        case AppOrientation::Portrait:
            size = glm::vec2(Size.y > 0 ? Size.x * kPortraitHeight / Size.y : 0, kPortraitHeight);
            break;
        case AppOrientation::LandScapeRight:
        case AppOrientation::LandScapeLeft:
            size = glm::vec2(kLandscapeWidth, Size.x > 0 ? Size.y * kLandscapeWidth / Size.x : 0);
            break;
        default: return;
    }
    if (m_Mat) m_Mat->SetFloat("_RotationAngle", 90);
    if (m_Rect) m_Rect->SetSizeDelta(size);
    if (m_Raw) {
        m_Raw->SetMaterialDirty();
        m_Raw->SetVerticesDirty();  // the engine rebuilds a graphic's mesh only when told
    }
}

void App2DNode::SetTexture(std::shared_ptr<Engine::Texture2D> texture) {
    if (m_Raw) m_Raw->SetTexture(std::move(texture));
}

}  // namespace Nimbo
