#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/canvas/Graphic.h"

namespace Engine {

// A UI element showing a whole texture (a video frame, a web page, a
// downloaded picture). The texture is held as the asset it was loaded as
// (the engine's texture type derives Asset). Main thread only.
class RawImage : public Graphic {
public:
    RawImage() = default;

    const std::shared_ptr<Asset>& texture() const { return m_Texture; }
    void SetTexture(std::shared_ptr<Asset> texture) { m_Texture = std::move(texture); }
    const Asset* mainTexture() const override { return m_Texture.get(); }

private:
    std::shared_ptr<Asset> m_Texture;
};

}  // namespace Engine
