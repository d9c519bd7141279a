/*
 * Makes the text of a boxed value by visiting it with one overload per alternative, so a new
 * alternative needs its own overload here.
 */
#include "engine/base/Value.h"

#include <charconv>

#include "engine/base/TypeName.h"

namespace Engine {
namespace {

template <class Number>
std::string ShortestText(Number number) {
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back to the same value of
    // that type: 0.1f gives "0.1", with no widening to double first.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string Value::ToString() const {
    struct Printer {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(int number) const { return std::to_string(number); }
        std::string operator()(std::int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return ShortestText(number); }
        std::string operator()(double number) const { return ShortestText(number); }
        std::string operator()(const std::string& text) const { return text; }
        // An object prints its type's name, not its content; FromObject sets `type` whenever it
        // stores an Object.
        std::string operator()(const Object& object) const { return TypeName(*object.type); }
    };
    return std::visit(Printer{}, m_Data);
}

}  // namespace Engine
