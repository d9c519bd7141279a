#pragma once

namespace Nimbo {

// The shell's preload hooks. Stateless.
class PreLoadLogic {
public:
    PreLoadLogic() = delete;

    // The hook for preloading at start; both start entries call it last. Nothing to preload yet.
    static void PreLoad() {}
    // Preloads the icon (iconUri) of every installed app at cache level 0.
    static void PreLoadTexture();
};

}  // namespace Nimbo
