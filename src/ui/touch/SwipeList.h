#pragma once

#include <memory>

#include "engine/base/Value.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"

namespace VadevFramework {

// A vertical list moved by the touch pad: the content rectangle's anchored
// y is the scroll offset (0 shows the top). Swipes drag it (two fingers, or
// one in space-ray mode), clamped to the margins past the ends; lifting the
// finger after more than 20 pixels of travel settles it inside the ends over
// 1.5 s, and a flick coasts on by the travel plus one window height first.
// It can also scroll by itself while the ray rests on the panel's top or
// bottom edge (m_AutoScroll), and by page steps. It listens to gestures from
// Enable to Disable (m_AutoActive), else only while the ray is over it; the
// gestures it takes are chosen by the pointer mode when it registers. Every
// new gesture, edge scroll or page step replaces the running move. Main
// thread only.
class SwipeList : public Engine::MonoBehaviour,
                  public Engine::IPointerEnterHandler,
                  public Engine::IPointerExitHandler {
public:
    static constexpr float kDragSeconds = 0.1f;
    static constexpr float kSettleSeconds = 1.5f;
    static constexpr float kTapTravel = 20;

    SwipeList() = default;

    void Enable();
    void Disable();
    // Registers (true) or unregisters for gestures whatever m_AutoActive says.
    void Active(bool active);
    void SetHeight(float height) { m_Height = height; }
    void IncrementDOAnchorPosY(float increment);
    float Offset() const;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    bool m_AutoActive = false;
    bool m_SmallRectSliding = true;
    bool m_AutoScroll = false;
    Engine::Ref<Engine::RectTransform> m_Rect;
    float m_MaskHeight = 0;
    float m_TopBoardY = 0;
    float m_BotBoardY = 0;
    float m_ScrollSpeed = 70;

protected:
    void OnDestroy() override;

private:
    void TwoTouchStart();
    void OnTwoFingersSwipe();
    void SwipeEnd();
    void OnMoveEnd(int key, const Engine::ObjectArray& param);
    void OnReachCeiling(int key, const Engine::ObjectArray& param);
    void OnReachFloor(int key, const Engine::ObjectArray& param);
    void RegisterGestures(bool registered);
    void RegisterEdges(bool registered);
    // The drag clamp: a move to `target` within the margins.
    void MoveTo(float target);
    void DoEndTweener(float target);
    void Tween(float to, float seconds, bool settle);
    float Measure();

    float m_Height = 0;
    std::shared_ptr<Engine::Tween> m_MoveTweener;
    float m_StartPosY = 0;
    bool isOn2FingerSwipe = false;
    EventRegisterHelper m_Listeners{EventSystemManager::Instance()};
};

}  // namespace VadevFramework
