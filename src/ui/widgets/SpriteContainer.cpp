/*
 * Looks up a sprite with the bounds checked first, as a negative index would otherwise become a
 * huge unsigned one.
 */
#include "ui/widgets/SpriteContainer.h"

namespace VadevFramework {

std::shared_ptr<Engine::Sprite> SpriteContainer::operator[](int index) const {
    if (index < 0 || index >= static_cast<int>(m_sprites.size())) return nullptr;
    return m_sprites[static_cast<size_t>(index)];
}

}  // namespace VadevFramework
