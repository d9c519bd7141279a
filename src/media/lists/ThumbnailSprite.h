#pragma once

#include <memory>

namespace Engine {
class Sprite;
class Texture2D;
}  // namespace Engine

namespace Nimbo {

// A list row's picture of a thumbnail: the whole texture, pivot at the lower
// left corner; null for no texture.
std::shared_ptr<Engine::Sprite> ThumbnailSprite(const std::shared_ptr<Engine::Texture2D>& texture);

}  // namespace Nimbo
