/*
 * Wraps a texture in a new sprite that covers it whole, with the pivot at (0, 0); a null texture
 * gives a null sprite.
 */
#include "media/lists/ThumbnailSprite.h"

#include "engine/assets/Texture2D.h"
#include "engine/canvas/Sprite.h"

namespace Nimbo {

std::shared_ptr<Engine::Sprite> ThumbnailSprite(const std::shared_ptr<Engine::Texture2D>& texture) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Engine::Sprite>();
    sprite->SetTexture(texture);
    // The rectangle is in texture pixels: a 128 x 64 texture gives 0, 0, 128, 64.
    sprite->SetRect(Engine::Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())});
    sprite->SetPivot({0, 0});
    return sprite;
}

}  // namespace Nimbo
