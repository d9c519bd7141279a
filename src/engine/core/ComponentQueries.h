#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace Engine {

// Where a component search looks: the object itself, the object and its
// ancestors, or the object and its descendants (depth first, in sibling order).
enum class ComponentScope { Self, Parents, Children };

// The typed GetComponent family that GameObject and Component share. Each
// form is one untyped search of the owner, Owner::FindComponent or
// Owner::FindComponents (scope, type test, includeInactive), cast back to T.
// Destroyed components are never found. Searches over several objects pass
// over those not active in the hierarchy unless includeInactive is set;
// GetComponentInParent always does.
template <class Owner>
class ComponentQueries {
public:
    template <class T>
    T* GetComponent() const {
        return First<T>(ComponentScope::Self, true);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(ComponentScope::Self, true);
    }
    template <class T>
    T* GetComponentInParent() const {
        return First<T>(ComponentScope::Parents, false);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(ComponentScope::Children, includeInactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(ComponentScope::Children, includeInactive);
    }

protected:
    ~ComponentQueries() = default;

private:
    const Owner& owner() const { return static_cast<const Owner&>(*this); }

    template <class T>
    T* First(ComponentScope scope, bool includeInactive) const {
        return dynamic_cast<T*>(owner().FindComponent(scope, &Object::IsA<T>, includeInactive));
    }
    template <class T>
    std::vector<T*> All(ComponentScope scope, bool includeInactive) const {
        return CastAll<T>(owner().FindComponents(scope, &Object::IsA<T>, includeInactive));
    }
};

}  // namespace Engine
