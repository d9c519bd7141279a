#pragma once

#include <concepts>
#include <string>
#include <type_traits>

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// A key of the event bus: any enumeration value or a plain int. Both meet as
// the same integer id, so AndroidEventID::HomeBtnDown and 2000001 are one key.
template <class K>
concept EventKey = std::is_enum_v<K> || std::same_as<K, int>;

template <EventKey K>
constexpr int EventKeyId(K key) {
    return static_cast<int>(key);
}

// The key as the bus's log lines print it: the member name of a reflected
// enumeration, otherwise the number.
template <EventKey K>
std::string EventKeyText(K key) {
    if constexpr (Engine::ReflectedEnum<K>)
        return Engine::EnumToString(key);
    else if constexpr (std::is_enum_v<K>)
        return std::to_string(static_cast<long long>(key));
    else
        return std::to_string(key);
}

}  // namespace VadevFramework
