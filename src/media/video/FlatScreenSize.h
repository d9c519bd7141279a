#pragma once

#include <glm/vec2.hpp>

namespace Nimbo {

// The flat screen's size in canvas units for the picture size choice:
// "16:9" fills 1920 x 1080; "Ori" keeps the video's proportions within it,
// filling the width when the video is at least as wide as 16:9 and the
// height otherwise.
class FlatScreenSize {
public:
    FlatScreenSize() = delete;

    static constexpr glm::vec2 kFill{1920, 1080};

    // The video's size as the player reports it, or 1920 x 1080 while it is
    // not known or reported with a side of 0 or less (which would divide by
    // zero).
    static glm::vec2 VideoSizeOrFill(bool known, glm::vec2 reported);
    // The screen's size for a video of `video` (both sides above 0).
    static glm::vec2 Of(glm::vec2 video, bool oriSize);
};

}  // namespace Nimbo
