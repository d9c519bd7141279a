/*
 * Keeps the newest picture for each texture id in one process-wide map behind a single mutex. Hand
 * copies a checked picture in and stamps it with a new version; a reader takes Lock, calls
 * FindLocked and keeps the lock for as long as it uses the pointer.
 */
#include "engine/rendering/NativeTextures.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/core/Debug.h"

namespace Engine {
namespace {

struct Registry {
    std::mutex mutex;
    std::unordered_map<std::intptr_t, NativeTextures::Picture> pictures;
    std::uint64_t nextVersion = 1;
};

Registry& Pictures() {
    static auto* registry = new Registry;  // never destroyed: the phone's threads may hand over until exit
    return *registry;
}

}  // namespace

bool NativeTextures::Hand(std::intptr_t id, int width, int height, TextureFormat format,
                          std::span<const std::uint8_t> pixels) {
    // The signs are checked first, then the product is taken in size_t, so it does not overflow
    // int. At 2 bytes a pixel, 4 x 2 needs exactly 16 bytes.
    const bool sized =
        width > 0 && height > 0 &&
        pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * BytesPerPixel(format);
    if (id == 0 || !sized) {
        Debug::LogError("NativeTextures: picture refused for texture " + std::to_string(id) + " (" +
                        std::to_string(width) + " x " + std::to_string(height) + ", " + std::to_string(pixels.size()) +
                        " bytes)");
        return false;
    }
    Registry& registry = Pictures();
    std::lock_guard lock(registry.mutex);
    Picture& picture = registry.pictures[id];
    picture.width = width;
    picture.height = height;
    picture.format = format;
    picture.pixels.assign(pixels.begin(), pixels.end());
    // One counter serves every id and is not reset by Remove or Reset, so a picture handed over
    // again never repeats an old version.
    picture.version = registry.nextVersion++;
    return true;
}

void NativeTextures::Remove(std::intptr_t id) {
    Registry& registry = Pictures();
    std::lock_guard lock(registry.mutex);
    registry.pictures.erase(id);
}

void NativeTextures::Reset() {
    Registry& registry = Pictures();
    std::lock_guard lock(registry.mutex);
    registry.pictures.clear();
}

std::unique_lock<std::mutex> NativeTextures::Lock() { return std::unique_lock(Pictures().mutex); }

// Takes no lock itself, as std::mutex is not recursive.
const NativeTextures::Picture* NativeTextures::FindLocked(std::intptr_t id) {
    auto& pictures = Pictures().pictures;
    auto found = pictures.find(id);
    return found == pictures.end() ? nullptr : &found->second;
}

}  // namespace Engine
