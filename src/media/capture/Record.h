#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// The recording panel's driver of the screen recorder (the engine's
// MP4Recorder fed by a CameraInput on the main camera). StartClick starts
// the recording routine: 0.2 s later, unless EndClick came first, it makes
// the recorder (videoWidth x videoHeight, 30 frames a second, 10 Mbit/s, a
// key frame every 2 s, no audio) in the app's files folder, and then each
// frame reports the whole seconds recorded to ScreenRecordManager::SetTime
// until EndClick or maxDuration. Then it stops the feeding, has the file
// finished (polled once a frame, so the frame never waits for it), moves it
// into the recordings folder as "Nimbo<local time>.mp4", asks for a media
// scan and shows the stop toast ("ScreenRecordLong" when maxDuration was
// reached, else "ScreenRecordStopTip"), or the error toast
// "ScreenRecordFailTip" when the file could not be finished or moved; then
// it calls ScreenRecordManager::RecordStop. Main thread only.
class Record final : public Engine::MonoBehaviour {
public:
    static constexpr float kStartDelay = 0.2f;
    static constexpr int kFrameRate = 30;
    static constexpr int kVideoBitRate = 10'000'000;
    static constexpr float kKeyframeInterval = 2;

    static void RegistComponentType();

    void StartClick();
    // Ends the recording; the routine saves it at its next step.
    void EndClick(bool isTimer);
    // The file a recording of this driver is writing or finishing.
    bool IsWriting(const std::string& path) const;

    float MaxDuration() const { return maxDuration; }
    void SetMaxDuration(float seconds) { maxDuration = seconds; }
    int VideoWidth() const { return videoWidth; }
    void SetVideoWidth(int width) { videoWidth = width; }
    int VideoHeight() const { return videoHeight; }
    void SetVideoHeight(int height) { videoHeight = height; }

private:
    Engine::Routine Recording();
    static bool MoveInto(const std::string& from, const std::string& to);

    float maxDuration = 1800;
    int videoWidth = 1920;
    int videoHeight = 1080;
    bool touch = false;
    int curTime = 0;
    float ratio = -1;
    std::vector<std::string> m_Writing;
};

}  // namespace Nimbo
