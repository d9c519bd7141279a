/*
 * Turns the text of an enumeration's member list into names and values, then answers lookups by
 * searching them in declaration order. The constructor splits at commas and keeps a running value,
 * which a literal resets and each member raises by one. A member whose literal cannot be read
 * makes it throw.
 */
#include "engine/base/EnumReflection.h"

#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    long long next = 0;
    while (!declaration.empty()) {
        size_t comma = declaration.find(',');
        std::string_view item = Trim(declaration.substr(0, comma));
        declaration = comma == std::string_view::npos ? std::string_view{} : declaration.substr(comma + 1);
        // An empty item, as after a trailing comma, adds no member and leaves the running value
        // alone.
        if (item.empty()) continue;
        size_t equals = item.find('=');
        std::string name(Trim(item.substr(0, equals)));
        if (equals != std::string_view::npos) {
            std::string literal(Trim(item.substr(equals + 1)));
            char* end = nullptr;
            next = std::strtoll(literal.c_str(), &end, 0);
            // The whole literal has to be consumed, so an expression such as "1 << 3" throws.
            if (end == literal.c_str() || *end != '\0')
                throw std::logic_error("NIMBO_ENUM member " + name + " needs an integer literal");
        }
        // "A = 5, B, C = 0x10, D" gives 5, 6, 16 and 17.
        m_Members.emplace_back(std::move(name), next);
        ++next;
    }
}

std::string EnumTable::NameOf(long long value) const {
    // Where two members share a value, the first declared gives the name.
    for (const auto& [name, memberValue] : m_Members)
        if (memberValue == value) return name;
    return std::to_string(value);
}

std::optional<long long> EnumTable::ValueOf(std::string_view name) const {
    for (const auto& [memberName, value] : m_Members)
        if (memberName == name) return value;
    return std::nullopt;
}

}  // namespace Engine
