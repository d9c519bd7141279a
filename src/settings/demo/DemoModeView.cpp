/*
 * Finds the demo screen's parts on creation and dresses the video picture in a material that suits
 * the kind of video.
 */
#include "settings/demo/DemoModeView.h"

#include <memory>

#include "engine/assets/Material.h"
#include "engine/assets/Shader.h"
#include "engine/core/Debug.h"
#include "framework/resources/ResManager.h"

namespace Nimbo {

void DemoModeView::OnCreate() {
    m_Player = FindPart<Engine::MediaPlayer>("PnlMain/MediaPlayer");
    m_VideoTexture = FindPart<Engine::RawImage>("PnlMain/VideoTexture");
    m_SubTitleText = FindPart<Engine::Text>("PnlMain/SubTitle/SubTitleText");
}

void DemoModeView::SetMaterial(int type) {
    // If the shader cannot be had, the picture keeps the material it already has and the caller
    // gets no sign of it beyond the log.
    auto shader = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Shader>(kShaderBundle, kShaderAsset);
    if (!shader) {
        Engine::Debug::LogError("DemoModeView.SetMaterial: no shader \"3DMovie\"");
        return;
    }
    // A new material for each call keeps "_Type" from changing anything else drawn with this
    // shader.
    auto material = std::make_shared<Engine::Material>(shader->shaderName());
    material->SetFloat("_Type", static_cast<float>(type));
    if (Engine::RawImage* picture = m_VideoTexture.Get()) picture->SetMaterial(std::move(material));
}

}  // namespace Nimbo
