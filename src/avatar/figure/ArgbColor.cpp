/*
 * Turns a catalogue colour text into floats from 0 to 1 in the order red, green, blue, alpha.
 */
#include "avatar/figure/ArgbColor.h"

#include <string>

#include "engine/base/LogText.h"
#include "engine/core/Debug.h"

namespace Nimbo {

std::optional<glm::vec4> ArgbColor::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#') return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    glm::vec4 color(1.0f);
    // "#FF8000" runs parts 0 to 2 and gives 1, 0.502 and 0; part 3 fails the test 7 < 7, so alpha
    // keeps its starting 1. The length check above makes each pair complete.
    for (std::size_t part = 0; part * 2 + 1 < text.size(); ++part) {
        const int high = digit(text[1 + part * 2]);
        const int low = digit(text[2 + part * 2]);
        if (high < 0 || low < 0) return std::nullopt;
        color[static_cast<glm::length_t>(part)] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return color;
}

glm::vec4 ArgbColor::ParseOrWhite(std::string_view text) {
    if (auto color = Parse(text)) return *color;
    Engine::Debug::LogWarning("ArgbColor: \"" + Engine::LogText::Bounded(text) + "\" is no colour; white is used");
    return glm::vec4(1.0f);
}

}  // namespace Nimbo
