#pragma once

#include <cstdint>

#include "engine/base/EnumReflection.h"

namespace VadevFramework {

// How long a cached texture deserves to stay: lower levels are evicted from
// memory and trimmed from disk first; on disk each level has its own folder,
// named after the level ("Cache_0", "Cache_5", "Cache_10").
NIMBO_ENUM(CacheLevel, std::uint8_t, Cache_0 = 0, Cache_5 = 1, Cache_10 = 2)

inline constexpr CacheLevel kCacheLevels[] = {CacheLevel::Cache_0, CacheLevel::Cache_5, CacheLevel::Cache_10};

}  // namespace VadevFramework
