#pragma once

#include <stdexcept>
#include <string>

#include "engine/base/TypeName.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// A singleton that is a component on a scene object. Instance() returns the
// one live T in the loaded scenes; with none it creates the scene object
// "<full type name>(Singleton)" carrying a new T and runs OnSingletonInit on
// it; with more than one it throws. The object is not marked to survive scene
// loads; once it is destroyed, the next Instance() finds or creates again.
// Main thread only. Derived classes that override Awake or OnDestroy call the
// base's first.
template <class T>
class MonoSingleton : public Engine::MonoBehaviour {
public:
    static T& Instance() {
        if (T* live = m_Instance.Get()) return *live;
        auto found = Engine::Object::FindObjectsOfType<T>();
        if (found.size() > 1)
            throw std::logic_error("## Uni Exception ## Cls:" + Engine::TypeName<T>() +
                                   " Info:Singleton not allows more than one instance");
        if (found.size() == 1) {
            m_Instance = Engine::Ref<T>(found.front());
            return *found.front();
        }
        T* created = Engine::GameObject::Create(Engine::TypeName<T>() + "(Singleton)")->template AddComponent<T>();
        m_Instance = Engine::Ref<T>(created);
        static_cast<MonoSingleton&>(*created).OnSingletonInit();
        return *created;
    }

protected:
    void Awake() override { m_Instance = Engine::Ref<T>(static_cast<T*>(this)); }
    void OnDestroy() override {
        // A destroyed object already reads as gone; a second, live instance keeps its place.
        if (T* live = m_Instance.Get(); !live || live == static_cast<T*>(this)) m_Instance = Engine::Ref<T>();
    }
    virtual void OnSingletonInit() {}

private:
    static inline Engine::Ref<T> m_Instance;
};

}  // namespace VadevFramework
