/*
 * Builds the ready-made tweens as getter and setter pairs around one property of an object. Each
 * shortcut checks its target, then calls To, which creates the tweener with the default ease and
 * hands it to the TweenManager; a null target goes to Refused instead. The lambdas capture the raw
 * target pointer, so the target is also passed as To's last argument: its life token is what keeps
 * them from running once the object is destroyed.
 */
#include "engine/tween/Tweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Debug.h"

namespace Engine {

std::shared_ptr<Tween> Tweens::Refused(std::string_view shortcut, std::string_view what) {
    Debug::LogError("Tweens." + std::string(shortcut) + ": the " + std::string(what) + " is null");
    // Never handed to the TweenManager, so no frame advances it. The null getter and setter are
    // not called, because a Kill without completion only deactivates.
    auto tween =
        std::make_shared<Tweener<float>>(nullptr, nullptr, 0.0f, 0.0f, Ease::Linear, LifetimeToken::Watcher(), true);
    tween->Kill();
    return tween;
}

std::shared_ptr<Tween> Tweens::AnchorPos(RectTransform* target, glm::vec2 end, float duration) {
    if (!target) return Refused("AnchorPos", "rectangle");
    return To<glm::vec2>([target] { return target->anchoredPosition(); },
                         [target](glm::vec2 v) { target->SetAnchoredPosition(v); }, end, duration, target);
}

std::shared_ptr<Tween> Tweens::AnchorAxis(RectTransform* target, int axis, float end, float duration,
                                          std::string_view shortcut) {
    // The public shortcut's name is passed along so that the error line names the call that was
    // made, such as AnchorPosX.
    if (!target) return Refused(shortcut, "rectangle");
    return To<float>([target, axis] { return target->anchoredPosition()[axis]; },
                     [target, axis](float value) {
                         // The position is read again at every step and only one component
                         // replaced, so an X and a Y tween can run on the same rectangle together.
                         // At (10, 40), an X step to 25 writes (25, 40).
                         glm::vec2 at = target->anchoredPosition();
                         at[axis] = value;
                         target->SetAnchoredPosition(at);
                     },
                     end, duration, target);
}

std::shared_ptr<Tween> Tweens::AnchorPosX(RectTransform* target, float end, float duration) {
    // Axis 0 is x and axis 1 is y, as glm indexes its vectors.
    return AnchorAxis(target, 0, end, duration, "AnchorPosX");
}

std::shared_ptr<Tween> Tweens::AnchorPosY(RectTransform* target, float end, float duration) {
    return AnchorAxis(target, 1, end, duration, "AnchorPosY");
}

std::shared_ptr<Tween> Tweens::AnchorPosZ(RectTransform* target, float end, float duration) {
    if (!target) return Refused("AnchorPosZ", "rectangle");
    return To<float>([target] { return target->anchoredPosition3D().z; },
                     [target](float z) {
                         // x and y are taken fresh at each step, so tweens of the anchored x and y
                         // are not undone by this one.
                         glm::vec3 at = target->anchoredPosition3D();
                         target->SetAnchoredPosition3D({at.x, at.y, z});
                     },
                     end, duration, target);
}

std::shared_ptr<Tween> Tweens::LocalMove(Transform* target, glm::vec3 end, float duration) {
    if (!target) return Refused("LocalMove", "transform");
    return To<glm::vec3>([target] { return target->localPosition(); },
                         [target](glm::vec3 v) { target->SetLocalPosition(v); }, end, duration, target);
}

std::shared_ptr<Tween> Tweens::LocalAxis(Transform* target, int axis, float end, float duration,
                                         std::string_view shortcut) {
    if (!target) return Refused(shortcut, "transform");
    return To<float>([target, axis] { return target->localPosition()[axis]; },
                     [target, axis](float value) {
                         // As with the anchored axes, the other two components keep whatever they
                         // hold at the time of the step.
                         glm::vec3 at = target->localPosition();
                         at[axis] = value;
                         target->SetLocalPosition(at);
                     },
                     end, duration, target);
}

std::shared_ptr<Tween> Tweens::LocalMoveX(Transform* target, float end, float duration) {
    return LocalAxis(target, 0, end, duration, "LocalMoveX");
}

std::shared_ptr<Tween> Tweens::LocalMoveY(Transform* target, float end, float duration) {
    return LocalAxis(target, 1, end, duration, "LocalMoveY");
}

std::shared_ptr<Tween> Tweens::Scale(Transform* target, glm::vec3 end, float duration) {
    if (!target) return Refused("Scale", "transform");
    return To<glm::vec3>([target] { return target->localScale(); }, [target](glm::vec3 v) { target->SetLocalScale(v); },
                         end, duration, target);
}

std::shared_ptr<Tween> Tweens::Scale(Transform* target, float end, float duration) {
    // One number fills all three axes: 2 becomes (2, 2, 2). A null target is caught by the vector
    // overload.
    return Scale(target, glm::vec3(end), duration);
}

std::shared_ptr<Tween> Tweens::Fade(CanvasGroup* target, float end, float duration) {
    if (!target) return Refused("Fade", "canvas group");
    return To<float>([target] { return target->alpha(); }, [target](float a) { target->SetAlpha(a); }, end, duration,
                     target);
}

std::shared_ptr<Tween> Tweens::Fade(Graphic* target, float end, float duration) {
    if (!target) return Refused("Fade", "graphic");
    // Only the alpha is tweened; the colour is read again at each step, so a change made to it
    // meanwhile is kept.
    return To<float>([target] { return target->color().a; },
                     [target](float a) { target->SetColor(target->color().WithAlpha(a)); }, end, duration, target);
}

std::shared_ptr<Sequence> Tweens::NewSequence() {
    // Uses new because the constructor is private: Tweens is a friend of Sequence, but
    // std::make_shared is not.
    std::shared_ptr<Sequence> sequence(new Sequence());
    TweenManager::Instance().Add(sequence);
    return sequence;
}

int Tweens::Kill(std::string_view id, bool complete) { return TweenManager::Instance().Kill(id, complete); }

}  // namespace Engine
