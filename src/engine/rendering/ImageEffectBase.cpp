/*
 * Gives filters a material that matches their shader, reusing the one they hold where it fits.
 */
#include "engine/rendering/ImageEffectBase.h"

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"

namespace Engine {

std::shared_ptr<Material> ImageEffectBase::CheckShaderAndCreateMaterial(const std::shared_ptr<Shader>& shader,
                                                                        const std::shared_ptr<Material>& material) {
    if (!shader || !shader->isSupported()) return nullptr;
    // The match is by shader name, so passing the last result back in avoids a new material at
    // every call.
    if (material && material->shader() == shader->shaderName()) return material;
    auto made = std::make_shared<Material>(shader->shaderName());
    made->SetName(shader->shaderName());
    return made;
}

}  // namespace Engine
