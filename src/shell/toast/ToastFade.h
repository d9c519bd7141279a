#pragma once

#include <memory>

#include "engine/canvas/CanvasGroup.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"

namespace Nimbo {

// The toasts' animation: the background fades in, or out, over 0.3 s.
struct ToastFade {
    static constexpr float kDuration = 0.3f;

    static void Append(Engine::Sequence& sequence, Engine::CanvasGroup* background, float alpha) {
        if (background) sequence.Append(Engine::Tweens::Fade(background, alpha, kDuration));
    }
};

}  // namespace Nimbo
