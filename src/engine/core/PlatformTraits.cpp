/*
 * Keeps one optional override: Current returns it while set, and otherwise works out the defaults
 * from the platform on each call.
 */
#include "engine/core/PlatformTraits.h"

#include <optional>

namespace Engine {
namespace {

std::optional<PlatformTraits>& Override() {
    static std::optional<PlatformTraits> traits;
    return traits;
}

}  // namespace

PlatformTraits PlatformTraits::Current() { return Override() ? *Override() : Defaults(Application::platform()); }

void PlatformTraits::Set(const PlatformTraits& traits) { Override() = traits; }

void PlatformTraits::Reset() { Override().reset(); }

}  // namespace Engine
