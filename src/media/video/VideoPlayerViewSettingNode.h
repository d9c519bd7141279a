#pragma once

#include <functional>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Nimbo {

// One choice of the player's settings panel (a layout, a shape, a speed, a
// size): while the pointer is on it a simple tap on the touch pad runs its
// action and selects it; its child groups "Highlight" and "Normal" show
// the pointer and the selection. The selectable on the same node, when
// there is one, decides whether it takes taps. Main thread only.
class VideoPlayerViewSettingNode : public Engine::MonoBehaviour,
                                   public Engine::IPointerEnterHandler,
                                   public Engine::IPointerExitHandler {
public:
    static void RegistComponentType();

    void AddTapEvent(std::function<void()> action) { m_TapEvent = std::move(action); }
    void OnSelected(bool select);
    void OnTap();
    bool IsSelect() const { return m_IsSelect; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Subscribe(bool subscribe);
    void ShowHighlight(bool highlight);

    Engine::Ref<Engine::Selectable> m_Selectable;
    Engine::Ref<Engine::CanvasGroup> m_SelectGroup;
    Engine::Ref<Engine::CanvasGroup> m_NormalGroup;
    std::function<void()> m_TapEvent;
    bool m_IsSelect = false;
};

}  // namespace Nimbo
