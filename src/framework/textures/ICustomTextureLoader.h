#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"

namespace VadevFramework {

// Receives a loaded texture, or nothing when the load failed.
using TextureCallback = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

// A texture source for the texture loader. Load answers every call exactly
// once, on the main thread, at once or in a later frame; StopLoad ends the
// loads in flight and answers their callers with nothing. Main thread only.
class ICustomTextureLoader {
public:
    virtual ~ICustomTextureLoader() = default;
    virtual void Load(const std::string& key, TextureCallback callback) = 0;
    virtual void StopLoad() = 0;
};

}  // namespace VadevFramework
