#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// A screen's sprites by name, filled in its template; screens pick the
// icons of their states with Get.
class SpriteTable : public Engine::MonoBehaviour {
public:
    struct Item {
        std::string key;
        std::shared_ptr<Engine::Sprite> sprite;
    };

    SpriteTable() = default;

    const std::vector<Item>& keyValueSprites() const { return m_KeyValueSprites; }
    void SetKeyValueSprites(std::vector<Item> items) { m_KeyValueSprites = std::move(items); }

    // The sprite of the first item whose key is exactly `key` (case
    // counts); null for an empty key or when no item has it.
    std::shared_ptr<Engine::Sprite> Get(std::string_view key) const;

private:
    std::vector<Item> m_KeyValueSprites;
};

}  // namespace VadevFramework
