#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/assets/Texture2D.h"
#include "engine/capture/MP4Recorder.h"
#include "engine/capture/RealtimeClock.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Camera;

// Feeds a recorder the frames a camera renders: at the end of every frame
// (LateUpdate) whose clock time falls into a frame slot of the recording not
// yet fed, it asks the picture source for the camera's picture at the
// recording's size and commits it with its time. It lives on the camera's
// object from Create until Dispose, which stops the feeding at once and
// removes it. Main thread only.
class CameraInput final : public MonoBehaviour {
public:
    // The camera's picture of width x height pixels.
    using PictureSource = std::function<std::shared_ptr<Texture2D>(int width, int height)>;

    // Null, with an error line, without a camera.
    static CameraInput* Create(Camera* camera, std::shared_ptr<MP4Recorder> recorder,
                               std::shared_ptr<RealtimeClock> clock, PictureSource source);
    void Dispose();

    CameraInput() = default;

private:
    void LateUpdate() override;

    std::shared_ptr<MP4Recorder> m_Recorder;
    std::shared_ptr<RealtimeClock> m_Clock;
    PictureSource m_Source;
    std::int64_t m_LastSlot = -1;
};

}  // namespace Engine
