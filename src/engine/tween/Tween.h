#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace Engine {

// One animation on the frame clock: a tweener (one value of one object
// moving to an end value) or a sequence of them. Made through Tweens (which
// hands it to the TweenManager) and held by std::shared_ptr; holding one
// after it ended is safe, it just reads as inactive.
//
// Its clock starts on the first frame after the one it was made in: each
// frame it advances by the frame's scaled delta, or by the unscaled delta
// when it ignores the time scale. It first waits out its delay; then, once,
// it takes its start value, and from then on shows start + (end - start) *
// ease(position / duration). On reaching the end it shows the end value,
// becomes complete and runs its completion callback, once. A callback that
// throws is logged at error level and the tweening goes on.
//
// Kill(false) stops it where it is, without its callback; Kill(true) first
// jumps it to its end (end values, callbacks). A tween inside a sequence is
// run by the sequence and is killed only with it. A tween whose target
// object is destroyed is killed without its callback (inside a sequence it
// stops applying and the sequence goes on). Main thread only.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Settings return the tween, so that calls chain.
    Tween& SetId(std::string id);
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetIgnoreTimeScale(bool ignore);
    // Replaces the completion callback.
    Tween& OnComplete(std::function<void()> callback);

    const std::string& id() const { return m_Id; }
    Ease ease() const { return m_Ease; }
    float delay() const { return m_Delay; }
    bool ignoreTimeScale() const { return m_IgnoreTimeScale; }
    // Without the delay.
    float Duration() const { return m_Duration; }
    // Seconds run since its clock started, the delay included.
    float Elapsed() const { return m_Elapsed; }
    // Neither complete nor killed.
    bool IsActive() const { return m_Active; }
    bool IsComplete() const { return m_Complete; }
    bool IsNested() const { return m_Nested; }

    void Kill(bool complete = false);

protected:
    Tween(float duration, Ease ease);

    // Once, when the delay has passed: take the start values.
    virtual void Startup() {}
    // Show the state at `eased` (the eased share of the change) and
    // `position` seconds into the duration (exactly the duration at the end).
    virtual void Apply(float eased, float position) = 0;
    // False once an object the tween changes is destroyed.
    virtual bool TargetAlive() const { return true; }
    // When it is killed or dropped without completing.
    virtual void OnDeactivate() {}
    void SetDuration(float seconds) { m_Duration = seconds; }
    float TotalDuration() const { return m_Delay + m_Duration; }
    bool HasStarted() const { return m_Started || m_Elapsed > 0; }

private:
    friend class Sequence;
    friend class TweenManager;

    // Moves the clock to `elapsed` seconds (at most the end) and shows that
    // state; true when the end is reached.
    bool MoveTo(float elapsed);
    // Marks it complete and runs its callback (once).
    void Finish();
    void Deactivate();

    std::string m_Id;
    std::function<void()> m_OnComplete;
    float m_Duration;
    float m_Delay = 0;
    float m_Elapsed = 0;
    Ease m_Ease;
    int m_CreatedFrame;
    bool m_IgnoreTimeScale = false;
    bool m_Started = false;
    bool m_Active = true;
    bool m_Complete = false;
    bool m_Nested = false;
};

}  // namespace Engine
