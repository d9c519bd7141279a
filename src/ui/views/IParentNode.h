#pragma once

namespace Engine {
class Transform;
}

namespace VadevFramework {

// Something whose scene objects are placed under a node of the caller's
// choosing; with none set (or once that node is destroyed) the object
// finds its own.
class IParentNode {
public:
    virtual ~IParentNode() = default;
    virtual Engine::Transform* ParentNode() const = 0;
    virtual void SetParentNode(Engine::Transform* node) = 0;
};

}  // namespace VadevFramework
