#pragma once

#include "home/windows/IApp2DModel.h"
#include "platform/java/JavaObject.h"

namespace Nimbo {

// The phone screen's mirror window over the Java class
// com.quorvel.glass.lucento.ScreenRecordWindow, made on first use and
// dropped on close, so every opening is a fresh window. A refresh takes the
// native texture id once the window reports one (0: no picture yet, the
// next refresh asks again) and wraps an external RGB565 texture of the
// window's size around it, clamped and bilinear, remade after a change of
// orientation; Java exceptions reach the caller. Main thread only.
class App2DModel : public IApp2DModel {
public:
    static constexpr const char* kWindowClass = "com.quorvel.glass.lucento.ScreenRecordWindow";

    bool IsInit() const override { return m_IsInit; }
    void SetPkgName(const std::string& pkgName) override { m_PkgName = pkgName; }
    AppOrientation CurrentDir() const override { return m_CurrentDir; }
    void SetCurrentDir(AppOrientation dir) override;
    glm::vec2 Size() override;
    const std::shared_ptr<Engine::Texture2D>& Texture() const override { return m_Texture; }
    void InitApp() override;
    void CloseApp() override;
    void UpdateApp(const std::function<void()>& callBack) override;

    int TextureId() const { return m_TextureId; }

private:
    const Platform::JavaObject& NativeWindow();
    void MakeTexture();

    bool m_IsInit = false;
    std::string m_PkgName = "2DLauncher";
    int m_TextureId = 0;
    std::shared_ptr<Engine::Texture2D> m_Texture;
    AppOrientation m_CurrentDir = AppOrientation::Portrait;
    Platform::JavaObject m_NativeWindow;
    bool m_ChangeOri = false;
};

}  // namespace Nimbo
