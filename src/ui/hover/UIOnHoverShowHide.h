#pragma once

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/MonoBehaviour.h"
#include "ui/hover/HoverGroups.h"

namespace VadevFramework {

// Shows m_ShowGroup and hides m_HideGroup while the ray is on the element,
// and the other way round when it leaves or the component is disabled.
// Without tweening each group changes at once; with it each group's alpha
// fades over m_TweenTime and, when that fade completes, the group takes the
// full state (alpha and ray blocking). While switched off (SetActive false)
// nothing changes. Main thread only.
class UIOnHoverShowHide : public Engine::MonoBehaviour,
                          public Engine::IPointerEnterHandler,
                          public Engine::IPointerExitHandler {
public:
    UIOnHoverShowHide() = default;

    void SetActive(bool active) { m_IsActive = active; }
    bool IsActive() const { return m_IsActive; }

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    bool m_IsTween = false;
    float m_TweenTime = 0.3f;
    HoverGroups m_ShowGroup;
    HoverGroups m_HideGroup;

protected:
    void OnDisable() override;

private:
    void Change(const HoverGroups& groups, bool active) const;

    bool m_IsActive = true;
};

}  // namespace VadevFramework
