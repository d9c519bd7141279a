/*
 * Encodes and decodes by passing each group of three bytes through a 24-bit number that is cut
 * into four 6-bit values. Decoding uses a reverse table built at compile time from the same
 * alphabet string, in which -1 marks a character that is not allowed. Only the last group may be
 * short, and its padding tells how many bytes it holds.
 */
#include "engine/base/Base64.h"

#include <array>

namespace Engine {
namespace {

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<int, 256> Base64Values() {
    std::array<int, 256> values{};
    for (int& value : values) value = -1;
    for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kBase64Alphabet[i])] = i;
    return values;
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Each started group of three takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Missing bytes count as zero bits: the single byte 0x4D gives the values 19 and 16, so
        // "TQ==".
        std::uint32_t group = std::uint32_t{bytes[i]} << 16;
        if (left > 1) group |= std::uint32_t{bytes[i + 1]} << 8;
        if (left > 2) group |= bytes[i + 2];
        text += kBase64Alphabet[(group >> 18) & 63];
        text += kBase64Alphabet[(group >> 12) & 63];
        text += left > 1 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        text += left > 2 ? kBase64Alphabet[group & 63] : '=';
    }
    return text;
}

ErrorOr<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    static constexpr std::array<int, 256> kValues = Base64Values();
    if (text.size() % 4 != 0) return Error{"Base64 text of " + std::to_string(text.size()) + " characters"};
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // A "=" counts as padding just in the last group, and in its third place only when the
        // fourth is one too; elsewhere it meets the table's -1 and is refused.
        const int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=' && text[i + 3] == '=') : 0;
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const int value = k >= 4 - pad ? 0 : kValues[static_cast<unsigned char>(c)];
            if (value < 0) return Error{"no Base64 character at " + std::to_string(i + k)};
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (pad < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (pad < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

}  // namespace Engine
