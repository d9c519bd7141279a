/*
 * Walks the components from one tagged root and cross-casts each to the preset interface, which
 * does not derive from MonoBehaviour; components without the interface are passed over.
 */
#include "ui/curved/CanvasSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "ui/curved/ICanvasParamSetupper.h"

namespace VadevFramework {

void CanvasSystem::Setup() {
    Engine::GameObject* root = Engine::GameObject::FindWithTag(kCanvasRootTag);
    if (!root) return;
    for (Engine::MonoBehaviour* behaviour : root->GetComponentsInChildren<Engine::MonoBehaviour>())
        if (auto* setupper = dynamic_cast<ICanvasParamSetupper*>(behaviour)) setupper->Setup(0);
}

}  // namespace VadevFramework
