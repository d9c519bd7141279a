/*
 * Renders a camera into an off-screen target and reads the pixels back into a texture, reusing
 * both while the size stays the same.
 */
#include "media/capture/MainCameraPicture.h"

#include "engine/assets/Texture2D.h"
#include "engine/base/Rect.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"

namespace Nimbo {

std::shared_ptr<Engine::Texture2D> MainCameraPicture::Take(Engine::Camera& camera, int width, int height) {
    if (!m_Target || m_Target->width() != width || m_Target->height() != height) {
        m_Target = std::make_shared<Engine::RenderTexture>(width, height, 24);
        m_Picture = std::make_shared<Engine::Texture2D>(width, height, Engine::TextureFormat::RGBA32);
    }
    auto previousTarget = camera.targetTexture();
    Engine::RenderTexture* previousActive = Engine::RenderTexture::active();
    camera.SetTargetTexture(m_Target);
    const bool drawn = camera.Render();
    // ReadPixels reads from the active render target, so m_Target must be active before the call.
    Engine::RenderTexture::SetActive(m_Target.get());
    const bool read =
        drawn && m_Picture->ReadPixels(Engine::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}, 0, 0);
    // Both are put back before the result is checked, so a failed draw restores them too.
    camera.SetTargetTexture(previousTarget);
    Engine::RenderTexture::SetActive(previousActive);
    if (!read) return nullptr;
    m_Picture->Apply();
    return m_Picture;
}

}  // namespace Nimbo
