#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/base/Rect.h"
#include "engine/core/Transform.h"

namespace Engine {

// The transform of a UI element: a rectangle placed in its parent's
// rectangle. Made with its object: GameObject::Create<RectTransform>(name).
//
// The element's rectangle follows from its parent's (a parent that is not a
// RectTransform counts as an empty rectangle at its origin):
//  - size = parent size * (anchorMax - anchorMin) + sizeDelta;
//  - the anchor reference point is the point of the parent's rectangle at
//    anchorMin + (anchorMax - anchorMin) * pivot, in parts of its size;
//  - anchoredPosition is the pivot's offset from that point, so
//    localPosition.xy = reference + anchoredPosition, and
//    anchoredPosition3D.z is localPosition.z;
//  - rect() is the rectangle in the element's own space, the pivot at 0.
// Anchors, pivot, sizeDelta and anchoredPosition are what the element
// keeps: changing an element's layout, or a parent's size, keeps the
// anchored positions of it and of everything under it and moves their local
// positions. A local or world position set through Transform is read back
// as the matching anchored position. SetParent with worldPositionStays false
// keeps the anchored position in the new parent (a template instance keeps
// its placement). Main thread only.
class RectTransform final : public Transform {
public:
    RectTransform() = default;

    RectTransform* AsRectTransform() override { return this; }
    const RectTransform* AsRectTransform() const override { return this; }

    glm::vec2 anchorMin() const { return m_AnchorMin; }
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 anchorMax() const { return m_AnchorMax; }
    void SetAnchorMax(glm::vec2 value);
    glm::vec2 pivot() const { return m_Pivot; }
    void SetPivot(glm::vec2 value);
    glm::vec2 sizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(glm::vec2 value);

    glm::vec2 anchoredPosition() const;
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(glm::vec3 value);

    Rect rect() const;
    // The rectangle's corners in its own space and in world space, in the
    // order bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    void SetParent(Transform* parent, bool worldPositionStays = true) override;

private:
    Rect ParentRect() const;
    glm::vec2 AnchorReference() const;
    // Reads the anchored position back from the local position.
    void Derive() const;
    // Derive, when the local position was moved since it was last placed.
    void Sync() const;
    void SyncTree() const;
    // Puts the local position where the anchored position says.
    void Place();
    void PlaceTree();
    template <class Change>
    void ChangeLayout(Change&& change);

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_SizeDelta{100.0f};
    mutable glm::vec2 m_AnchoredPosition{0.0f};
    mutable glm::vec2 m_Placed{0.0f};  // the local x and y last placed or read
};

}  // namespace Engine
