/*
 * Switches a pool's container object off, and does nothing else to it.
 */
#include "framework/DefaultPoolStrategy.h"

#include "engine/GameObject.h"

namespace VadevFramework {

void DefaultPoolStrategy::ProcessContainer(Engine::GameObject* container) { container->SetActive(false); }

}  // namespace VadevFramework
