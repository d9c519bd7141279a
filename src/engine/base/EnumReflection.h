#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

// Names and values of an enumeration declared with NIMBO_ENUM, read from the
// declaration's own text. Members take integer literals ("A = 5", "B = -1",
// "C = 0x10") or follow the previous member by one.
class EnumTable {
public:
    explicit EnumTable(std::string_view declaration);

    // The member's name, or the value's decimal text when no member has it.
    std::string NameOf(long long value) const;
    std::optional<long long> ValueOf(std::string_view name) const;
    const std::vector<std::pair<std::string, long long>>& Members() const { return m_Members; }

private:
    std::vector<std::pair<std::string, long long>> m_Members;
};

template <class E>
concept ReflectedEnum = std::is_enum_v<E> && requires(E e) {
    EnumTableOf(e);
};

// The text an enumeration value prints as: its member name.
template <ReflectedEnum E>
std::string EnumToString(E value) {
    return EnumTableOf(E{}).NameOf(static_cast<long long>(value));
}

template <ReflectedEnum E>
std::optional<E> EnumParse(std::string_view name) {
    auto value = EnumTableOf(E{}).ValueOf(name);
    if (!value) return std::nullopt;
    return static_cast<E>(*value);
}

}  // namespace Engine

// Declares `enum class Name : Underlying { members }` together with its name table.
#define NIMBO_ENUM(Name, Underlying, ...)                     \
    enum class Name : Underlying { __VA_ARGS__ };             \
    inline const ::Engine::EnumTable& EnumTableOf(Name) {     \
        static const ::Engine::EnumTable table(#__VA_ARGS__); \
        return table;                                         \
    }
