#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/text/Font.h"
#include "engine/text/FontStyle.h"

namespace Engine {

// What the text generator lays a text out with: the font at a size and
// style, the box (its extents; a zero width never wraps), the wrap modes,
// the line spacing and the scale from label units to pixels.
struct TextGenerationSettings {
    std::shared_ptr<const Font> font;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1;
    glm::vec2 generationExtents{0.0f};
    glm::vec2 pivot{0.5f};
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float scaleFactor = 1;
};

}  // namespace Engine
