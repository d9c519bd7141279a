#pragma once

#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "ui/views/ViewBase.h"

namespace VadevFramework {

// A view whose showing and hiding run a tween sequence, m_ViewSequence.
// Showing makes the view active, puts the animation back to its start,
// runs the enter sequence and completes when it does; hiding kills the
// running sequence without its completion, runs the hide sequence and, when
// it completes, makes the view inactive, completes, and puts the animation
// back (unless the completion destroyed the view or started another). So hiding during
// the enter animation drops the show's completion, and showing during the
// hide animation drops the hide's. The base sequences are empty (they
// complete on their first frame); a screen fills them after the base call:
//
//   void ShowEnterAnim() override {
//       AnimViewBase::ShowEnterAnim();
//       m_ViewSequence->Append(Engine::Tweens::Fade(RootCanvas(), 1, 0.3f))
//           .Join(Engine::Tweens::Scale(Root(), 1.0f, 0.3f));
//   }
//   void ResetAnimState() override { AnimViewBase::ResetAnimState(); Root()->SetLocalScale(glm::vec3(0.8f)); }
//
// A running sequence is killed with the view object. Main thread only.
template <class TPresenter>
class AnimViewBase : public ViewBase<TPresenter> {
public:
    ~AnimViewBase() override { KillSequence(); }

protected:
    AnimViewBase() = default;

    void OnShow(Action callback) override {
        this->SetActive(true);
        ResetAnimState();
        ShowEnterAnim();
        SetTweenerComplete(std::move(callback));
    }
    void OnHide(Action callback) override {
        KillSequence();
        ShowHideAnim();
        const Engine::Sequence* hiding = m_ViewSequence.get();
        SetTweenerComplete([this, life = this->LifeToken(), hiding, callback] {
            this->SetActive(false);
            if (callback) callback();
            if (!life.expired() && this->Root() && m_ViewSequence.get() == hiding) ResetAnimState();
        });
    }
    void OnDestroy() override {
        ViewBase<TPresenter>::OnDestroy();
        this->SetActive(false);
    }

    // Each starts a new, empty sequence in m_ViewSequence.
    virtual void ShowEnterAnim() { m_ViewSequence = Engine::Tweens::NewSequence(); }
    virtual void ShowHideAnim() { m_ViewSequence = Engine::Tweens::NewSequence(); }
    // Kills the running sequence without its completion.
    virtual void ResetAnimState() { KillSequence(); }
    // The callback runs when m_ViewSequence completes (at once without one).
    virtual void SetTweenerComplete(Action callback) {
        if (m_ViewSequence)
            m_ViewSequence->OnComplete(std::move(callback));
        else if (callback)
            callback();
    }

    std::shared_ptr<Engine::Sequence> m_ViewSequence;

private:
    void KillSequence() {
        if (m_ViewSequence) m_ViewSequence->Kill(false);
    }
};

}  // namespace VadevFramework
