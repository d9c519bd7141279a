/*
 * Counts frames and elapsed time, and turns both into a rate whenever the window is over.
 */
#include "shell/util/ShowFps.h"

#include <string>

#include "engine/canvas/Text.h"
#include "engine/core/Time.h"

namespace Nimbo {

void ShowFps::Awake() { fpsText = GetComponent<Engine::Text>(); }

void ShowFps::Update() {
    ++m_FrameCount;
    m_timePassed += Engine::Time::deltaTime();
    if (m_timePassed > fpsMeasuringDelta) {
        // 121 frames in 2.01 seconds give about 60.2, cut to 60.
        m_FPS = static_cast<int>(static_cast<float>(m_FrameCount) / m_timePassed);
        m_FrameCount = 0;
        m_timePassed = 0;
    }
    if (fpsText) fpsText->SetText("FPS:" + std::to_string(m_FPS));
}

}  // namespace Nimbo
