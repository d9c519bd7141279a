#pragma once

#include <functional>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Object.h"

namespace Engine {
class Texture2D;
}

namespace Nimbo {

// The icon of a favourite's tile or row: a raw image in a box of a fixed
// height whose width keeps the texture's proportions. The icon file is
// loaded through the texture caches (level Cache_0), which answer later;
// rows are pooled and rebound meanwhile, so the picture is put up only when
// the caller's check still says the row shows the record it was asked for.
// Main thread only.
class FavIconBox {
public:
    explicit FavIconBox(float height) : m_Height(height) {}

    void SetParts(Engine::RawImage* icon, Engine::RectTransform* rect);
    // The box `height` high for the texture (square without a texture or for a flat one).
    static glm::vec2 BoxOf(const Engine::Texture2D* texture, float height);

    void Show(const std::shared_ptr<Engine::Texture2D>& texture, glm::vec2 size);
    // Loads the file at `path` and shows it in its box when it arrives while `stillBound()` holds.
    void Load(const std::string& path, std::function<bool()> stillBound);

private:
    float m_Height;
    Engine::Ref<Engine::RawImage> m_Icon;
    Engine::Ref<Engine::RectTransform> m_IconRect;
};

}  // namespace Nimbo
