/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of what cannot be
 * converted. DecodeUtf8 takes the length and first bits from the lead byte, adds six bits from
 * each continuation byte, and has WellFormed check the finished value.
 */
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The length of the sequence that `lead` starts and the bits it carries; 0 for a byte that starts none.
int SequenceLength(unsigned char lead, char32_t& bits) {
    if (lead < 0x80) {
        bits = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        bits = lead & 0x1F;
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        bits = lead & 0x0F;
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        bits = lead & 0x07;
        return 4;
    }
    // Continuation bytes (0x80 to 0xBF) and bytes from 0xF8 up end here.
    return 0;
}

bool WellFormed(char32_t value, int length) {
    // Indexed by sequence length, so length must be 1 to 4. The bytes C0 80 decode to 0, which is
    // below 0x80 and is refused.
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length]) return false;  // overlong
    if (value >= 0xD800 && value <= 0xDFFF) return false;
    return value <= 0x10FFFF;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    points.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        char32_t value = 0;
        int length = SequenceLength(static_cast<unsigned char>(text[at]), value);
        bool complete = length > 0 && at + static_cast<size_t>(length) <= text.size();
        for (int i = 1; complete && i < length; ++i) {
            auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
            if ((next & 0xC0) != 0x80) complete = false;
            // For E2 82 AC the value goes from 0x2 to 0x82 to 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        if (complete && WellFormed(value, length)) {
            points.push_back(value);
            at += static_cast<size_t>(length);
        } else {
            points.push_back(kReplacement);
            // Skips one byte, not the claimed length, so that good bytes after a cut sequence are
            // still read: C3 41 gives U+FFFD and then 'A'.
            ++at;
        }
    }
    return points;
}

std::string EncodeUtf8(char32_t codePoint) {
    // Replaced before the branches, so that they only meet values that have a UTF-8 form.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = kReplacement;
    std::string out;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return out;
}

}  // namespace Engine
