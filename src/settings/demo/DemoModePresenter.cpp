/*
 * Sets the device up for the demo, starts the looping video, and on hiding gives back the volume
 * notice and the back key. OpenVideo decides how a showing goes: it picks the file, sets the
 * material that fits it, and returns false when it has sent the wearer home instead. The player is
 * held from creation on and tested at each use, so the screen also works through its steps without
 * one.
 */
#include "settings/demo/DemoModePresenter.h"

#include <filesystem>
#include <system_error>

#include "shell/android/AndroidUtils.h"
#include "shell/device/GlobalVolumeNotify.h"
#include "shell/navigation/BackLogic.h"
#include "shell/navigation/ShowHomeViewLogic.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {
namespace {

constexpr int kDemoFlatMaterial = 1;
constexpr int kDemoSideBySideMaterial = 2;

// The overload with an error code makes a path that is missing or cannot be examined answer false
// instead of throwing.
bool DemoVideoExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// Bound to a static function and not to the presenter, so the handler holds no pointer that could
// dangle.
BackLogic::Action DemoModeBackHandler() { return BackLogic::Action::Bind<&ShowHomeViewLogic::ShowHome>(); }

}  // namespace

void DemoModePresenter::OnCreateCompleted() {
    PresenterBase::OnCreateCompleted();
    m_Player = Engine::Ref<Engine::MediaPlayer>(m_View->Player());
    if (Engine::MediaPlayer* player = m_Player.Get()) player->SetLoop(true);
}

void DemoModePresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(
        VadevFramework::SDKAdapter::DataAnalysisDefine::NIMBO_SETTING,
        VadevFramework::SDKAdapter::DataAnalysisDefine::ENTER_DEMO_MODE, {});
    VadevFramework::ThreeDofManager::Instance().SetIsThreeDofEnable(false);
    // Forbidden before the volume is set below, so that the demo's own change does not bring up
    // the notice.
    GlobalVolumeNotify::SetCanActive(false);
    AndroidUtils::SetVolume(kDemoVolume);
    // Without a video the home has already taken the screen away, and its
    // hiding has run: a back handler pushed now would outlive it.
    if (OpenVideo()) BackLogic::Instance().Push(DemoModeBackHandler());
}

void DemoModePresenter::OnHideCompleted() {
    PresenterBase::OnHideCompleted();
    GlobalVolumeNotify::SetCanActive(true);
    if (Engine::MediaPlayer* player = m_Player.Get()) player->Stop();
    if (Engine::Text* subtitle = m_View->SubTitleText()) subtitle->SetText("");
    BackLogic::Instance().Pop(DemoModeBackHandler());
}

std::string DemoModePresenter::RootPath() const {
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) return rootPath;
    // For example, "/storage/emulated/0/Android/data/app/files" gives "/storage/emulated/0".
    // Without "/Android" in the path, find returns npos and substr keeps the whole string.
    return rootPath.substr(0, rootPath.find("/Android"));
}

bool DemoModePresenter::OpenVideo() {
    const std::string folder = RootPath() + "/Movies/";
    std::string path = folder + m_VideoName + "_3DLR" + m_VideoSuffix;
    // The side-by-side file wins when both are present; the flat one is looked for only after this
    // test fails.
    if (DemoVideoExists(path)) {
        m_View->SetMaterial(kDemoSideBySideMaterial);
    } else {
        path = folder + m_VideoName + "_2D" + m_VideoSuffix;
        if (!DemoVideoExists(path)) {
            ShowHomeViewLogic::ShowHome();
            return false;
        }
        m_View->SetMaterial(kDemoFlatMaterial);
    }
    if (Engine::MediaPlayer* player = m_Player.Get()) player->OpenMedia(path, true);
    return true;
}

}  // namespace Nimbo
