#include "home/windows/App2DModel.h"

#include <cstdint>

namespace Nimbo {

const Platform::JavaObject& App2DModel::NativeWindow() {
    if (m_NativeWindow.IsNull()) m_NativeWindow = Platform::JavaObject::New(kWindowClass);
    return m_NativeWindow;
}

void App2DModel::SetCurrentDir(AppOrientation dir) {
    if (dir != m_CurrentDir) m_ChangeOri = true;
    m_CurrentDir = dir;
}

glm::vec2 App2DModel::Size() {
    const Platform::JavaObject& window = NativeWindow();
    const int width = window.Call<std::int32_t>("getWidth");
    const int height = window.Call<std::int32_t>("getHeight");
    return glm::vec2(static_cast<float>(width), static_cast<float>(height));
}

void App2DModel::InitApp() {
    NativeWindow().Call("openWindow", m_PkgName);
    m_IsInit = true;
}

void App2DModel::CloseApp() {
    m_IsInit = false;
    if (m_NativeWindow.IsNull()) return;
    m_NativeWindow.Call("closeWindow");
    m_NativeWindow = Platform::JavaObject();
    m_TextureId = 0;
    m_Texture = nullptr;
}

void App2DModel::MakeTexture() {
    const Platform::JavaObject& window = NativeWindow();
    const int width = window.Call<std::int32_t>("getWidth");
    const int height = window.Call<std::int32_t>("getHeight");
    m_Texture = Engine::Texture2D::CreateExternalTexture(width, height, Engine::TextureFormat::RGB565, false, false,
                                                         static_cast<std::intptr_t>(m_TextureId));
    if (!m_Texture) return;
    m_Texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    m_Texture->SetFilterMode(Engine::FilterMode::Bilinear);
}

void App2DModel::UpdateApp(const std::function<void()>& callBack) {
    const Platform::JavaObject& window = NativeWindow();
    if (m_TextureId == 0) m_TextureId = window.Call<std::int32_t>("updateTexture");
    if (!m_Texture) {
        if (m_TextureId == 0) {
            window.Call<std::int32_t>("updateTexture");
            if (callBack) callBack();
            return;
        }
        MakeTexture();
    }
    if (m_TextureId != 0 && m_Texture && m_ChangeOri) {
        MakeTexture();
        m_ChangeOri = false;
    }
    window.Call<std::int32_t>("updateTexture");
    if (callBack) callBack();
}

}  // namespace Nimbo
