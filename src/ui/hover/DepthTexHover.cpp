/*
 * Turns the pointer dot's world position into an offset from the image's centre and hands it to
 * the material each frame. Enter and exit only switch m_Enter, which gates Update, and exit also
 * clears the vector so the spot does not stay behind.
 */
#include "ui/hover/DepthTexHover.h"

#include <cmath>

#include "engine/assets/Material.h"
#include "engine/canvas/RectTransform.h"
#include "ui/input/SwitchModeLogic.h"

namespace VadevFramework {
namespace {

// Built once, so the per-frame call does not construct the string again.
const std::string& MouseParam() {
    static const std::string name = "_Mouse";
    return name;
}

}  // namespace

void DepthTexHover::OnPointerEnter(Engine::PointerEventData&) { m_Enter = true; }

void DepthTexHover::OnPointerExit(Engine::PointerEventData&) {
    m_Enter = false;
    if (Engine::RawImage* image = m_Render.Get(); image && image->material())
        image->material()->SetVector(MouseParam(), glm::vec4(0.0f));
}

void DepthTexHover::Update() {
    Engine::RawImage* image = m_Render.Get();
    if (!m_Enter || !image || !image->material() || !image->rectTransform()) return;
    glm::vec3 dot = SwitchModeLogic::Instance().DotPos();
    m_HoverPos = {dot.x, dot.y};
    m_FourCornersArray = image->rectTransform()->GetWorldCorners();
    // Corner 1 is used as top left and corner 3 as bottom right; only their world x and y count.
    const glm::vec3& topLeft = m_FourCornersArray[1];
    const glm::vec3& bottomRight = m_FourCornersArray[3];
    float width = bottomRight.x - topLeft.x;
    float height = topLeft.y - bottomRight.y;
    if (std::abs(width) < 1e-6f || std::abs(height) < 1e-6f || m_Multi == 0) return;
    float u = (m_HoverPos.x - topLeft.x) / width;
    // v grows downwards from the top edge. With m_Multi 20, a dot halfway down the right edge has
    // u = 1 and v = 0.5, which gives (0.025, 0).
    float v = (topLeft.y - m_HoverPos.y) / height;
    image->material()->SetVector(MouseParam(), {(u - 0.5f) / m_Multi, (v - 0.5f) / m_Multi, 0, 0});
}

}  // namespace VadevFramework
