/*
 * Binds six spoken words to volume and capture actions and reports their use. The volume steps and
 * the captures need no state, so they are static functions. Mute and unmute share the saved
 * volume, so their lambdas hold this object.
 */
#include "voice/global/GlobalVoiceWords.h"

#include "framework/core/Container.h"
#include "framework/tasks/Timer.h"
#include "shell/device/VolumeCommand.h"
#include "shell/sdk/DataAnalysisDefine.h"
#include "shell/sdk/DataAnalysisMgr.h"
#include "shell/services/IScreenCapture.h"
#include "shell/toast/Toast.h"
#include "voice/OfflineVoiceCommandLogic.h"

namespace Nimbo {
namespace {

using VadevFramework::SDKAdapter::DataAnalysisDefine;

// The steps are uneven: one up and one down leave the volume 3 - 2 = 1 step higher, unless it was
// clamped.
constexpr float kGlobalUpSteps = 3;
constexpr float kGlobalDownSteps = 2;

void ReportGlobalVoice(const char* label) {
    VadevFramework::SDKAdapter::DataAnalysisMgr::Instance().CustomEvent(DataAnalysisDefine::NIMBO_VOICE, label, {});
}

// Resolved at each use and not kept; on null the caller skips the capture, but its report has
// already been sent.
std::shared_ptr<IScreenCapture> GlobalCapture() { return VadevFramework::Container::Resolve<IScreenCapture>(); }

}  // namespace

void GlobalVoiceWords::RegisterGlobalVoice(OfflineVoiceCommandLogic& logic) {
    logic.RegisterVoice("VolumeUpVoice", &GlobalVoiceWords::VolumeUp, "", false);
    logic.RegisterVoice("VolumeDownVoice", &GlobalVoiceWords::VolumeDown, "", false);
    // The lambda keeps a bare this, so the object must live as long as the registration.
    logic.RegisterVoice(
        "MuteVoice", [this] { SetVolumeMute(); }, "", false);
    logic.RegisterVoice(
        "UnmuteVoice", [this] { SetVolumeUnMute(); }, "", false);
    logic.RegisterVoice("ScreenshotVoice", &GlobalVoiceWords::SetScreenshotVoice, "", false);
    logic.RegisterVoice("ScreenRecordVoice", &GlobalVoiceWords::SetScreenRecordVoice, "", false);
}

void GlobalVoiceWords::VolumeUp() {
    VolumeCommand::Move(kGlobalUpSteps);
    ReportGlobalVoice(DataAnalysisDefine::VOLUME_UP);
}

void GlobalVoiceWords::VolumeDown() {
    VolumeCommand::Move(-kGlobalDownSteps);
    ReportGlobalVoice(DataAnalysisDefine::VOLUME_DOWN);
}

void GlobalVoiceWords::SetVolumeMute() {
    VolumeCommand::Mute(tmpVolume);
    ReportGlobalVoice(DataAnalysisDefine::VOLUME_MUTE);
}

void GlobalVoiceWords::SetVolumeUnMute() {
    // The report depends on the result, so an unmute that restored nothing leaves no usage record.
    if (VolumeCommand::UnMute(tmpVolume)) ReportGlobalVoice(DataAnalysisDefine::VOLUME_UNMUTE);
}

void GlobalVoiceWords::SetScreenshotVoice() {
    Toast::IsVoice = true;
    // The flag above is set at once, while the report and the capture wait for the timer. The
    // lambda captures nothing, so it does not depend on an object's lifetime, and the service is
    // looked up only when the delay has passed.
    VadevFramework::Timer::Instance().Post2Scale(
        [](int) {
            ReportGlobalVoice(DataAnalysisDefine::VOLUME_SHOT);
            if (auto capture = GlobalCapture()) capture->Screenshot(ScreenshotType::Direct);
        },
        kScreenshotDelay);
}

void GlobalVoiceWords::SetScreenRecordVoice() {
    Toast::IsVoice = true;
    ReportGlobalVoice(DataAnalysisDefine::VOLUME_RECORD);
    if (auto capture = GlobalCapture()) capture->ScreenRecordUse();
}

}  // namespace Nimbo
