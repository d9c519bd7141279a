#pragma once

namespace Nimbo {

// The shell's preload hooks. Stateless.
class PreLoadLogic {
public:
    PreLoadLogic() = delete;

    // Preloads the icon (iconUri) of every installed app at cache level 0.
    static void PreLoadTexture();
};

}  // namespace Nimbo
