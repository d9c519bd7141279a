#pragma once

#include <glm/vec2.hpp>

#include "engine/base/Color.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// The blinking text cursor on an image: while enabled it sets the
// rectangle to `size` and alternates the image's colour between newColor
// and oriColor every cycleTime seconds, starting invisible. Disabling
// stops it. The four values are scene settings. Main thread only.
class InputCursor : public Engine::MonoBehaviour {
public:
    InputCursor() = default;

    float cycleTime = 0.2f;
    glm::vec2 size{2, 20};
    Engine::Color oriColor{1, 1, 1, 1};
    Engine::Color newColor{1, 1, 1, 0};

    // Sets the size and the colour: newColor when isColor, else oriColor.
    void ShineAction(bool isColor);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine Shine();

    Engine::Coroutine m_Shine;
};

}  // namespace VadevFramework
