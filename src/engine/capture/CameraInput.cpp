/*
 * Feeds a recorder by slot number: LateUpdate turns the clock's time into a frame slot, and only a
 * slot later than the last one fed costs a picture from the source and a commit.
 */
#include "engine/capture/CameraInput.h"

#include "engine/core/Debug.h"
#include "engine/rendering/Camera.h"

namespace Engine {

CameraInput* CameraInput::Create(Camera* camera, std::shared_ptr<MP4Recorder> recorder,
                                 std::shared_ptr<RealtimeClock> clock, PictureSource source) {
    if (!camera || !recorder || !clock || !source) {
        Debug::LogError("CameraInput.Create: a camera input needs a camera, a recorder, a clock and a picture source");
        return nullptr;
    }
    auto* input = camera->gameObject()->AddComponent<CameraInput>();
    input->m_Recorder = std::move(recorder);
    input->m_Clock = std::move(clock);
    input->m_Source = std::move(source);
    return input;
}

void CameraInput::Dispose() {
    // LateUpdate tests this pointer first, so clearing it ends the feeding whenever the
    // destruction takes effect.
    m_Recorder.reset();
    m_Source = nullptr;
    Object::Destroy(this);
}

void CameraInput::LateUpdate() {
    if (!m_Recorder) return;
    const double timestamp = m_Clock->Timestamp();
    const MP4RecorderSettings& settings = m_Recorder->Settings();
    const std::int64_t slot = MP4Recorder::SlotOf(timestamp, settings.frameRate);
    if (slot <= m_LastSlot) return;
    std::shared_ptr<Texture2D> picture = m_Source(settings.width, settings.height);
    if (!picture) return;
    // Advanced only once a picture came, so a null one leaves the slot open for the next frame to
    // try.
    m_LastSlot = slot;
    m_Recorder->CommitFrame(picture->GetRawTextureData(), picture->format(), timestamp);
}

}  // namespace Engine
