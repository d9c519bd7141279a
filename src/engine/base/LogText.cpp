/*
 * Turns outside text into log text by walking it one UTF-8 sequence at a time: SequenceLength
 * judges the next bytes, and Escaped copies, abbreviates or hex-escapes them. Bounded picks its
 * cut first and escapes only the kept part, so the limit counts input bytes and the result can be
 * longer.
 */
#include "engine/base/LogText.h"

#include <cstdint>
#include <string>

namespace Engine {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence that starts `text`, or 0. Overlong
// forms, surrogates and code points past U+10FFFF are not valid.
size_t SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    // The first byte is read unchecked, so `text` must not be empty; the loop condition in Escaped
    // ensures that.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    size_t length = 0;
    // The range allowed for the second byte. The leads E0, ED, F0 and F4 narrow it, which rules
    // out overlong forms, surrogates and values past U+10FFFF: E0 80 80 fails because 80 is below
    // A0.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if (!IsContinuation(byte(i))) return 0;
    return length;
}

void AppendHex(std::string& out, unsigned char byte) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[byte >> 4];
    out += kDigits[byte & 0xF];
}

}  // namespace

std::string Engine::LogText::Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const size_t length = SequenceLength(text);
        // U+0080..U+009F, the C1 controls, are C2 80..C2 9F.
        const bool control =
            lead < 0x20 || lead == 0x7F || (length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0);
        if (lead == '\\') {
            out += "\\\\";
        } else if (lead == '\t') {
            out += "\\t";
        } else if (lead == '\n') {
            out += "\\n";
        } else if (lead == '\r') {
            out += "\\r";
        } else if (length == 0 || control) {
            // An invalid byte is escaped alone and the scan resumes at the next one, so E2 41
            // gives \xE2 and then A. A C1 control has both its bytes written.
            for (size_t i = 0; i < (length == 0 ? 1 : length); ++i) AppendHex(out, static_cast<unsigned char>(text[i]));
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length == 0 ? 1 : length);
    }
    return out;
}

std::string LogText::Bounded(std::string_view text) {
    if (text.size() <= kMaxBytes) return Escaped(text);
    // The text is longer than this, so text[kept] exists. If a three-byte character starts at byte
    // 255, byte 256 is a continuation and the cut moves back to 255.
    size_t kept = kMaxBytes;
    // A character is at most four bytes: back up past its continuation bytes.
    for (int step = 0; step < 3 && IsContinuation(static_cast<unsigned char>(text[kept])); ++step) --kept;
    return Escaped(text.substr(0, kept)) + "\u2026 (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Engine
