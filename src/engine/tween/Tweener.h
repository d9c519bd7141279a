#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/base/LifetimeToken.h"
#include "engine/tween/Tween.h"

namespace Engine {

// A tween of one value of type T (float, glm vectors, Color): read once
// through the getter when it starts, written through the setter every frame,
// the end value exactly at the end. With a target it does nothing once the
// target's life token has expired. Made by Tweens.
template <class T>
class Tweener final : public Tween {
public:
    Tweener(std::function<T()> getter, std::function<void(T)> setter, T end, float duration, Ease ease,
            LifetimeToken::Watcher target, bool hasTarget)
        : Tween(duration, ease),
          m_Getter(std::move(getter)),
          m_Setter(std::move(setter)),
          m_End(end),
          m_Target(std::move(target)),
          m_HasTarget(hasTarget) {}

    T startValue() const { return m_Start; }
    T endValue() const { return m_End; }

private:
    void Startup() override {
        if (TargetAlive()) m_Start = m_Getter();
    }
    void Apply(float eased, float position) override {
        if (!TargetAlive()) return;
        m_Setter(position >= Duration() ? m_End : m_Start + (m_End - m_Start) * eased);
    }
    bool TargetAlive() const override { return !m_HasTarget || !m_Target.expired(); }

    std::function<T()> m_Getter;
    std::function<void(T)> m_Setter;
    T m_Start{};
    T m_End;
    LifetimeToken::Watcher m_Target;
    bool m_HasTarget;
};

}  // namespace Engine
