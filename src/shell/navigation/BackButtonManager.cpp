/*
 * Start looks up the components and both sprites once; after that the hover behaviour calls the
 * two handlers, which only swap the image's sprite. Start sets no sprite itself, so the image
 * keeps its own until the first hover.
 */
#include "shell/navigation/BackButtonManager.h"

namespace Nimbo {

void BackButtonManager::Start() {
    m_Image = GetComponent<Engine::Image>();
    m_SpriteTable = GetComponent<VadevFramework::SpriteTable>();
    if (m_SpriteTable) {
        m_SpriteHover = m_SpriteTable->Get(HOVER);
        m_SpriteNormal = m_SpriteTable->Get(NORMAL);
    }
    m_UIOnHoverEvent = GetComponent<VadevFramework::UIOnHoverEvent>();
    // The actions are set last, when the sprites are already in place for the first call.
    if (m_UIOnHoverEvent)
        m_UIOnHoverEvent->SetAction(Engine::Delegate<void()>::Bind<&BackButtonManager::PointerChangeEnter>(this),
                                    Engine::Delegate<void()>::Bind<&BackButtonManager::PointerChangeExit>(this));
}

void BackButtonManager::PointerChangeEnter() {
    if (m_Image) m_Image->SetSprite(m_SpriteHover);
}

void BackButtonManager::PointerChangeExit() {
    if (m_Image) m_Image->SetSprite(m_SpriteNormal);
}

}  // namespace Nimbo
