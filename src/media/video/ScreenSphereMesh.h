#pragma once

#include <memory>

#include "engine/rendering/Mesh.h"

namespace Nimbo {

// The inside of a sphere around the viewer as the player's mesh screens
// show it: `degrees` of longitude (180 for the half sphere in front, 360
// for the whole) and the full latitude, seen from the centre, the
// picture's u running left to right across the longitude and v bottom to
// top, in `radius` units.
std::shared_ptr<Engine::Mesh> MakeScreenSphereMesh(float degrees, float radius);

}  // namespace Nimbo
