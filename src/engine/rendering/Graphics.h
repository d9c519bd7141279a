#pragma once

namespace Engine {

class Material;
class RenderTexture;
class Texture;

// Drawing outside a camera's render. Main thread only.
class Graphics {
public:
    // Draws `source` (a Texture2D or a RenderTexture) over the whole of
    // `destination` (null: the screen) through `material`: a material with
    // "_Brightness", "_Saturation" and "_Contrast" draws it with those
    // factors (each 1 when missing); null, or one without them, copies it.
    // False (nothing drawn) without a graphics device or a source.
    static bool Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr);
};

}  // namespace Engine
