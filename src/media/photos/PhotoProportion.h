#pragma once

#include <glm/vec2.hpp>

#include "ui/files/MediaRecords.h"

namespace Nimbo {

// The photo viewer's flat screen: a photo's proportions from its record and
// the screen's size for them, within 1920 x 1080 canvas units.
class PhotoProportion {
public:
    PhotoProportion() = delete;

    static constexpr float kFallback = 16.0f / 9.0f;

    // Width ÷ height of the record, parsed as floats; 16:9 (with a log line)
    // when either is missing or unparsable or the result is not a finite
    // number above 0 (a height of 0, a picture that failed to load).
    static float Of(const VadevFramework::Photo& photo);
    // The flat screen for proportions r, as the video player's "Ori" size:
    // 1920 x 1920 ÷ r for photos at least as wide as 16:9, else 1080 × r by 1080.
    static glm::vec2 FlatSize(float r);
};

}  // namespace Nimbo
