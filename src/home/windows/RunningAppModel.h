#pragma once

#include <memory>
#include <string>

#include "shell/services/IRunnigAppModel.h"

namespace Nimbo {

// One running 2D app window over the Android side's Java window
// ("com.quorvel.glass.lucento.Window", made on first use and kept for the
// record's life). A refresh learns the native texture id ("updateTexture":
// 0 while the app has no picture) and wraps an external texture (RGB565,
// clamp, bilinear) of the size "getWidth" x "getHeight" around it; after an
// orientation change the next refresh makes a new wrapper of the new size
// and destroys the old one (its device copy; the native texture is the
// Android side's and goes on). Closing leaves the Java object and the
// texture with the record; its owner drops it. Java exceptions reach the
// caller. Main thread only.
class RunningAppModel : public IRunnigAppModel {
public:
    static constexpr const char* kWindowClass = "com.quorvel.glass.lucento.Window";

    bool IsInit() const override { return m_IsInit; }
    const std::string& PkgName() const override { return m_PkgName; }
    void SetPkgName(const std::string& pkgName) override { m_PkgName = pkgName; }
    AppOrientation CurrentDir() const override { return m_CurrentDir; }
    void SetCurrentDir(AppOrientation dir) override;
    const Platform::JavaObject& NativeWindow() override;
    const std::shared_ptr<Engine::Texture2D>& Texture() const override { return m_Texture; }
    void InitApp() override;
    void CloseApp() override;
    bool Single() const override { return m_Single; }
    void SetSingle(bool single) override;
    int TimerID() const override { return m_TimerId; }
    void SetTimerID(int id) override { m_TimerId = id; }
    void BackApp() override;
    void UpdateApp(const std::function<void()>& callBack) override;
    void SendWindowMessage(float xRatio, float yRatio, int action, int xPoi, int yPoi) override;

private:
    std::shared_ptr<Engine::Texture2D> MakeTexture();

    bool m_IsInit = false;
    std::string m_PkgName;
    int m_TextureId = 0;
    std::shared_ptr<Engine::Texture2D> m_Texture;
    AppOrientation m_CurrentDir = AppOrientation::Portrait;
    Platform::JavaObject m_NativeWindow;
    int m_DisplayId = 0;
    bool m_Single = false;
    int m_TimerId = -1;
    bool m_ChangeOri = false;
};

}  // namespace Nimbo
