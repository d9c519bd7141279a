/*
 * Builds the fade and scale tweens that show or hide the navigation bar on a sequence the caller
 * owns. Hiding ends at alpha 0 and scale 1.5, the same state the reset sets at once, so a show
 * that follows either one grows in from there.
 */
#include "browser/navbar/NavViewAnim.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Nimbo {
namespace {

constexpr float kNavAnimSeconds = 0.3f;
constexpr float kNavStartScale = 1.5f;

}  // namespace

void AppendNavShow(Engine::Sequence& sequence, Engine::CanvasGroup* group, Engine::Transform* root) {
    auto fade = Engine::Tweens::Fade(group, 1, kNavAnimSeconds);
    fade->SetEase(Engine::Ease::InQuint);
    // Join runs the scale alongside the fade just appended, so the sequence grows by 0.3 s, not
    // 0.6 s.
    sequence.Append(fade).Join(Engine::Tweens::Scale(root, 1.0f, kNavAnimSeconds));
}

void AppendNavHide(Engine::Sequence& sequence, Engine::CanvasGroup* group, Engine::Transform* root) {
    auto fade = Engine::Tweens::Fade(group, 0, kNavAnimSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    sequence.Append(fade).Join(Engine::Tweens::Scale(root, kNavStartScale, kNavAnimSeconds));
}

void ResetNavAnim(Engine::CanvasGroup* group, Engine::Transform* root) {
    if (group) group->SetAlpha(0);
    if (root) root->SetLocalScale(glm::vec3(kNavStartScale));
}

}  // namespace Nimbo
