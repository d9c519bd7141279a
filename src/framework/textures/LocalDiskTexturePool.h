#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "framework/textures/LocalDiskCachePool.h"

namespace VadevFramework {

// The disk cache of textures: "TextureCache" under the app's data folder,
// 500 MiB, one file per texture holding a 9-byte head (width and height as
// four decimal digits each, one digit per byte, then the format code)
// followed by the raw pixels (docs/TextureCache.md). A file whose head or
// size does not describe a texture is logged, deleted and read as a miss, so
// the texture is loaded again from its source; its pixels are not read when
// its length already differs from what its head announces. Main thread only; the files
// are written on the file pool's thread.
class LocalDiskTexturePool {
public:
    static constexpr std::size_t kHeadLength = 9;
    static constexpr std::int64_t kMaxMemory = 524'288'000;

    LocalDiskTexturePool();

    // Ignores an empty key and an absent or destroyed texture.
    void Cache(const std::string& key, const std::shared_ptr<Engine::Texture2D>& tex, CacheLevel level);
    bool Get(const std::string& key, std::shared_ptr<Engine::Texture2D>& tex);
    void Clear() { m_Pool.ClearAll(); }
    void SetMaxCacheMemory(std::int64_t maxMemory) { m_Pool.SetMaxCacheMemory(maxMemory); }
    void SetCacheDir(std::filesystem::path dir) { m_Pool.SetCacheDir(std::move(dir)); }
    LocalDiskCachePool& pool() { return m_Pool; }

    // False for a texture whose size does not fit the head (256,000 or more).
    static bool GenerateByteData(const Engine::Texture2D& tex, std::vector<std::uint8_t>& head,
                                 std::vector<std::uint8_t>& buffer);
    // The length of the pixel data a head announces; nothing unless it is 9
    // bytes of digits and a known format describing a texture of at most
    // Texture2D::kMaxSize a side.
    static std::optional<std::size_t> AnnouncedDataLength(std::span<const std::uint8_t> head);
    // Nothing unless the head announces a texture and the data holds exactly
    // the pixels it announces.
    static std::shared_ptr<Engine::Texture2D> ReadByteData(std::span<const std::uint8_t> head,
                                                           std::vector<std::uint8_t>&& data);

private:
    LocalDiskCachePool m_Pool;
};

}  // namespace VadevFramework
