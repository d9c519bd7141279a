#pragma once

#include <memory>

#include "engine/rendering/ImageEffectBase.h"

namespace Engine {
class Material;
class Shader;
}  // namespace Engine

namespace Nimbo {

// The eye-protection filter on the main camera: while enabled, the camera's
// picture is drawn through a material of the shader "Unlit/EPmaterial" (or
// the asset "EyeProtection" of "AssetBundle/shader.assetbundle" when the
// engine knows no such shader) with the factors "_Brightness",
// "_Saturation" and "_Contrast" set to red, green and blue; without a
// usable shader the picture is copied unchanged. The settings switch it on
// and off (SettingLogic). Main thread only.
class EyeProtection : public Engine::ImageEffectBase {
public:
    static constexpr const char* kShaderName = "Unlit/EPmaterial";
    static constexpr const char* kShaderBundle = "AssetBundle/shader.assetbundle";
    static constexpr const char* kShaderAsset = "EyeProtection";

    std::shared_ptr<Engine::Shader> briSatConShader;
    std::shared_ptr<Engine::Material> briSatConMaterial;
    float Color_red = 1;
    float Color_green = 1;
    float Color_blue = 1;

    // Made from the shader on first use; null without a usable shader.
    Engine::Material* material();
    void OnRenderImage(const Engine::Texture* source, Engine::RenderTexture* destination) override;

protected:
    void Awake() override;
};

}  // namespace Nimbo
