/*
 * Builds the fade and scale tweens of the media lists on a sequence the caller supplies. Showing
 * and hiding share one helper and differ in their end values and ease, while the reset sets the
 * hidden values directly, without a tween.
 */
#include "media/lists/MediaListAnim.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Transform.h"

namespace Nimbo {
namespace {

constexpr float kMediaListAnimSeconds = 0.3f;
constexpr float kMediaListHiddenScale = 1.5f;

void AppendMediaListAnim(Engine::Sequence& sequence, Engine::CanvasGroup* root, Engine::Transform* scaled, float alpha,
                         float scale, Engine::Ease ease) {
    // Both targets are needed; otherwise the sequence stays as the caller left it.
    if (!root || !scaled) return;
    auto fade = Engine::Tweens::Fade(root, alpha, kMediaListAnimSeconds);
    fade->SetEase(ease);
    // Append puts the fade after whatever the sequence already holds, and Join runs the scale
    // alongside that fade.
    sequence.Append(fade).Join(Engine::Tweens::Scale(scaled, scale, kMediaListAnimSeconds));
}

}  // namespace

void AppendMediaListShow(Engine::Sequence& sequence, Engine::CanvasGroup* root, Engine::Transform* scaled) {
    AppendMediaListAnim(sequence, root, scaled, 1, 1, Engine::Ease::InQuint);
}

void AppendMediaListHide(Engine::Sequence& sequence, Engine::CanvasGroup* root, Engine::Transform* scaled) {
    AppendMediaListAnim(sequence, root, scaled, 0, kMediaListHiddenScale, Engine::Ease::OutQuint);
}

void ResetMediaListAnim(Engine::CanvasGroup* root, Engine::Transform* scaled) {
    // Unlike the tweens, each target is reset on its own, so a missing one does not stop the
    // other.
    if (root) root->SetAlpha(0);
    if (scaled) scaled->SetLocalScale(glm::vec3(kMediaListHiddenScale));
}

}  // namespace Nimbo
