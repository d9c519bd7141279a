#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Engine {

// The component that advances the TweenManager every frame (Update), by the
// frame's scaled and unscaled deltas. The manager creates it; when it is
// destroyed the manager drops every tween.
class TweenRunner final : public MonoBehaviour {
public:
    TweenRunner() = default;

protected:
    void Update() override;
    void OnDestroy() override;
};

}  // namespace Engine
