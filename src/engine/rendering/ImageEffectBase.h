#pragma once

#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Material;
class RenderTexture;
class Shader;
class Texture;

// The base of a full-screen filter on a camera's object: while it is
// enabled and active, the camera's Render draws the scene into a picture of
// its own and hands it to OnRenderImage as the source, with the camera's
// real target as the destination (null: the screen); several filters on
// one camera run in their order on the object, each drawing into the
// next one's source. A filter that draws nothing into the destination
// leaves it as it was. Main thread only.
class ImageEffectBase : public MonoBehaviour {
public:
    virtual void OnRenderImage(const Texture* source, RenderTexture* destination) = 0;

protected:
    // The material to draw with: `material` when it is already made from
    // `shader`, else a new one made from it; null (nothing made) when the
    // shader is missing or not supported.
    static std::shared_ptr<Material> CheckShaderAndCreateMaterial(const std::shared_ptr<Shader>& shader,
                                                                  const std::shared_ptr<Material>& material);
};

}  // namespace Engine
