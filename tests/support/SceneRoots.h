#pragma once

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace NimboTest {

// The names of the scene's top-level objects, in sibling order.
std::vector<std::string> RootNames(const Engine::Scene& scene);

}  // namespace NimboTest
