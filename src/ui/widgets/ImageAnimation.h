#pragma once

#include <memory>
#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// A sprite-frame animation for the image on its object, stepped on the
// scaled clock at m_Fps frames a second while playing: a step happens on
// the first frame in which more than 1 / m_Fps seconds have gathered, and
// the time beyond that is dropped; a rate that is not above 0 never steps.
// Stepping past either end wraps with
// m_Loop; without it the animation stops there, its frame index left
// outside the frames and no sprite set, so Play and Resume change nothing
// until Stop or Replay resets the frame. Enabling plays forward when
// m_AutoPlay, else nothing plays; disabling resets the frame to 0, stops
// and turns the direction backward. Main thread only.
class ImageAnimation : public Engine::MonoBehaviour {
public:
    ImageAnimation() = default;

    float fps() const { return m_Fps; }
    void SetFps(float fps) { m_Fps = fps; }
    const std::vector<std::shared_ptr<Engine::Sprite>>& spriteFrames() const { return m_SpriteFrames; }
    void SetSpriteFrames(std::vector<std::shared_ptr<Engine::Sprite>> frames) { m_SpriteFrames = std::move(frames); }
    bool foward() const { return m_Foward; }
    void SetFoward(bool forward) { m_Foward = forward; }
    bool autoPlay() const { return m_AutoPlay; }
    void SetAutoPlay(bool autoPlay) { m_AutoPlay = autoPlay; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    int FrameCount() const { return static_cast<int>(m_SpriteFrames.size()); }
    bool IsPlaying() const { return m_IsPlaying; }

    void Play();
    void PlayReverse();
    void Pause();
    void Resume();
    void Stop();
    void Replay();
    // Shows frame `index`; an index outside the frames is logged.
    void SetSprite(int index);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float m_Fps = 5;
    std::vector<std::shared_ptr<Engine::Sprite>> m_SpriteFrames;
    bool m_Foward = true;
    bool m_AutoPlay = false;
    bool m_Loop = false;
    Engine::Ref<Engine::Image> m_Src;
    int m_CurFrame = 0;
    float m_Delta = 0;
    bool m_IsPlaying = false;
};

}  // namespace VadevFramework
