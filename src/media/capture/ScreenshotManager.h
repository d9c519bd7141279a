#pragma once

#include <string>

#include "engine/base/ErrorOr.h"
#include "engine/base/Rect.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "framework/core/Singleton.h"
#include "shell/services/IScreenCapture.h"

namespace Nimbo {

// Captures what the wearer sees as a JPEG in the phone's screenshot folder
// (CaptureFiles) and tells the media scanner. One capture at a time: Use
// refuses while one is under way (isShot, from Use until the file is
// written or has failed). A Direct capture flashes white and takes the
// picture 0.01 s later; a Wait capture first counts 3-2-1 on its overlay
// (created on first use under the "ScreenUI" node) and takes it 3.6 s after
// the request. A failed folder or file clears isShot and shows the error
// toast "ScreenshotFailTip" instead of "ScreenshotTip", with no media scan
// and no hint. The first successful capture ever is followed by the hint
// "ScreenshotOneTip" (preference "ScreenshotInfo"), scheduled once even
// when a second capture ends before it shows. Timers run on scaled
// time. Main thread only.
class ScreenshotManager : public VadevFramework::Singleton<ScreenshotManager> {
public:
    static constexpr const char* kInfoKey = "ScreenshotInfo";
    static constexpr const char* kFailTip = "ScreenshotFailTip";
    static constexpr const char* kOverlayName = "ScreenshotView";
    static constexpr const char* kScreenUITag = "ScreenUI";
    static constexpr float kTickSeconds = 0.9f;
    static constexpr int kTicks = 4;
    static constexpr float kFlashSeconds = 0.01f;
    static constexpr float kHintDelay = 2.5f;

    void Use(ScreenshotType type);
    bool IsShot() const { return isShot; }
    bool IsShotInfoEnable() const { return m_IsShotInfoEnable; }
    void SetIsShotInfoEnable(bool value);

    // As at the start of a process: nothing looked up, no capture, the hint
    // flag read from the preferences again (tests).
    void Reset();

private:
    friend class VadevFramework::Singleton<ScreenshotManager>;
    ScreenshotManager() = default;
    void OnSingletonInit() override;

    void Capture(ScreenshotType type);
    void ShowOverlay();
    void OnCountdown(int tick);
    void TakePicture();
    // Renders, encodes and writes the picture; the file's path, or why not.
    Engine::ErrorOr<std::string> WritePicture();
    void Finish(bool written);

    bool isShot = false;
    bool m_IsShotInfoEnable = false;
    bool m_HintPending = false;  // the hint is scheduled and not yet shown
    Engine::Rect rect{0, 0, 1920, 1080};
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Engine::CanvasGroup> m_ShotWhite;
    Engine::Ref<Engine::GameObject> m_Screenshot;
    Engine::Ref<Engine::CanvasGroup> m_Shot;
    Engine::Ref<Engine::GameObject> m_Time;
    Engine::Ref<Engine::Text> m_Timer;
    int timer1Id = -1;
    std::string m_AudioName = "Screenshot";
    std::string m_ABPath = "AssetBundle/screenshotview.assetbundle";
};

}  // namespace Nimbo
