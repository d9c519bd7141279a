/*
 * Switches two canvas groups and two image colours according to the hover and selection flags.
 * Awake resolves the references and hands OnEnter and OnExit to the UIOnHoverEvent, so pointer
 * notices arrive through that component. SetSelectState records the selection, and OnExit reads it
 * back when the ray leaves.
 */
#include "ui/hover/UIBtnOnHover.h"

#include <string>

#include "engine/core/Transform.h"
#include "ui/widgets/CanvasGroupExtends.h"

namespace VadevFramework {
namespace {

// The component at `path` under the element, else under its "Button/".
template <class T>
void FindUnder(const Engine::Transform* root, Engine::Ref<T>& field, const std::string& path) {
    // A reference that is already set wins; the search only fills gaps.
    if (field) return;
    // For "Icon" this tries "Icon", then "Button/Icon". A child that lacks the component does not
    // end the search.
    for (const std::string& at : {path, "Button/" + path})
        if (Engine::Transform* child = root->Find(at))
            if (T* found = child->GetComponent<T>()) {
                field = Engine::Ref<T>(found);
                return;
            }
}

void Show(const Engine::Ref<Engine::CanvasGroup>& group, bool active) {
    if (Engine::CanvasGroup* live = group.Get()) CanvasGroupExtends::SetActive(live, active);
}

}  // namespace

void UIBtnOnHover::Awake() {
    if (!m_Event) m_Event = Engine::Ref<UIOnHoverEvent>(GetComponent<UIOnHoverEvent>());
    FindUnder(transform(), m_Hover, "Hover");
    FindUnder(transform(), m_Selected, "Selected");
    FindUnder(transform(), m_Image, "Slider/Fill Area/Fill");
    FindUnder(transform(), m_Icon, "Icon");
    // SetAction clears the event's earlier listeners, so actions added by others last only if
    // added after this.
    if (UIOnHoverEvent* hover = m_Event.Get())
        hover->SetAction(Engine::Delegate<void()>::Bind<&UIBtnOnHover::OnEnter>(this),
                         Engine::Delegate<void()>::Bind<&UIBtnOnHover::OnExit>(this));
}

void UIBtnOnHover::SetColors(Engine::Color slider, Engine::Color icon) const {
    if (Engine::Image* fill = m_Image.Get()) fill->SetColor(slider);
    if (Engine::Image* image = m_Icon.Get()) image->SetColor(icon);
}

void UIBtnOnHover::OnEnter() {
    isHover = true;
    // Without a hover group nothing would replace the selected look, so it is left alone.
    if (m_Hover) {
        Show(m_Selected, false);
        Show(m_Hover, true);
    }
    SetColors(m_SliderHover, m_IconHover);
}

void UIBtnOnHover::OnExit() {
    isHover = false;
    Show(m_Hover, false);
    Show(m_Selected, isSelected);
    SetColors(m_SliderNor, m_IconNor);
}

void UIBtnOnHover::SetSelectState(bool isOn) {
    if (isOn == isSelected) return;
    isSelected = isOn;
    // While hovered only the flag changes; OnExit applies it.
    if (!isHover) Show(m_Selected, isOn);
}

void UIBtnOnHover::Disable() { Show(m_Selected, false); }

void UIBtnOnHover::OnDisable() {
    Show(m_Hover, false);
    Show(m_Selected, false);
    SetColors(m_SliderNor, m_IconNor);
}

}  // namespace VadevFramework
