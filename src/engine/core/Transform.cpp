/*
 * Keeps the transform tree and derives world values from local ones on demand. Setters end in a
 * local value plus MarkWorldStale, which clears the kept world values down the tree; a later read
 * climbs the parents and fills them in again. World-space setters first convert into the parent's
 * space, then use the local setters. Top-level transforms sit in the World's root list, which
 * Siblings hides, so ordering and reparenting work the same at every level.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Quaternion.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/World.h"

namespace Engine {

// The list that holds this transform. It is picked by m_Parent at the time of the call, so a
// reference taken before a reparenting still names the old list.
std::vector<Transform*>& Transform::Siblings() const {
    return m_Parent ? m_Parent->m_Children : World::Instance().roots();
}

bool Transform::IsSelfOrAncestorOf(const Transform* other) const {
    for (const Transform* at = other; at; at = at->m_Parent)
        if (at == this) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_Parent) return;
    if (!IsAlive() || (parent && !parent->IsAlive())) {
        Debug::LogError("Transform.SetParent: \"" + name() + "\" or its new parent is destroyed");
        return;
    }
    // A cycle would make every walk along m_Parent endless, so the new parent's ancestor chain is
    // searched for this transform first.
    if (parent && IsSelfOrAncestorOf(parent)) {
        Debug::LogError("Transform.SetParent: \"" + parent->name() + "\" is \"" + name() + "\" or one of its children");
        return;
    }
    GameObject* object = gameObject();
    bool wasActive = object->activeInHierarchy();
    // World values are derived through m_Parent, so they have to be read before the link changes.
    glm::vec3 worldPosition = position();
    glm::quat worldRotation = rotation();
    glm::vec3 worldScale = lossyScale();

    Transform* oldParent = m_Parent;
    // The order matters: Siblings() means the old parent's list here and the new parent's list
    // once m_Parent is assigned.
    std::erase(Siblings(), this);
    m_Parent = parent;
    Siblings().push_back(this);
    // The local values are untouched, but the world values now come through another parent.
    MarkWorldStale();

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        // The local scale is the world scale divided by the parent's: world 6 under a parent of 2
        // gives local 3. An axis where the parent's scale is 0 has no such quotient and keeps its
        // local scale.
        glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            if (parentScale[axis] != 0) m_LocalScale[axis] = worldScale[axis] / parentScale[axis];
        // m_LocalScale was written directly, without SetLocalScale, so the marking is done here.
        MarkWorldStale();
    }
    // Activity in the hierarchy depends on the parents, so a move can switch it. This and the
    // notifications come last, when both child lists and the local values are final.
    if (object->activeInHierarchy() != wasActive) object->PropagateActivity();
    if (oldParent) oldParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
}

void Transform::MarkWorldStale() {
    // Stopping is right only when all three flags are clear: with just the rotation valid here, a
    // child may still hold a rotation derived from it.
    if (!m_LocalToWorldValid && !m_WorldToLocalValid && !m_WorldRotationValid) return;
    m_LocalToWorldValid = m_WorldToLocalValid = m_WorldRotationValid = false;
    for (Transform* child : m_Children) child->MarkWorldStale();
}

void Transform::NotifyChildrenChanged() {
    for (MonoBehaviour* behaviour : gameObject()->GetComponents<MonoBehaviour>()) behaviour->DeliverChildrenChanged();
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Debug::LogError("Transform.GetChild: index " + std::to_string(index) + " is out of range for \"" + name() +
                        "\" with " + std::to_string(childCount()) + " children");
        return nullptr;
    }
    return m_Children[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    // A linear search; the result is the list's size if the transform is not in it.
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // The transform is taken out before the index is clamped, so the index counts the remaining
    // siblings. In A, B, C, moving A to 2 gives B, C, A, and an index of 5 is clamped to 2 with
    // the same result.
    std::erase(siblings, this);
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

// The size is one too many once the transform is taken out; the clamp turns it into the end
// position.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

// For "a/b" the first pass matches "a" among the children, the second "b" among the children of
// that match. The search doesn't back up: if two live siblings are called "a", only the first is
// looked into.
Transform* Transform::Find(std::string_view path) const {
    const std::vector<Transform*>* children = &m_Children;
    Transform* found = nullptr;
    for (size_t start = 0;;) {
        size_t slash = path.find('/', start);
        // The last part has no slash, and a count of npos takes the rest. After a trailing slash,
        // start equals the path's size, which substr accepts and returns as an empty part.
        std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        auto match = std::find_if(children->begin(), children->end(),
                                  [part](const Transform* child) { return child->IsAlive() && child->name() == part; });
        if (match == children->end()) return nullptr;
        found = *match;
        if (slash == std::string_view::npos) return found;
        children = &found->m_Children;
        start = slash + 1;
    }
}

// Goes through the parent's matrix only, so this transform's own matrix is neither needed nor
// filled.
glm::vec3 Transform::position() const { return m_Parent ? m_Parent->TransformPoint(m_LocalPosition) : m_LocalPosition; }

void Transform::SetPosition(glm::vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

glm::quat Transform::rotation() const {
    if (!m_WorldRotationValid) {
        // The parent's rotation stands on the left, so the local one is applied first. Reading it
        // also makes the parent's value valid, which MarkWorldStale counts on.
        m_WorldRotation = m_Parent ? m_Parent->rotation() * m_LocalRotation : m_LocalRotation;
        m_WorldRotationValid = true;
    }
    return m_WorldRotation;
}

void Transform::SetRotation(glm::quat rotation) {
    // Solves parent * local = world for the local rotation.
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->rotation()) * rotation : rotation);
}

glm::vec3 Transform::localEulerAngles() const { return Quaternion::EulerAngles(m_LocalRotation); }

void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

glm::vec3 Transform::eulerAngles() const { return Quaternion::EulerAngles(rotation()); }

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    // The world matrix with the world rotation taken out; its diagonal is the scale.
    glm::mat3 scaled = glm::transpose(glm::mat3_cast(rotation())) * glm::mat3(localToWorldMatrix());
    // Shear from a rotated transform under an unevenly scaled parent ends up off the diagonal and
    // is dropped here.
    return {scaled[0][0], scaled[1][1], scaled[2][2]};
}

glm::vec3 Transform::TransformPoint(glm::vec3 point) const {
    // A w of 1 lets the translation take part.
    return glm::vec3(localToWorldMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 point) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(point, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 direction) const { return rotation() * direction; }

glm::vec3 Transform::forward() const { return rotation() * kAxisForward; }

glm::vec3 Transform::up() const { return rotation() * kAxisUp; }

glm::vec3 Transform::right() const { return rotation() * kAxisRight; }

glm::mat4 Transform::localToWorldMatrix() const {
    if (!m_LocalToWorldValid) {
        // Read from the right: scale, then rotate, then translate. With scale 2, no rotation and x
        // position 5, the local point x = 1 lands at 7.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                          glm::scale(glm::mat4(1.0f), m_LocalScale);
        m_LocalToWorld = m_Parent ? m_Parent->localToWorldMatrix() * local : local;
        m_LocalToWorldValid = true;
    }
    return m_LocalToWorld;
}

glm::mat4 Transform::worldToLocalMatrix() const {
    if (!m_WorldToLocalValid) {
        // Fills the forward matrix on the way, so a valid inverse implies a valid m_LocalToWorld.
        m_WorldToLocal = glm::inverse(localToWorldMatrix());
        m_WorldToLocalValid = true;
    }
    return m_WorldToLocal;
}

}  // namespace Engine
