#pragma once

#include <memory>

#include "engine/canvas/Sprite.h"

namespace Engine {

// The sprites a selectable control's image shows in its looks other than
// normal, for the sprite-swap transition.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

}  // namespace Engine
