#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/Texture2D.h"
#include "framework/textures/CacheLevel.h"

namespace VadevFramework {

// The memory cache of textures by key, within a byte budget. A texture
// counts width x height x 4 bytes whatever its format. When a new texture
// would overflow the budget, the oldest keys of the lowest level go first,
// down to half the budget (and low enough for the new texture to fit), and
// the engine is asked to release unused assets. The pool never holds more
// than its budget: a texture larger than the whole budget is not kept. A
// texture destroyed elsewhere is dropped when it is next met, and the bytes
// counted for it are given back. Main thread only.
class MemoryTexturePool {
public:
    explicit MemoryTexturePool(std::int64_t maxSize);

    // Ignores an empty key, an absent or destroyed texture and a key already held.
    void Cache(const std::string& key, const std::shared_ptr<Engine::Texture2D>& tex, CacheLevel cacheLevel);
    // A hit hands the texture to the graphics device again (Apply) before returning it.
    bool Get(const std::string& key, std::shared_ptr<Engine::Texture2D>& tex);
    void Clear();
    // Takes effect at the next Cache.
    void SetMaxCacheMemory(std::int64_t maxMemory) { m_MaxSize = maxMemory; }

    std::int64_t cacheSize() const { return m_CacheSize; }
    static std::int64_t CountedSize(const Engine::Texture2D& tex);

private:
    struct Entry {
        std::shared_ptr<Engine::Texture2D> texture;
        CacheLevel level;
        std::int64_t size;
    };

    void Evict(std::int64_t target);
    void Remove(std::unordered_map<std::string, Entry>::iterator entry);

    std::int64_t m_MaxSize;
    std::unordered_map<std::string, Entry> m_Pool;
    std::map<CacheLevel, std::deque<std::string>> m_Keys;
    std::int64_t m_CacheSize = 0;
};

}  // namespace VadevFramework
