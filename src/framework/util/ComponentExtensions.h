#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace VadevFramework {

// Small functions over components and numbers that the shell's screens and
// the curved canvas share.
class ComponentExtensions {
public:
    // The object's T, added first when it has none.
    template <class T>
    static T* EnsureComponent(Engine::GameObject* gameObject) {
        if (T* found = gameObject->GetComponent<T>()) return found;
        return gameObject->AddComponent<T>();
    }
    template <class T>
    static T* EnsureComponent(Engine::Component* component) {
        return EnsureComponent<T>(component->gameObject());
    }

    // `value` mapped linearly from from1..to1 onto from2..to2, without
    // clamping. An empty source range (from1 == to1) maps to from2.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        if (to1 == from1) return from2;
        return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
    }
};

}  // namespace VadevFramework
