#pragma once

#include "engine/base/EnumReflection.h"

namespace Nimbo {

// How the frames of a video or photo are laid out: one picture, the two eyes
// side by side, or one above the other. There is no value 0.
NIMBO_ENUM(Movie3DType, int, Normal2D = 1, LR3D = 2, TB3D = 3)

// The surface the picture is shown on: a flat screen, a half sphere or a
// full sphere around the viewer.
NIMBO_ENUM(MovieScreenType, int, TypeSurface = 0, Type180 = 1, Type360 = 2)

}  // namespace Nimbo
