#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/MonoBehaviour.h"
#include "ui/curved/ICanvasParamSetupper.h"

namespace VadevFramework {

// Preset placements of its object: Setup(i) sets the local position, the
// local Euler angles and the local scale, in that order, each from entry i
// of its array when the array has one. The presets are scene settings.
// Main thread only.
class CanvasTransformSetupper : public Engine::MonoBehaviour, public ICanvasParamSetupper {
public:
    CanvasTransformSetupper() = default;

    std::vector<glm::vec3> m_Position;
    std::vector<glm::vec3> m_Rotation;
    std::vector<glm::vec3> m_Scale;

    void Setup(int index) override;
};

}  // namespace VadevFramework
