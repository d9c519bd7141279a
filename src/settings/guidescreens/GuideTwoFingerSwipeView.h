#pragma once

#include "engine/core/GameObject.h"
#include "settings/guidescreens/IGuideTwoFingerSwipeView.h"
#include "ui/views/AnimViewBase.h"

namespace Nimbo {

// The two-finger-swipe screen (view 15): the picture "PnlMain/Image" that
// the wearer's swipe pushes up, and the tip "PnlMain/TipText". Main thread only.
class GuideTwoFingerSwipeView : public VadevFramework::AnimViewBase<IGuideTwoFingerSwipePresenter>,
                                public IGuideTwoFingerSwipeView {
public:
    Engine::Transform* Image() const override { return m_Image.Get(); }
    void UpdataPosY(float y) override;
    void SetTipActive(bool active) override;
    bool TipActive() const { return m_Tip && m_Tip->activeSelf(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::Transform> m_Image;
    Engine::Ref<Engine::GameObject> m_Tip;
};

}  // namespace Nimbo
