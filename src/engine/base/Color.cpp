/*
 * Prints the four channels through the stream, so its precision and format flags apply.
 */
#include "engine/base/Color.h"

#include <ostream>

namespace Engine {

std::ostream& operator<<(std::ostream& out, const Color& color) {
    return out << "RGBA(" << color.r << ", " << color.g << ", " << color.b << ", " << color.a << ")";
}

}  // namespace Engine
