#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

// A box in its object's space: centre and full size, turned and scaled
// with the object. Main thread only.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;

    glm::vec3 center() const { return m_Center; }
    void SetCenter(glm::vec3 center) { m_Center = center; }
    glm::vec3 size() const { return m_Size; }
    void SetSize(glm::vec3 size) { m_Size = size; }

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;

private:
    glm::vec3 m_Center{0.0f};
    glm::vec3 m_Size{1.0f};
};

}  // namespace Engine
