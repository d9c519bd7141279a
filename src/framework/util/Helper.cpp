/*
 * Holds the full reading rules behind Helper's inline fast paths, which fall back to them for text
 * they do not take. Numbers go through TryParse, which trims white space, drops a leading plus and
 * insists that from_chars uses up the rest; the callers turn a failed read into 0 or false. The
 * vector readers cut their text at the split character and read each part with String2Float.
 */
#include "framework/util/Helper.h"

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

#include "engine/base/FlagText.h"
#include "framework/tables/I18Manager.h"

namespace VadevFramework {
namespace {

bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

// from_chars takes a leading '-' but not a leading '+'.
std::string_view DropPlus(std::string_view text) {
    // A plus before another sign stays, so "+-5" fails to parse instead of reading as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}

template <class Number, class... Format>
std::optional<Number> TryParse(std::string_view value, Format... format) {
    const std::string_view text = DropPlus(Trim(value));
    Number number{};
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number, format...);
    // A number followed by other text ("12abc") or out of range for the type counts as unreadable,
    // not as a partial value.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

// Fills `parts` with the leading parts of `pos` between `split` characters.
template <size_t N>
void ParseFloats(std::string_view pos, char split, float (&parts)[N]) {
    // With three parts, "1,,3" gives 1, 0 and 3, because the empty middle part reads as 0; text
    // beyond the last part is ignored.
    for (size_t i = 0; i < N && !pos.empty(); ++i) {
        const size_t cut = pos.find(split);
        parts[i] = Helper::String2Float(pos.substr(0, cut));
        if (cut == std::string_view::npos) break;
        pos.remove_prefix(cut + 1);
    }
}

}  // namespace

int Helper::ReadInt(std::string_view value) { return TryParse<int>(value).value_or(0); }

std::int64_t Helper::String2Int64(std::string_view value) { return TryParse<std::int64_t>(value).value_or(0); }

float Helper::ReadFloat(std::string_view value) {
    return TryParse<float>(value, std::chars_format::general).value_or(0.0f);
}

bool Helper::ReadBool(std::string_view value) {
    // Only a positive number settles the answer here; everything else goes on to the flag reader.
    if (auto number = TryParse<int>(value); number && *number > 0) return true;
    return Engine::ParseFlagText(value).value_or(false);
}

glm::vec2 Helper::String2Vector2(std::string_view pos, char split) {
    float parts[2] = {};
    ParseFloats(pos, split, parts);
    return {parts[0], parts[1]};
}

glm::vec3 Helper::String2Vector3(std::string_view pos, char split) {
    float parts[3] = {};
    ParseFloats(pos, split, parts);
    return {parts[0], parts[1], parts[2]};
}

bool Helper::IsConfigStringValid(std::string_view value) {
    return !value.empty() && value != "-1" && value != "null" && value != "Null" && value != "NULL";
}

std::string Helper::GetChannel() {
    return I18Manager::Instance().Language() == Engine::SystemLanguage::ChineseSimplified ? "China" : "Overseas ";
}

}  // namespace VadevFramework
