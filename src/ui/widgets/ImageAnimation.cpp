/*
 * The control methods only set the playing flag, direction and frame index; Update does the
 * stepping from them and hands the new index to SetSprite. Stop and Replay also show frame 0 at
 * once.
 */
#include "ui/widgets/ImageAnimation.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"

namespace VadevFramework {

void ImageAnimation::Awake() { m_Src = Engine::Ref<Engine::Image>(GetComponent<Engine::Image>()); }

void ImageAnimation::OnEnable() {
    m_IsPlaying = m_AutoPlay;
    if (m_AutoPlay) m_Foward = true;
}

void ImageAnimation::OnDisable() {
    m_CurFrame = 0;
    m_IsPlaying = false;
    m_Foward = false;
}

void ImageAnimation::Play() {
    m_IsPlaying = true;
    m_Foward = true;
}

void ImageAnimation::PlayReverse() {
    m_IsPlaying = true;
    m_Foward = false;
}

void ImageAnimation::Pause() { m_IsPlaying = false; }

// The direction is left as it was, so a paused reverse run goes on backward.
void ImageAnimation::Resume() { m_IsPlaying = true; }

void ImageAnimation::Stop() {
    m_CurFrame = 0;
    // The check keeps an empty list from logging an error in SetSprite.
    if (FrameCount() > 0) SetSprite(0);
    m_IsPlaying = false;
}

void ImageAnimation::Replay() {
    m_CurFrame = 0;
    if (FrameCount() > 0) SetSprite(0);
    Play();
}

void ImageAnimation::SetSprite(int index) {
    if (index < 0 || index >= FrameCount()) {
        Engine::Debug::LogError("ImageAnimation.SetSprite: frame " + std::to_string(index) + " is outside the " +
                                std::to_string(FrameCount()) + " frames of \"" + name() + "\"");
        return;
    }
    if (Engine::Image* image = m_Src.Get()) image->SetSprite(m_SpriteFrames[static_cast<size_t>(index)]);
}

void ImageAnimation::Update() {
    if (!m_IsPlaying || m_SpriteFrames.empty() || !(m_Fps > 0)) return;  // a rate of 0 or below (or NaN) holds
    m_Delta += Engine::Time::deltaTime();
    // At 5 frames a second the limit is 0.2 s: with updates 0.15 s apart, the second one steps at
    // 0.3 s.
    if (m_Delta <= 1 / m_Fps) return;
    m_CurFrame += m_Foward ? 1 : -1;
    m_Delta = 0;
    if (m_CurFrame < 0 || m_CurFrame >= FrameCount()) {
        if (!m_Loop) {
            // With four frames, a forward run ends with index 4; PlayReverse from there steps back
            // to frame 3.
            m_IsPlaying = false;
            return;
        }
        m_CurFrame = m_CurFrame < 0 ? FrameCount() - 1 : 0;
    }
    SetSprite(m_CurFrame);
}

}  // namespace VadevFramework
