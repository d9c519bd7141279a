#pragma once

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

// The place of a game object in the hierarchy and in space. Every game
// object has exactly one, made with the object (GameObject::Create); it
// cannot be added or destroyed on its own. It keeps its parent, its children
// in sibling order and its local position, rotation and scale. World values
// are derived through the parents and kept: the world matrix, its inverse and
// the world rotation are worked out on the first read after a change and
// reused until a setter or a reparenting of the transform or of one of its
// ancestors marks them stale (for it and everything under it).
// Left-handed, as the engine's scenes are: forward is +z, up +y, right +x;
// Euler angles are in degrees, applied about z, then x, then y.
// Main thread only.
class Transform : public Component {
public:
    Transform() = default;

    Transform* parent() const { return m_Parent; }
    // This transform as a UI element's rectangle; null for a plain transform.
    virtual RectTransform* AsRectTransform() { return nullptr; }
    virtual const RectTransform* AsRectTransform() const { return nullptr; }

    // Moves the transform under `parent` (null: to the top), as its last
    // child. With worldPositionStays the world position, rotation and scale
    // are kept; otherwise the local ones. A parent that is the transform
    // itself, one of its descendants or a destroyed one is refused. The
    // behaviours on the old and the new parent's object are told
    // (MonoBehaviour::OnTransformChildrenChanged).
    virtual void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant reached by a path of child names ("a/b"), active or not.
    Transform* Find(std::string_view path) const;

    glm::vec3 localPosition() const { return m_LocalPosition; }
    void SetLocalPosition(glm::vec3 position) {
        m_LocalPosition = position;
        MarkWorldStale();
    }
    glm::vec3 position() const;
    void SetPosition(glm::vec3 position);

    glm::quat localRotation() const { return m_LocalRotation; }
    void SetLocalRotation(glm::quat rotation) {
        m_LocalRotation = rotation;
        MarkWorldStale();
    }
    glm::quat rotation() const;
    void SetRotation(glm::quat rotation);

    // Each angle in [0, 360).
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(glm::vec3 degrees);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(glm::vec3 degrees);

    glm::vec3 localScale() const { return m_LocalScale; }
    void SetLocalScale(glm::vec3 scale) {
        m_LocalScale = scale;
        MarkWorldStale();
    }
    // The world scale along the transform's own axes (approximate under a
    // rotated, unevenly scaled parent).
    glm::vec3 lossyScale() const;

    glm::vec3 TransformPoint(glm::vec3 point) const;
    glm::vec3 InverseTransformPoint(glm::vec3 point) const;
    // Rotation only; scale does not apply.
    glm::vec3 TransformDirection(glm::vec3 direction) const;

    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;

private:
    friend class World;

    std::vector<Transform*>& Siblings() const;
    // Tells the running behaviours on this transform's object that its children changed.
    void NotifyChildrenChanged();
    bool IsSelfOrAncestorOf(const Transform* other) const;
    // Marks the kept world values of this transform and of its descendants
    // stale. A stale transform's descendants are stale already (a value is
    // only worked out after its parent's), so the walk stops there.
    void MarkWorldStale();

    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    glm::vec3 m_LocalPosition{0.0f};
    glm::quat m_LocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_LocalScale{1.0f};

    // The kept world values, each valid while its flag is set.
    mutable glm::mat4 m_LocalToWorld{1.0f};
    mutable glm::mat4 m_WorldToLocal{1.0f};
    mutable glm::quat m_WorldRotation{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool m_LocalToWorldValid = false;
    mutable bool m_WorldToLocalValid = false;
    mutable bool m_WorldRotationValid = false;
};

}  // namespace Engine
