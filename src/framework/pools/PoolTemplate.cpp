/*
 * Copies the template asset if there is one, otherwise the live object, and can drop either.
 */
#include "framework/pools/PoolTemplate.h"

namespace VadevFramework {

Engine::GameObject* PoolTemplate::Instantiate(Engine::Transform* parent) const {
    if (m_Prefab) return Engine::Object::Instantiate(m_Prefab, parent, true);
    if (Engine::GameObject* object = m_Object.Get()) return Engine::Object::Instantiate(object, parent, true);
    return nullptr;
}

void PoolTemplate::Destroy() {
    // An asset is not destroyed; only this share of it is released below.
    if (Engine::GameObject* object = m_Object.Get()) Engine::Object::Destroy(object);
    *this = PoolTemplate();
}

}  // namespace VadevFramework
