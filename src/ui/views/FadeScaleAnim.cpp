/*
 * Adds a fade and a scale tween of equal length to a caller's sequence. The tweens name only their
 * end values, so ResetFadeScale has to set the starting alpha and scale before a show.
 */
#include "ui/views/FadeScaleAnim.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace Nimbo {
namespace {

constexpr float kFadeScaleSeconds = 0.3f;
constexpr float kFadeScaleStart = 1.5f;

}  // namespace

void AppendFadeScaleShow(Engine::Sequence& sequence, Engine::CanvasGroup* group, Engine::Transform* root) {
    auto fade = Engine::Tweens::Fade(group, 1, kFadeScaleSeconds);
    // The ease is set on the fade alone; Join then starts the scale together with it.
    fade->SetEase(Engine::Ease::InQuint);
    sequence.Append(fade).Join(Engine::Tweens::Scale(root, 1.0f, kFadeScaleSeconds));
}

void AppendFadeScaleHide(Engine::Sequence& sequence, Engine::CanvasGroup* group, Engine::Transform* root) {
    auto fade = Engine::Tweens::Fade(group, 0, kFadeScaleSeconds);
    fade->SetEase(Engine::Ease::OutQuint);
    sequence.Append(fade).Join(Engine::Tweens::Scale(root, kFadeScaleStart, kFadeScaleSeconds));
}

void ResetFadeScale(Engine::CanvasGroup* group, Engine::Transform* root) {
    // Either pointer may be null here, and the other part is still reset.
    if (group) group->SetAlpha(0);
    if (root) root->SetLocalScale(glm::vec3(kFadeScaleStart));
}

}  // namespace Nimbo
