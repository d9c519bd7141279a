#pragma once

#include "engine/core/Component.h"

namespace Engine {

// The reflections an object's surroundings cast on it. Only the intensity
// the reflections are drawn with is kept (1 unless a template or a screen
// sets another); nothing is drawn. Main thread only.
class ReflectionProbe final : public Behaviour {
public:
    ReflectionProbe() = default;

    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

private:
    float m_Intensity = 1;
};

}  // namespace Engine
