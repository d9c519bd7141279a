/*
 * Drives one recording as a coroutine that the engine resumes between frames. StartClick launches
 * Recording, which waits, records while touch is true, has the file finished, moves it and shows a
 * toast. EndClick only clears touch, and the routine notices at its next step. m_Writing holds the
 * paths still being written, which ScreenRecordManager asks about through IsWriting before it
 * deletes leftovers; the generation number keeps a late finish from closing a newer recording's
 * panel.
 */
#include "media/capture/Record.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>

#include "engine/capture/CameraInput.h"
#include "engine/capture/MP4Recorder.h"
#include "engine/capture/RealtimeClock.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/rendering/Camera.h"
#include "framework/util/UniError.h"
#include "media/capture/CaptureFiles.h"
#include "media/capture/CaptureToast.h"
#include "media/capture/MainCameraPicture.h"
#include "media/capture/ScreenRecordManager.h"
#include "shell/android/AndroidUtils.h"
#include "shell/toast/Toast.h"

namespace Nimbo {
namespace fs = std::filesystem;

namespace {

constexpr float kToastSeconds = 1;

}  // namespace

void Record::RegistComponentType() {
    Engine::ComponentTypes::Register<Record>("Record")
        .Property("maxDuration", &Record::MaxDuration, &Record::SetMaxDuration)
        .Property("videoWidth", &Record::VideoWidth, &Record::SetVideoWidth)
        .Property("videoHeight", &Record::VideoHeight, &Record::SetVideoHeight);
}

void Record::StartClick() {
    curTime = 0;
    StartCoroutine(Recording());
}

// With isTimer the countdown was cut short, so no result toast will come to clear the voice flag
// and it is cleared here.
void Record::EndClick(bool isTimer) {
    curTime = 0;
    touch = false;
    if (isTimer && Toast::IsVoice) Toast::IsVoice = false;
}

bool Record::IsWriting(const std::string& path) const {
    return std::find(m_Writing.begin(), m_Writing.end(), path) != m_Writing.end();
}

bool Record::MoveInto(const std::string& from, const std::string& to) {
    std::error_code error;
    // A failure here is not tested by itself: it shows up as a failing rename and copy.
    fs::create_directories(fs::path(to).parent_path(), error);
    fs::rename(from, to, error);
    if (!error) return true;
    fs::copy_file(from, to, error);  // another file system
    if (error) {
        VadevFramework::UniError::Log("Record", "Recording", "cannot move the recording: " + error.message());
        return false;
    }
    fs::remove(from, error);
    return true;
}

Engine::Routine Record::Recording() {
    const int generation = ScreenRecordManager::Instance().Generation();
    touch = true;
    co_yield Engine::WaitForSeconds{kStartDelay};
    if (!touch) {
        Toast::IsVoice = false;  // nothing was recorded, and no toast follows
        co_return;
    }
    const Engine::MP4RecorderSettings settings{videoWidth, videoHeight, kFrameRate, kVideoBitRate, kKeyframeInterval};
    auto recorder = std::make_shared<Engine::MP4Recorder>(settings, CaptureFiles::AppFilesFolder());
    auto clock = std::make_shared<Engine::RealtimeClock>();
    Engine::Ref<Engine::Camera> camera(Engine::Camera::main());
    Engine::Ref<Engine::CameraInput> input(
        Engine::CameraInput::Create(camera.Get(), recorder, clock,
                                    [camera, picture = std::make_shared<MainCameraPicture>()](
                                        int width, int height) -> std::shared_ptr<Engine::Texture2D> {
                                        // The camera may be destroyed while recording; the frame
                                        // is then null.
                                        return camera ? picture->Take(*camera.Get(), width, height) : nullptr;
                                    }));
    m_Writing.push_back(recorder->Path());
    ScreenRecordManager::Instance().PlaySoundEffect();
    // Clears the last recording's value, so a stop before the first measurement does not count as
    // reaching the limit.
    ratio = -1;
    while (touch) {
        co_yield nullptr;
        // EndClick may have run during the yield; without this test the assignment below would set
        // touch back to true and recording would go on.
        if (!touch) break;
        const double elapsed = clock->Timestamp();
        // With maxDuration 1800, 900 s gives 0.5; the loop ends at the first value above 1.
        ratio = static_cast<float>(elapsed / maxDuration);
        curTime = static_cast<int>(elapsed);
        ScreenRecordManager::Instance().SetTime(static_cast<float>(curTime));
        touch = ratio <= 1;
    }
    if (input) input->Dispose();
    ScreenRecordManager::Instance().PlaySoundEffect();
    recorder->FinishWriting();
    co_yield nullptr;
    while (!recorder->IsFinished()) co_yield nullptr;
    // No yield lies between here and the move, so no leftover cleanup can run while the path is
    // unlisted.
    std::erase(m_Writing, recorder->Path());

    bool saved = false;
    if (recorder->Result()) {
        const std::string path = (fs::path(CaptureFiles::ScreenRecorderFolder()) /
                                  CaptureFiles::FileName(std::chrono::system_clock::now(), ".mp4"))
                                     .string();
        saved = MoveInto(recorder->Result().value(), path);
        if (saved) {
            Engine::Debug::Log("Saved recording to: " + path);
            try {
                AndroidUtils::ReflashFile(path);
            } catch (const std::exception& e) {
                VadevFramework::UniError::Log("Record", "Recording", e.what());
            }
        }
    }
    if (!saved)
        CaptureToast::Show(ToastType::error, ScreenRecordManager::kFailTip, kToastSeconds);
    else if (ratio >= 1)
        CaptureToast::Show(ToastType::warning, "ScreenRecordLong", kToastSeconds);
    else
        CaptureToast::Show(ToastType::finish, "ScreenRecordStopTip", kToastSeconds);
    // A start made while this file was being finished raises Generation, say from 1 to 2, and its
    // panel must stay open.
    if (ScreenRecordManager::Instance().Generation() == generation) ScreenRecordManager::Instance().RecordStop();
}

}  // namespace Nimbo
