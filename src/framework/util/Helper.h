#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace VadevFramework {

// Text-to-value conversions for configuration values. Numbers are read in
// the C locale ("1.5"); the whole text must be the number, with white space
// allowed around it and a leading sign; anything else reads as 0. None of
// them throws. Stateless; callable from any thread.
class Helper {
public:
    static int String2Int(std::string_view value) {
        if (std::optional<int> number = ShortDecimal(value)) return *number;
        return ReadInt(value);
    }
    static std::int64_t String2Int64(std::string_view value);
    static float String2Float(std::string_view value) {
        if (std::optional<float> number = ShortFloat(value)) return *number;
        return ReadFloat(value);
    }
    // True for an integer above 0, else the word "true" or "false" in any
    // letter case; false when neither reads.
    static bool String2Bool(std::string_view value) {
        if (std::optional<int> number = ShortDecimal(value)) return *number > 0;
        return ReadBool(value);
    }

    // The first two or three parts between `split` characters, as floats;
    // missing or unreadable parts are 0.
    static glm::vec2 String2Vector2(std::string_view pos, char split = ',');
    static glm::vec3 String2Vector3(std::string_view pos, char split = ',');

    // False for an empty text and for "-1", "null", "Null" and "NULL".
    static bool IsConfigStringValid(std::string_view value);

    // The distribution channel: "China" when the current language
    // (I18Manager) is simplified Chinese, otherwise "Overseas " (with a
    // trailing blank). Main thread only.
    static std::string GetChannel();

private:
    // At most nine digits with an optional leading '-', which is how nearly
    // every number of a table is written: read here, without from_chars's
    // checks (it cannot overflow), so that a table's rows read it inline.
    // Nothing for any other text, which the full rules then read.
    static std::optional<int> ShortDecimal(std::string_view text) {
        const bool negative = !text.empty() && text.front() == '-';
        if (negative) text.remove_prefix(1);
        if (text.empty() || text.size() > 9) return std::nullopt;
        int number = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return std::nullopt;
            number = number * 10 + (c - '0');
        }
        return negative ? -number : number;
    }
    // "[-]digits[.digits]" with at most seven digits in all, read as the
    // quotient of two floats that hold them exactly, which IEEE division
    // rounds as the full rules do; nothing for any other text.
    static std::optional<float> ShortFloat(std::string_view text) {
        const bool negative = !text.empty() && text.front() == '-';
        if (negative) text.remove_prefix(1);
        const std::size_t point = text.find('.');
        const bool hasPoint = point != std::string_view::npos;
        const std::size_t digits = text.size() - (hasPoint ? 1 : 0);
        if (digits == 0 || digits > 7 || (hasPoint && (point == 0 || point + 1 == text.size()))) return std::nullopt;
        std::int32_t mantissa = 0;
        float scale = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i == point) continue;
            const char c = text[i];
            if (c < '0' || c > '9') return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
            if (hasPoint && i > point) scale *= 10;
        }
        const float number = static_cast<float>(mantissa) / scale;
        return negative ? -number : number;
    }
    static int ReadInt(std::string_view value);
    static float ReadFloat(std::string_view value);
    static bool ReadBool(std::string_view value);
};

}  // namespace VadevFramework
