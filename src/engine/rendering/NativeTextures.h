#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/assets/Texture2D.h"

namespace Engine {

// The native textures the Android side renders into, by texture id: the
// simulated phone hands over each new picture of an id (any thread), and
// the renderer fills the device's copy of an external texture over that id
// from it when its version has moved on. Pictures are width x height pixels
// of one format, rows from the top down. Every call takes the one lock.
class NativeTextures {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        TextureFormat format = TextureFormat::RGB565;
        std::vector<std::uint8_t> pixels;
        std::uint64_t version = 0;
    };

    // False (nothing kept, an error line) for id 0 or pixels that are not
    // exactly width x height of the format.
    static bool Hand(std::intptr_t id, int width, int height, TextureFormat format,
                     std::span<const std::uint8_t> pixels);
    // Forgets the id's picture (the Android side let its texture go).
    static void Remove(std::intptr_t id);
    static void Reset();

    // Renderer only: the picture of `id` (null: none yet) while `lock` is held.
    static std::unique_lock<std::mutex> Lock();
    static const Picture* FindLocked(std::intptr_t id);
};

}  // namespace Engine
