// The precompiled header of the libraries: the standard headers and glm that
// most of their translation units read, and nlohmann's forward declarations
// (the few units that use JSON values read the whole of it themselves).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json_fwd.hpp>
