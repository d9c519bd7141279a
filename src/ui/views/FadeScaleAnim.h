#pragma once

#include "engine/tween/Sequence.h"

namespace Engine {
class CanvasGroup;
class Transform;
}  // namespace Engine

namespace Nimbo {

// The show and hide animations of the panels that fade in from a larger
// size (the browser's navigation bar and favourites, the store's laboratory
// and my-apps pages): the group fades to 1 (quintic ease-in) while the root
// scales to 1, or fades to 0 (quintic ease-out) while it grows to 1.5, both
// in 0.3 s; before showing they start at alpha 0 and scale 1.5.
void AppendFadeScaleShow(Engine::Sequence& sequence, Engine::CanvasGroup* group, Engine::Transform* root);
void AppendFadeScaleHide(Engine::Sequence& sequence, Engine::CanvasGroup* group, Engine::Transform* root);
void ResetFadeScale(Engine::CanvasGroup* group, Engine::Transform* root);

}  // namespace Nimbo
