/*
 * Deactivates the container, which hides the cached copies parented under it.
 */
#include "framework/pools/DefaultPoolStrategy.h"

#include "engine/core/GameObject.h"

namespace VadevFramework {

void DefaultPoolStrategy::ProcessContainer(Engine::GameObject* container) { container->SetActive(false); }

}  // namespace VadevFramework
