/*
 * Alternates engine frames with short sleeps, testing the condition before each frame and once
 * more past the deadline, so work finished at the last moment still counts.
 */
#include "support/FrameWait.h"

#include <thread>

#include "engine/core/FrameLoop.h"

namespace NimboTest {

bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit, float step) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return done();
        Engine::FrameLoop::RunFrame(step);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace NimboTest
