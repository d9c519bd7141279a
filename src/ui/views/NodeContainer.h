#pragma once

#include <string>

namespace Engine {
class Transform;
}

namespace VadevFramework {

// Finds the nodes views are placed under, by the name or the tag of their
// scene object (the first active one, as GameObject::Find and FindWithTag
// give it), and remembers each found node until it is destroyed. Null when
// the scene has no such object (nothing is remembered then). Main thread
// only.
class NodeContainer {
public:
    static Engine::Transform* FindNodeWithName(const std::string& name);
    static Engine::Transform* FindNodeWithTag(const std::string& tag);
};

}  // namespace VadevFramework
