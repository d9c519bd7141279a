#pragma once

#include <memory>

#include "engine/base/EnumReflection.h"
#include "engine/base/Rect.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace Engine {

// How an image lays out its sprite; Filled shows the share fillAmount of it.
NIMBO_ENUM(ImageType, int, Simple, Sliced, Tiled, Filled)
// Along which way a filled image fills.
NIMBO_ENUM(FillMethod, int, Horizontal, Vertical, Radial90, Radial180, Radial360)

// A UI element showing a sprite. The override sprite, when set, is shown in
// place of the sprite (the selectables' sprite swap sets it); fillAmount is
// kept in 0..1. Main thread only.
class Image : public Graphic {
public:
    Image() = default;

    const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
    // A change rebuilds the mesh (its texture coordinates follow the sprite).
    void SetSprite(std::shared_ptr<Sprite> sprite);
    const std::shared_ptr<Sprite>& overrideSprite() const { return m_OverrideSprite; }
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    // The sprite on show: the override sprite, else the sprite.
    const std::shared_ptr<Sprite>& activeSprite() const { return m_OverrideSprite ? m_OverrideSprite : m_Sprite; }
    // The active sprite's texture.
    const Asset* mainTexture() const override { return activeSprite() ? activeSprite()->texture().get() : nullptr; }

    ImageType type() const { return m_Type; }
    void SetType(ImageType type);
    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method) { m_FillMethod = method; }
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    // The active sprite's region of its texture in texture coordinates
    // (0..1 from the lower left); the whole texture without a sprite, a
    // sized region or a sized texture.
    Rect SpriteUvRect() const;

protected:
    // The mesh samples the active sprite's region. A filled image along
    // Horizontal or Vertical shows the share fillAmount of its quad (from
    // the left or the bottom); the radial fills are drawn as the whole quad.
    // A sliced image is nine quads: the sprite's border keeps its size in
    // pixels (shrunk alike on an axis too short for both edges), the middle
    // stretches. Tiled is drawn as Simple.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    void PopulateSliced(VertexHelper& vh, const Rect& r) const;

    std::shared_ptr<Sprite> m_Sprite;
    std::shared_ptr<Sprite> m_OverrideSprite;
    ImageType m_Type = ImageType::Simple;
    FillMethod m_FillMethod = FillMethod::Radial360;
    float m_FillAmount = 1;
};

}  // namespace Engine
