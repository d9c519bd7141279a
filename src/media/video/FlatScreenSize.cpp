/*
 * Fits a video into the canvas by scaling both sides with one factor.
 */
#include "media/video/FlatScreenSize.h"

namespace Nimbo {

glm::vec2 FlatScreenSize::VideoSizeOrFill(bool known, glm::vec2 reported) {
    return known && reported.x > 0 && reported.y > 0 ? reported : kFill;
}

glm::vec2 FlatScreenSize::Of(glm::vec2 video, bool oriSize) {
    if (!oriSize) return kFill;
    // 3840 x 1600 gives 1920 x 800; 720 x 1280 gives 607.5 x 1080.
    if (video.x / video.y >= kFill.x / kFill.y) return {kFill.x, video.y * kFill.x / video.x};
    return {video.x * kFill.y / video.y, kFill.y};
}

}  // namespace Nimbo
