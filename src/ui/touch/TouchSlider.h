#pragma once

#include <functional>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Slider.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// A slider moved by the touch pad while the ray is over it: a swipe drags
// its value by the finger's travel times Speed (one finger in space-ray
// mode, two fingers otherwise; with m_Swipe off only taps), and a tap sets
// the value where the pointer dot is on the hover rectangle. While the ray
// is over it, it is subscribed to the touch pad; leaving or disabling drops
// the subscriptions and the control. The slider is expected in 0..1 and
// limits the value to its range. Main thread only.
class TouchSlider : public Engine::MonoBehaviour,
                    public Engine::IPointerEnterHandler,
                    public Engine::IPointerExitHandler {
public:
    using Action = std::function<void()>;

    TouchSlider() = default;

    // m_Speed, half as much again in space-ray mode.
    float Speed() const;
    void SetSpeed(float speed) { m_Speed = speed; }
    Engine::Slider* Slider() const { return m_Slider.Get(); }
    bool IsCtrl() const { return m_IsCtrl; }
    // Drops the subscriptions and the control.
    void UnRegisterAll();

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnSimpleTap();

    Engine::Ref<Engine::RectTransform> m_HoverRect;
    bool m_Horziontal = true;
    bool m_Notify = true;
    bool m_Swipe = true;
    Engine::Ref<Engine::Slider> m_Slider;
    float m_Speed = 0;
    Action TouchStartAction;
    Action TouchDownAction;
    Action TouchUpAction;
    std::function<void(bool)> SwipeAction;
    Action OnPointerEnterAction;
    Action OnPointerExitAction;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void OnTouchStart();
    void OnTouchDown();
    void OnTouchUp();
    void OnTouchTwoStart();
    void OnTouchTwoDown();
    void OnTouchTwoUp();
    void DragStart();
    void DragStep();
    void DragEnd();
    void Subscribe(bool subscribe);

    bool m_IsCtrl = false;
};

}  // namespace VadevFramework
