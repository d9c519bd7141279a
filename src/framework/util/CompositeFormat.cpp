/*
 * Walks the format once from left to right, copying plain characters and folding doubled braces,
 * and hands the text between a single "{" and the next "}" to Placeholder. That splits it into
 * index, alignment and format, has Formatted render the argument, and pads the result. A failure
 * travels up as an empty optional: the reason is written to `error` where it is found, and Apply
 * returns at once, dropping the text built so far.
 */
#include "framework/util/CompositeFormat.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>

namespace VadevFramework {
namespace {

// Succeeds only when from_chars uses up the whole text, so "5 ", "+5", an empty text and a number
// too large for long all give nothing.
std::optional<long> ParseWhole(std::string_view text) {
    long number = 0;
    const char* end = text.data() + text.size();
    auto [stop, status] = std::from_chars(text.data(), end, number);
    if (text.empty() || status != std::errc() || stop != end) return std::nullopt;
    return number;
}

// The argument's text under `formatText` (the part after ':'); nothing when it does not apply.
std::optional<std::string> Formatted(const Engine::Value& argument, std::string_view formatText) {
    if (formatText.empty() || argument.As<std::string>() || argument.As<bool>() || argument.IsNull())
        return argument.ToString();
    std::optional<std::int64_t> integer;
    if (const int* value = argument.As<int>()) integer = *value;
    if (const std::int64_t* value = argument.As<std::int64_t>()) integer = *value;
    // With a format present, an argument that holds neither integer type is refused here, as is a
    // format that does not start with D.
    if (!integer || (formatText.front() != 'D' && formatText.front() != 'd')) return std::nullopt;
    const std::optional<long> digits = formatText.size() == 1 ? 0L : ParseWhole(formatText.substr(1));
    if (!digits || *digits < 0 || *digits > 99) return std::nullopt;
    // Negating as unsigned keeps the lowest int64 well defined. The sign goes on after the padding
    // and is not counted as a digit: -5 under "D3" becomes "5", "005", then "-005".
    std::string text = std::to_string(*integer < 0 ? -static_cast<std::uint64_t>(*integer) : *integer);
    if (text.size() < static_cast<size_t>(*digits)) text.insert(0, static_cast<size_t>(*digits) - text.size(), '0');
    return *integer < 0 ? "-" + text : text;
}

// One placeholder's text, from the part between its braces ("0", "1,-5", "0:D2").
std::optional<std::string> Placeholder(std::string_view item, const Engine::ObjectArray& args, std::string& error) {
    const std::string whole(item);
    std::string_view formatText;
    // The colon is cut before the comma is looked for, so a comma after the colon stays part of
    // the format.
    if (size_t colon = item.find(':'); colon != std::string_view::npos) {
        formatText = item.substr(colon + 1);
        item = item.substr(0, colon);
    }
    std::optional<long> alignment = 0;
    if (size_t comma = item.find(','); comma != std::string_view::npos) {
        alignment = ParseWhole(item.substr(comma + 1));
        item = item.substr(0, comma);
    }
    const std::optional<long> index = ParseWhole(item);
    if (!index || *index < 0 || !alignment || std::labs(*alignment) > 1000) {
        error = "a malformed placeholder {" + whole + "}";
        return std::nullopt;
    }
    if (static_cast<size_t>(*index) >= args.size()) {
        error = "placeholder {" + std::to_string(*index) + "} but " + std::to_string(args.size()) + " arguments";
        return std::nullopt;
    }
    std::optional<std::string> text = Formatted(args[static_cast<size_t>(*index)], formatText);
    if (!text) {
        error = "the format \"" + std::string(formatText) + "\" does not apply to argument " + std::to_string(*index);
        return std::nullopt;
    }
    const size_t width = static_cast<size_t>(std::labs(*alignment));
    // "42" under "{0,5}" gets three blanks at position 0, under "{0,-5}" three at its end; a text
    // already that wide is never cut.
    if (text->size() < width) text->insert(*alignment > 0 ? 0 : text->size(), width - text->size(), ' ');
    return text;
}

}  // namespace

std::optional<std::string> CompositeFormat::Apply(std::string_view format, const Engine::ObjectArray& args,
                                                  std::string& error) {
    std::string result;
    result.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Pairs are tested before single braces, so "{{0}}" comes out as "{0}" and no argument is
        // read.
        const bool doubled = i + 1 < format.size() && format[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            result += c;
            ++i;
            continue;
        }
        if (c == '}') {
            error = "a \"}\" without its \"{\" at " + std::to_string(i);
            return std::nullopt;
        }
        if (c != '{') {
            result += c;
            continue;
        }
        const size_t close = format.find('}', i);
        if (close == std::string_view::npos) {
            error = "a \"{\" without its \"}\" at " + std::to_string(i);
            return std::nullopt;
        }
        std::optional<std::string> text = Placeholder(format.substr(i + 1, close - i - 1), args, error);
        if (!text) return std::nullopt;
        result += *text;
        // Continues after the closing brace, which therefore never counts as half of a pair:
        // "{0}}}" gives the argument followed by "}".
        i = close;
    }
    return result;
}

}  // namespace VadevFramework
