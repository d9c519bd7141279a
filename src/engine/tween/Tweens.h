#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweener.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Where tweens are made. Each maker returns a new tween, already running
// (from the next frame) with the default ease; the shortcuts tween one
// property of a UI or scene object and end with it. A shortcut on a null
// object logs an error and returns a tween that has already ended.
//
//   auto fade = Tweens::Fade(group, 1, 0.3f);
//   Tweens::NewSequence()->Append(fade).Join(Tweens::Scale(root, 1.0f, 0.3f));
//   Tweens::AnchorPosY(list, 0, 1.5f)->SetEase(Ease::OutQuart).OnComplete([] { ... });
class Tweens {
public:
    // A tween of any value: `getter` is read once when it starts, `setter`
    // gets every step; with a target, it ends when the target is destroyed.
    template <class T>
    static std::shared_ptr<Tween> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                                     const Object* target = nullptr) {
        auto tween = std::make_shared<Tweener<T>>(
            std::move(getter), std::move(setter), end, duration, TweenManager::Instance().defaultEase(),
            target ? target->LifeToken() : LifetimeToken::Watcher(), target != nullptr);
        TweenManager::Instance().Add(tween);
        return tween;
    }

    static std::shared_ptr<Tween> AnchorPos(RectTransform* target, glm::vec2 end, float duration);
    static std::shared_ptr<Tween> AnchorPosX(RectTransform* target, float end, float duration);
    static std::shared_ptr<Tween> AnchorPosY(RectTransform* target, float end, float duration);
    // anchoredPosition3D.z.
    static std::shared_ptr<Tween> AnchorPosZ(RectTransform* target, float end, float duration);
    static std::shared_ptr<Tween> LocalMove(Transform* target, glm::vec3 end, float duration);
    static std::shared_ptr<Tween> LocalMoveX(Transform* target, float end, float duration);
    static std::shared_ptr<Tween> LocalMoveY(Transform* target, float end, float duration);
    // The local scale.
    static std::shared_ptr<Tween> Scale(Transform* target, glm::vec3 end, float duration);
    static std::shared_ptr<Tween> Scale(Transform* target, float end, float duration);
    // The group's alpha.
    static std::shared_ptr<Tween> Fade(CanvasGroup* target, float end, float duration);
    // The alpha of the graphic's colour.
    static std::shared_ptr<Tween> Fade(Graphic* target, float end, float duration);

    // A new, empty sequence, to be filled before its first frame.
    static std::shared_ptr<Sequence> NewSequence();
    // Kills every running tween with the id (not those inside sequences),
    // jumping each to its end first with `complete`; returns how many.
    static int Kill(std::string_view id, bool complete = false);

private:
    // One axis of the anchored or the local position.
    static std::shared_ptr<Tween> AnchorAxis(RectTransform* target, int axis, float end, float duration,
                                             std::string_view shortcut);
    static std::shared_ptr<Tween> LocalAxis(Transform* target, int axis, float end, float duration,
                                            std::string_view shortcut);
    // The tween a shortcut returns for a null object.
    static std::shared_ptr<Tween> Refused(std::string_view shortcut, std::string_view what);
};

}  // namespace Engine
