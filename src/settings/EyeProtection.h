#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// The eye-protection filter on the main camera: while enabled, the picture
// is drawn through it with its red, green and blue factors (brightness,
// saturation and contrast of the filter; each 1 when made). Nothing is
// drawn by the engine stand-in; the factors and the switch are what the
// settings set.
class EyeProtection : public Engine::MonoBehaviour {
public:
    float Color_red = 1;
    float Color_green = 1;
    float Color_blue = 1;
};

}  // namespace Nimbo
