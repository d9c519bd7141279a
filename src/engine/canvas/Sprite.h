#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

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
    // The widths of the edges a sliced image keeps unstretched, in pixels:
    // left, bottom, right, top.
    glm::vec4 border() const { return m_Border; }
    void SetBorder(glm::vec4 border) { m_Border = border; }
    // The sprite's reference point as a share of its rectangle (0.5, 0.5:
    // the centre).
    glm::vec2 pivot() const { return m_Pivot; }
    void SetPivot(glm::vec2 pivot) { m_Pivot = pivot; }

private:
    std::shared_ptr<Asset> m_Texture;
    Rect m_Rect;
    glm::vec4 m_Border{0.0f};
    glm::vec2 m_Pivot{0.5f, 0.5f};
};

}  // namespace Engine
