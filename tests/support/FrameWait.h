#pragma once

#include <chrono>
#include <functional>

namespace NimboTest {

// Runs engine frames (of `step` seconds of engine time) until `done` holds,
// letting other threads run between frames, for at most `limit` of wall
// time. For work that another thread finishes (an HTTP reply, a disk
// write): the frames drain the main-thread dispatcher. Returns done().
bool RunFramesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20),
                    float step = 1.0f / 60);

}  // namespace NimboTest
