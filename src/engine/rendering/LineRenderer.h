#pragma once

#include "engine/rendering/Renderer.h"

namespace Engine {

// Draws a line along its object's forward axis from the object's origin to
// local z 1 (the object's z scale sets its length), its width going from
// startWidth to endWidth. Main thread only.
class LineRenderer final : public Renderer {
public:
    LineRenderer() = default;

    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }

private:
    float m_StartWidth = 1;
    float m_EndWidth = 1;
};

}  // namespace Engine
