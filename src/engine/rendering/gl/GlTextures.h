#pragma once

#include <cstdint>

namespace Engine {

class RenderTexture;
class Texture;

// The device's copies of textures and render targets, on the current
// context. A Texture2D is filled when it has none yet or its content
// version moved on; an external one from its native texture's latest
// picture (NativeTextures), when that picture is newer. Names let go of by
// their owners are deleted here, before the next draw. Main thread only.
class GlTextures {
public:
    // Binds `texture` (null: plain white) to texture unit 0 with its wrap
    // and filter modes. `flipRows` tells whether its rows lie top down (a
    // Texture2D) rather than bottom up (a render target). False: it cannot
    // be drawn (destroyed).
    static bool Bind(const Texture* texture, bool& flipRows);
    // Makes the target's buffers when it has none; false when the device
    // refuses them (logged).
    static bool EnsureTarget(RenderTexture& target);
    static void DeleteReleased();
    static std::uint64_t uploads();
};

}  // namespace Engine
