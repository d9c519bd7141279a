/*
 * Fills two text labels and sets the alpha of their canvas groups as the ray comes and goes. Awake
 * looks up the four components, and OnPointerEnter takes the text from the name source or the
 * language table. Exit and disable both clear the labels through Show.
 */
#include "ui/hover/UIOnHoverNameActive.h"

#include "engine/core/Transform.h"
#include "framework/tables/TDLanguage.h"

namespace VadevFramework {
namespace {

template <class T>
Engine::Ref<T> Child(const Engine::Transform* root, std::string_view path) {
    // A missing root, child or component ends in a reference made from null.
    Engine::Transform* child = root ? root->Find(path) : nullptr;
    return Engine::Ref<T>(child ? child->GetComponent<T>() : nullptr);
}

}  // namespace

void UIOnHoverNameActive::Awake() {
    m_Text = Child<Engine::Text>(transform(), "Text");
    m_Name = Child<Engine::Text>(transform(), "Text/Name");
    m_CanvasGroup = Child<Engine::CanvasGroup>(transform(), "Text");
    m_NameCanvasGroup = Child<Engine::CanvasGroup>(transform(), "Text/Name");
}

void UIOnHoverNameActive::Show(const std::string& text, float alpha) const {
    if (Engine::Text* label = m_Text.Get()) label->SetText(text);
    if (Engine::Text* label = m_Name.Get()) label->SetText(text);
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(alpha);
    if (Engine::CanvasGroup* group = m_NameCanvasGroup.Get()) group->SetAlpha(alpha);
}

void UIOnHoverNameActive::OnPointerEnter(Engine::PointerEventData&) {
    // A set source takes over fully: nameKey is not used even when the source returns nothing.
    if (!m_NameSource) {
        Show(TDLanguageTable::Get(nameKey), 1);
        return;
    }
    // An empty string still counts as a name; only nullopt goes past this branch.
    if (std::optional<std::string> name = m_NameSource()) {
        Show(*name, 1);
        return;
    }
    // No name: the labels keep what they had and still show.
    if (Engine::CanvasGroup* group = m_CanvasGroup.Get()) group->SetAlpha(1);
    // After an earlier exit or disable the texts are empty, so the groups turn opaque around blank
    // labels.
    if (Engine::CanvasGroup* group = m_NameCanvasGroup.Get()) group->SetAlpha(1);
}

void UIOnHoverNameActive::OnPointerExit(Engine::PointerEventData&) { Show("", 0); }

void UIOnHoverNameActive::OnDisable() { Show("", 0); }

}  // namespace VadevFramework
