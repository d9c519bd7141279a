/*
 * Finds textures by key while charging each against a byte budget. m_Pool answers lookups, m_Keys
 * lists the same keys per level in arrival order to choose what goes first, and m_CacheSize sums
 * the stored sizes, so whatever changes one must change all three. A hit does not reorder keys:
 * age counts from insertion, not from last use.
 */
#include "framework/textures/MemoryTexturePool.h"

#include <algorithm>

#include "engine/core/Resources.h"

namespace VadevFramework {

MemoryTexturePool::MemoryTexturePool(std::int64_t maxSize) : m_MaxSize(maxSize) {
    for (CacheLevel level : kCacheLevels) m_Keys[level];
}

std::int64_t MemoryTexturePool::CountedSize(const Engine::Texture2D& tex) {
    // Widening before multiplying keeps the product in 64 bits; 1024 x 1024 counts 4,194,304.
    return static_cast<std::int64_t>(tex.width()) * tex.height() * 4;
}

void MemoryTexturePool::Cache(const std::string& key, const std::shared_ptr<Engine::Texture2D>& tex,
                              CacheLevel cacheLevel) {
    if (key.empty() || !tex || tex->isDestroyed() || m_Pool.contains(key)) return;
    const std::int64_t size = CountedSize(*tex);
    if (size > m_MaxSize) return;
    // With a budget of 100 and 80 held, a texture of 70 evicts down to min(50, 30) = 30, so it
    // just fits.
    if (m_CacheSize + size > m_MaxSize) Evict(std::min(m_MaxSize / 2, m_MaxSize - size));
    m_Keys[cacheLevel].push_back(key);
    m_Pool.emplace(key, Entry{tex, cacheLevel, size});
    m_CacheSize += size;
}

// Lowest level first, oldest first, until the count is at most `target`.
void MemoryTexturePool::Evict(std::int64_t target) {
    for (auto& [level, keys] : m_Keys) {
        while (!keys.empty()) {
            auto entry = m_Pool.find(keys.front());
            keys.pop_front();
            if (entry == m_Pool.end()) continue;
            m_CacheSize -= entry->second.size;
            m_Pool.erase(entry);
            if (m_CacheSize <= target) {
                Engine::Resources::UnloadUnusedAssets();
                return;
            }
        }
    }
}

bool MemoryTexturePool::Get(const std::string& key, std::shared_ptr<Engine::Texture2D>& tex) {
    auto entry = m_Pool.find(key);
    if (entry == m_Pool.end()) return false;
    if (entry->second.texture->isDestroyed()) {
        // Dropping the entry also frees its key, which Cache would otherwise ignore as already
        // held.
        Remove(entry);
        return false;
    }
    tex = entry->second.texture;
    tex->Apply();
    return true;
}

void MemoryTexturePool::Remove(std::unordered_map<std::string, Entry>::iterator entry) {
    auto& keys = m_Keys[entry->second.level];
    if (auto at = std::find(keys.begin(), keys.end(), entry->first); at != keys.end()) keys.erase(at);
    m_CacheSize -= entry->second.size;
    // Erased last, because the level, key and size above are read through the iterator.
    m_Pool.erase(entry);
}

void MemoryTexturePool::Clear() {
    m_Pool.clear();
    for (auto& [level, keys] : m_Keys) keys.clear();
    m_CacheSize = 0;
    Engine::Resources::UnloadUnusedAssets();
}

}  // namespace VadevFramework
