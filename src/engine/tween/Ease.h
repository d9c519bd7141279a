#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// How a tween's value moves over its duration.
//  - Linear: evenly.
//  - OutQuart: fast at first, slowing to the end (quartic ease-out).
//  - InQuint: slow at first, speeding up to the end (quintic ease-in).
//  - OutQuint: fast at first, slowing to the end (quintic ease-out).
//  - OutSine: gently slowing to the end (sine ease-out).
NIMBO_ENUM(Ease, int, Linear, OutQuart, InQuint, OutQuint, OutSine)

// The share of the change reached at `fraction` (0..1, clamped) of the duration.
float EaseValue(Ease ease, float fraction);

}  // namespace Engine
