#pragma once

#include "engine/base/EnumReflection.h"

namespace Engine {

// The style a text label draws its font in.
NIMBO_ENUM(FontStyle, int, Normal, Bold, Italic, BoldAndItalic)

// How a label treats a line wider than its rectangle: wrapped onto the next
// line, or running on past the edge.
NIMBO_ENUM(HorizontalWrapMode, int, Wrap, Overflow)

// How a label treats lines below its rectangle: cut off, or running on.
NIMBO_ENUM(VerticalWrapMode, int, Truncate, Overflow)

}  // namespace Engine
