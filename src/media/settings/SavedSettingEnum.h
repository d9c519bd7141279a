#pragma once

#include <string>

#include "engine/base/EnumReflection.h"
#include "engine/core/Debug.h"
#include "platform/save/SaveSystem.h"

namespace Nimbo {

// The member of E saved under `key` in the save file `file`, or `fallback`
// when the key is missing, and (with a log line naming `owner`) when the
// saved number names no member. Shared by the per-video and per-photo
// settings. Main thread only.
template <class E>
E LoadSavedSettingEnum(const char* owner, const char* key, E fallback, const std::string& file) {
    const int saved = Platform::SaveSystem::Instance().Load<int>(key, static_cast<int>(fallback), file);
    for (const auto& member : EnumTableOf(fallback).Members())
        if (member.second == saved) return static_cast<E>(saved);
    Engine::Debug::LogError(std::string(owner) + ": the saved " + key + " " + std::to_string(saved) + " in " + file +
                            " is no such value; " + Engine::EnumToString(fallback) + " is taken");
    return fallback;
}

}  // namespace Nimbo
