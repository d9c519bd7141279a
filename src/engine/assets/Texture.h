#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/EnumReflection.h"

namespace Engine {

// How a texture is sampled outside 0..1: repeated or held at its edge.
NIMBO_ENUM(TextureWrapMode, int, Repeat, Clamp)
// How a texture is sampled between its pixels.
NIMBO_ENUM(FilterMode, int, Point, Bilinear, Trilinear)

// The base of what the renderer samples (Texture2D, RenderTexture): a size
// in pixels and how it is sampled. Main thread only.
class Texture : public Asset {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;

    TextureWrapMode wrapMode() const { return m_WrapMode; }
    void SetWrapMode(TextureWrapMode mode) { m_WrapMode = mode; }
    FilterMode filterMode() const { return m_FilterMode; }
    void SetFilterMode(FilterMode mode) { m_FilterMode = mode; }

protected:
    Texture() = default;

private:
    TextureWrapMode m_WrapMode = TextureWrapMode::Repeat;
    FilterMode m_FilterMode = FilterMode::Bilinear;
};

}  // namespace Engine
