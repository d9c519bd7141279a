#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// A list of sprites filled in a template, read by index.
class SpriteContainer : public Engine::MonoBehaviour {
public:
    SpriteContainer() = default;

    const std::vector<std::shared_ptr<Engine::Sprite>>& sprites() const { return m_sprites; }
    void SetSprites(std::vector<std::shared_ptr<Engine::Sprite>> sprites) { m_sprites = std::move(sprites); }

    // Null for an index outside the list.
    std::shared_ptr<Engine::Sprite> operator[](int index) const;

private:
    std::vector<std::shared_ptr<Engine::Sprite>> m_sprites;
};

}  // namespace VadevFramework
