#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace Engine {

class Tween;
class TweenRunner;

// The running tweens of the process, advanced once per frame by the
// TweenRunner on the persistent object "TweenManager", which the first tween
// creates. A tween runs from the frame after the one it was made in; tweens
// are advanced in the order they were made. When the runner's object goes
// (an engine reset), every tween is dropped without its callback and the
// settings start over. A frame without new or ended tweens allocates
// nothing. Main thread only.
class TweenManager {
public:
    static TweenManager& Instance();

    // The ease of tweeners made from now on (sequences are linear unless set); Linear at first.
    Ease defaultEase() const { return m_DefaultEase; }
    void SetDefaultEase(Ease ease) { m_DefaultEase = ease; }

    // Takes a new tween and makes sure the runner exists.
    void Add(std::shared_ptr<Tween> tween);
    // Kills every running tween (not nested) with the id; returns how many.
    int Kill(std::string_view id, bool complete);
    // Running tweens (not nested).
    int ActiveCount() const;

    // Runner only: one frame.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Runner only: drops every tween and restores the settings.
    void Clear();

private:
    TweenManager() = default;

    std::vector<std::shared_ptr<Tween>> m_Tweens;
    Ref<TweenRunner> m_Runner;
    Ease m_DefaultEase = Ease::Linear;
};

}  // namespace Engine
