#pragma once

#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace Nimbo {

// The catalogue's colour texts: a number sign and six or eight hexadecimal
// digits (red, green, blue, then alpha; alpha 1 when absent), each pair a
// fraction of 255. Stateless; any thread.
class ArgbColor {
public:
    ArgbColor() = delete;

    // No value for any other text.
    static std::optional<glm::vec4> Parse(std::string_view text);
    // The parsed colour, or white (what the figure shows untinted) with a
    // warning naming the text.
    static glm::vec4 ParseOrWhite(std::string_view text);
};

}  // namespace Nimbo
