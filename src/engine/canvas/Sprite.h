#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/base/Rect.h"

namespace Engine {

// A picture for images: a region of a texture. The texture is held as the
// asset it was loaded as (the engine's texture type derives Asset).
class Sprite final : public Asset {
public:
    const std::shared_ptr<Asset>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Asset> texture) { m_Texture = std::move(texture); }
    // The region of the texture, in pixels.
    Rect rect() const { return m_Rect; }
    void SetRect(Rect rect) { m_Rect = rect; }

private:
    std::shared_ptr<Asset> m_Texture;
    Rect m_Rect;
};

}  // namespace Engine
