/*
 * Forwards blits to the GL renderer, so callers need not include its header.
 */
#include "engine/rendering/Graphics.h"

#include "engine/rendering/gl/GlRenderer.h"

namespace Engine {

bool Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    return GlRenderer::Blit(source, destination, material);
}

}  // namespace Engine
