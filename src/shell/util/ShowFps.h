#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Engine {
class Text;
}

namespace Nimbo {

// Shows the frame rate in the text on its object as "FPS:<n>", measured
// over windows of fpsMeasuringDelta seconds (0 until the first window has
// passed) and written every frame. Main thread only.
class ShowFps : public Engine::MonoBehaviour {
public:
    ShowFps() = default;

    float fpsMeasuringDelta = 2;
    int FPS() const { return m_FPS; }

protected:
    void Awake() override;
    void Start() override { m_timePassed = 0; }
    void Update() override;

private:
    Engine::Text* fpsText = nullptr;
    float m_timePassed = 0;
    int m_FrameCount = 0;
    int m_FPS = 0;
};

}  // namespace Nimbo
