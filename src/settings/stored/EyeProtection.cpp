/*
 * Looks up the shader once in Awake, then for each rendered image sets three factors on its
 * material and draws the picture through it.
 */
#include "settings/stored/EyeProtection.h"

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/rendering/Graphics.h"
#include "framework/resources/ResManager.h"

namespace Nimbo {

void EyeProtection::Awake() {
    if (!briSatConShader) briSatConShader = Engine::Shader::Find(kShaderName);
    // The bundle is asked only when the lookup by name gave nothing; a shader assigned beforehand
    // skips both.
    if (!briSatConShader)
        briSatConShader =
            VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Shader>(kShaderBundle, kShaderAsset);
}

Engine::Material* EyeProtection::material() {
    // briSatConMaterial owns the result, so the returned raw pointer should not be kept beyond the
    // next call, which may replace it.
    briSatConMaterial = CheckShaderAndCreateMaterial(briSatConShader, briSatConMaterial);
    return briSatConMaterial.get();
}

void EyeProtection::OnRenderImage(const Engine::Texture* source, Engine::RenderTexture* destination) {
    Engine::Material* filter = material();
    if (!filter) {
        // Without this copy the destination would not receive the picture.
        Engine::Graphics::Blit(source, destination);
        return;
    }
    // Set again for each image, so a changed field takes effect at the next one.
    filter->SetFloat("_Brightness", Color_red);
    filter->SetFloat("_Saturation", Color_green);
    filter->SetFloat("_Contrast", Color_blue);
    Engine::Graphics::Blit(source, destination, filter);
}

}  // namespace Nimbo
