#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "ui/curved/ICanvasParamSetupper.h"

namespace VadevFramework {

// Preset angles of the curved canvas on its object: Setup(i) sets the
// controller's Angle to m_Angle[i] (the radius is not refreshed); an index
// out of range does nothing. The presets are scene settings. Main thread only.
class CanvasCurvedSetupper : public Engine::MonoBehaviour, public ICanvasParamSetupper {
public:
    CanvasCurvedSetupper() = default;

    std::vector<float> m_Angle;

    void Setup(int index) override;
};

}  // namespace VadevFramework
