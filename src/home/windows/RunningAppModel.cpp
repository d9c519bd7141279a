/*
 * Drives one Java window and keeps a texture wrapped around the picture it renders. The calls to
 * that window go through NativeWindow, which makes the object on first need. SetCurrentDir just
 * raises a flag, and the next UpdateApp that finds a texture acts on it.
 */
#include "home/windows/RunningAppModel.h"

#include <cstdint>

#include "engine/assets/Texture2D.h"
#include "shell/android/AndroidUtils.h"

namespace Nimbo {

const Platform::JavaObject& RunningAppModel::NativeWindow() {
    if (m_NativeWindow.IsNull()) m_NativeWindow = Platform::JavaObject::New(kWindowClass);
    return m_NativeWindow;
}

void RunningAppModel::SetCurrentDir(AppOrientation dir) {
    if (dir != m_CurrentDir) m_ChangeOri = true;
    m_CurrentDir = dir;
}

void RunningAppModel::InitApp() {
    NativeWindow().Call("openWindow", m_PkgName);
    // Set after the call, so an exception from openWindow leaves the record uninitialised.
    m_IsInit = true;
}

void RunningAppModel::CloseApp() {
    // Single mode is ended first, while the window is still open.
    if (m_Single) SetSingle(false);
    NativeWindow().Call("closeWindow");
}

void RunningAppModel::SetSingle(bool single) {
    if (single) {
        m_DisplayId = NativeWindow().Call<std::int32_t>("getDisplayId");
        AndroidUtils::SingleApp(std::to_string(m_DisplayId));
    } else {
        AndroidUtils::UnSingleApp();
    }
    // Stored last: if a call above throws, the old mode stays on record.
    m_Single = single;
}

void RunningAppModel::BackApp() { NativeWindow().Call("sendBackEvent"); }

std::shared_ptr<Engine::Texture2D> RunningAppModel::MakeTexture() {
    const int width = NativeWindow().Call<std::int32_t>("getWidth");
    const int height = NativeWindow().Call<std::int32_t>("getHeight");
    auto texture = Engine::Texture2D::CreateExternalTexture(width, height, Engine::TextureFormat::RGB565, false, false,
                                                            m_TextureId);
    texture->SetWrapMode(Engine::TextureWrapMode::Clamp);
    texture->SetFilterMode(Engine::FilterMode::Bilinear);
    return texture;
}

void RunningAppModel::UpdateApp(const std::function<void()>& callBack) {
    // Suppose the id is 0 at one refresh and 7 at the next. The first calls updateTexture twice,
    // makes no texture and still runs callBack, so Texture() can be null there. The second learns
    // 7, wraps it, then calls updateTexture again for the picture. Later refreshes skip the query
    // and call it once.
    if (m_TextureId == 0) m_TextureId = NativeWindow().Call<std::int32_t>("updateTexture");
    if (!m_Texture) {
        if (m_TextureId == 0) {
            NativeWindow().Call<std::int32_t>("updateTexture");
            if (callBack) callBack();
            return;
        }
        m_Texture = MakeTexture();
    } else if (m_ChangeOri) {
        // The new wrapper first: a failing size read keeps the old one.
        std::shared_ptr<Engine::Texture2D> remade = MakeTexture();
        m_Texture->Destroy();
        m_Texture = std::move(remade);
        m_ChangeOri = false;
    }
    NativeWindow().Call<std::int32_t>("updateTexture");
    if (callBack) callBack();
}

void RunningAppModel::SendWindowMessage(float xRatio, float yRatio, int action, int xPoi, int yPoi) {
    NativeWindow().Call("TouchEvent", xRatio, yRatio, static_cast<std::int32_t>(action),
                        static_cast<std::int32_t>(xPoi), static_cast<std::int32_t>(yPoi));
}

}  // namespace Nimbo
