#pragma once

#include "engine/tween/Tweens.h"

namespace Nimbo {

// The show and hide animations of the video and photo lists: the root
// fades to 1 (quintic ease-in) while it scales to 1, or fades to 0
// (quintic ease-out) while it grows to 1.5, both in 0.3 s; before showing
// it starts at alpha 0 and scale 1.5.
void AppendMediaListShow(Engine::Sequence& sequence, Engine::CanvasGroup* root, Engine::Transform* scaled);
void AppendMediaListHide(Engine::Sequence& sequence, Engine::CanvasGroup* root, Engine::Transform* scaled);
void ResetMediaListAnim(Engine::CanvasGroup* root, Engine::Transform* scaled);

}  // namespace Nimbo
