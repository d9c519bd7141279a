#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/Sprite.h"

namespace Nimbo {

// App icons by address (an installed app's iconUri): loaded through the
// texture loader at cache level Cache_0, and made into sprites over the
// whole texture. Main thread only.
class AppListIconLogic {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<Engine::Sprite>)>;

    AppListIconLogic() = delete;

    // The callback gets the icon's sprite, or null when the load fails; it
    // may run before this returns (cached and local icons).
    static void LoadTexture(const std::string& uri, SpriteCallback callback);
    static std::shared_ptr<Engine::Sprite> ToSprite(const std::shared_ptr<Engine::Texture2D>& texture);
};

}  // namespace Nimbo
