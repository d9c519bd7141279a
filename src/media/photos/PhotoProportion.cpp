/*
 * Turns the width and height texts of a photo record into one width-to-height ratio, and passes a
 * ratio on to FlatScreenSize for the screen's size. Of() parses both sides separately and takes
 * kFallback when they give no usable ratio.
 */
#include "media/photos/PhotoProportion.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Debug.h"
#include "media/video/FlatScreenSize.h"

namespace Nimbo {
namespace {

std::optional<float> ParsePhotoSide(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    if (text->empty()) return std::nullopt;
    char* end = nullptr;
    const float value = std::strtof(text->c_str(), &end);
    // Text left over after the number refuses the side: "1080" parses, "1080px" does not.
    if (end != text->c_str() + text->size()) return std::nullopt;
    return value;
}

}  // namespace

float PhotoProportion::Of(const VadevFramework::Photo& photo) {
    const std::optional<float> width = ParsePhotoSide(photo.width);
    const std::optional<float> height = ParsePhotoSide(photo.height);
    if (width && height && *width > 0 && *height > 0) {
        const float r = *width / *height;
        // Two positive sides can still divide to infinity or round down to 0.
        if (std::isfinite(r) && r > 0) return r;
    }
    Engine::Debug::LogWarning("PhotoProportion: the photo " + photo.filePath.value_or("") + " has the size " +
                              photo.width.value_or("?") + " x " + photo.height.value_or("?") + "; 16:9 is taken");
    return kFallback;
}

glm::vec2 PhotoProportion::FlatSize(float r) { return FlatScreenSize::Of({r, 1.0f}, true); }

}  // namespace Nimbo
