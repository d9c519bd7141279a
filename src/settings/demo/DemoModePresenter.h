#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "settings/demo/DemoModeView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The demo screen's presenter. On showing: the usage event, 3DoF mode off,
// the volume notice forbidden, the phone's volume at 0.8, the demo video
// opened and playing in a loop, and a back handler that shows the home. The
// video is "Movies/QuorvelDemoVideo_3DLR.mp4" (side-by-side 3D) or else
// "Movies/QuorvelDemoVideo_2D.mp4" (flat) under the storage root; with
// neither the home is shown instead, and no back handler is pushed. Once hidden the notice is allowed
// again, the video closed, the subtitle emptied and the back handler
// popped; 3DoF mode stays off. Main thread only.
class DemoModePresenter : public VadevFramework::PresenterBase<IDemoModeView>, public IDemoModePresenter {
public:
    static constexpr float kDemoVolume = 0.8f;

    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideCompleted() override;

    // The storage root: the persistent data path cut before its first
    // "/Android" on Android (the shared storage in front of the app's own
    // folder), unchanged elsewhere.
    std::string RootPath() const;

private:
    // False when there is no video and the home shows instead.
    bool OpenVideo();

    Engine::Ref<Engine::MediaPlayer> m_Player;
    std::string rootPath = Engine::Application::persistentDataPath();
    std::string m_VideoName = "QuorvelDemoVideo";
    std::string m_VideoSuffix = ".mp4";
};

}  // namespace Nimbo
