/*
 * Looks up each of the three preset arrays separately, so their lengths may differ and a missing
 * entry leaves that part of the transform as it was.
 */
#include "ui/curved/CanvasTransformSetupper.h"

#include "engine/core/Transform.h"

namespace VadevFramework {
namespace {

// The sign test comes first because -1 cast to size_t would be a huge index.
const glm::vec3* Entry(const std::vector<glm::vec3>& presets, int index) {
    return index >= 0 && static_cast<size_t>(index) < presets.size() ? &presets[static_cast<size_t>(index)] : nullptr;
}

}  // namespace

void CanvasTransformSetupper::Setup(int index) {
    Engine::Transform* t = transform();
    if (const glm::vec3* position = Entry(m_Position, index)) t->SetLocalPosition(*position);
    if (const glm::vec3* rotation = Entry(m_Rotation, index)) t->SetLocalEulerAngles(*rotation);
    if (const glm::vec3* scale = Entry(m_Scale, index)) t->SetLocalScale(*scale);
}

}  // namespace VadevFramework
