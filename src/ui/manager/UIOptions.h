#pragma once

#include <concepts>

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// How entering views, or keeping them while the others are quit, changes
// the view stack: push their group, combine it into the top entry, or both
// (push the top combined with the group, keeping the top below it).
NIMBO_ENUM(EnterOptions, int, None = 0, PushStack = 1, CombineStackTop = 2)
NIMBO_ENUM(StayOptions, int, None = 0, PushStack = 1, CombineStackTop = 2)
// How quitting views ends them: their ids leave the view stack, and they
// are destroyed (which takes their ids out of the stack too).
NIMBO_ENUM(QuitOptions, int, None = 0, LeaveStack = 1, Destroy = 2)

template <class E>
concept ViewOptionFlags = std::same_as<E, EnterOptions> || std::same_as<E, StayOptions> || std::same_as<E, QuitOptions>;

template <ViewOptionFlags E>
constexpr E operator|(E a, E b) {
    return static_cast<E>(static_cast<int>(a) | static_cast<int>(b));
}

// Whether `options` holds any bit of `flags`.
template <ViewOptionFlags E>
constexpr bool HasAny(E options, E flags) {
    return (static_cast<int>(options) & static_cast<int>(flags)) != 0;
}

}  // namespace VadevFramework
