#pragma once

#include <functional>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"

namespace Nimbo {

// One star of the click screen: the pointer's click on it runs its click
// action (none until SetClickAction). Main thread only.
class GuideClickItem : public Engine::MonoBehaviour, public Engine::IPointerClickHandler {
public:
    static void RegistComponentType();

    void SetClickAction(std::function<void()> action) { m_ClickAction = std::move(action); }
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    // The star's own effect: it has none.
    void PlayEffect() {}

private:
    std::function<void()> m_ClickAction;
};

}  // namespace Nimbo
