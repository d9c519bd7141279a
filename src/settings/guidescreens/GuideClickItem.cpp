/*
 * Runs the stored action when the pointer clicks the star; a click before any action is set does
 * nothing.
 */
#include "settings/guidescreens/GuideClickItem.h"

#include "engine/core/ComponentTypes.h"

namespace Nimbo {

void GuideClickItem::RegistComponentType() { Engine::ComponentTypes::Register<GuideClickItem>("GuideClickItem"); }

void GuideClickItem::OnPointerClick(Engine::PointerEventData&) {
    if (m_ClickAction) m_ClickAction();
}

}  // namespace Nimbo
