/*
 * Computes rectangles on demand from the parent chain and keeps the anchored position and the
 * Transform's local position in step. Either can change: layout setters write the first, Transform
 * setters the second. m_Placed holds the local x and y on which both last agreed, so a difference
 * from it tells Sync to read the position back. Layout changes therefore go in a fixed order over
 * the whole subtree: sync, change, place.
 */
#include "engine/canvas/RectTransform.h"

namespace Engine {
namespace {

// Skips children that are not RectTransforms, and with them whatever lies below; a rectangle there
// has an empty parent rectangle and does not depend on these sizes.
template <class Visit>
void ForEachRectChild(const Transform& parent, Visit&& visit) {
    for (int i = 0; i < parent.childCount(); ++i)
        if (auto* child = parent.GetChild(i)->AsRectTransform()) visit(*child);
}

}  // namespace

Rect RectTransform::ParentRect() const {
    const RectTransform* rectParent = parent() ? parent()->AsRectTransform() : nullptr;
    return rectParent ? rectParent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // With a parent 400 wide, anchors at 0.25 and 0.75 and a sizeDelta of 20, the width is 400 *
    // 0.5 + 20 = 220; a pivot of 0.5 then puts the left edge at -110.
    glm::vec2 size = ParentRect().size() * (m_AnchorMax - m_AnchorMin) + m_SizeDelta;
    return {-m_Pivot.x * size.x, -m_Pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    Rect parentRect = ParentRect();
    return parentRect.min() + parentRect.size() * (m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot);
}

// Const because getters reach it through Sync; it writes only the mutable fields.
void RectTransform::Derive() const {
    m_Placed = glm::vec2(localPosition());
    m_AnchoredPosition = m_Placed - AnchorReference();
}

void RectTransform::Sync() const {
    // The exact comparison works because Place stores in m_Placed the same value it sets. A move
    // in z alone is no change here.
    if (glm::vec2(localPosition()) != m_Placed) Derive();
}

void RectTransform::SyncTree() const {
    Sync();
    ForEachRectChild(*this, [](const RectTransform& child) { child.SyncTree(); });
}

void RectTransform::Place() {
    m_Placed = AnchorReference() + m_AnchoredPosition;
    SetLocalPosition({m_Placed, localPosition().z});
}

void RectTransform::PlaceTree() {
    Place();
    ForEachRectChild(*this, [](RectTransform& child) { child.PlaceTree(); });
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
    // Must come before the change: a position set through Transform has to be measured against the
    // old anchors and sizes, or it would be read back as a wrong anchored position.
    SyncTree();
    change();
    PlaceTree();
}

void RectTransform::SetAnchorMin(glm::vec2 value) {
    ChangeLayout([&] { m_AnchorMin = value; });
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    ChangeLayout([&] { m_AnchorMax = value; });
}

void RectTransform::SetPivot(glm::vec2 value) {
    ChangeLayout([&] { m_Pivot = value; });
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    ChangeLayout([&] { m_SizeDelta = value; });
}

glm::vec2 RectTransform::anchoredPosition() const {
    Sync();
    return m_AnchoredPosition;
}

// Needs no Sync first, since the value that would be read back is overwritten.
void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // Only this element moves: its children sit in its rectangle, which keeps its size.
    m_AnchoredPosition = value;
    Place();
}

glm::vec3 RectTransform::anchoredPosition3D() const { return {anchoredPosition(), localPosition().z}; }

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    glm::vec3 local = localPosition();
    // Sets z alone; the Place inside SetAnchoredPosition then writes x and y and keeps this z.
    SetLocalPosition({local.x, local.y, value.z});
    SetAnchoredPosition(glm::vec2(value));
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    Rect r = rect();
    return {glm::vec3(r.xMin(), r.yMin(), 0), glm::vec3(r.xMin(), r.yMax(), 0), glm::vec3(r.xMax(), r.yMax(), 0),
            glm::vec3(r.xMax(), r.yMin(), 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> corners = GetLocalCorners();
    glm::mat4 toWorld = localToWorldMatrix();
    for (glm::vec3& corner : corners) corner = glm::vec3(toWorld * glm::vec4(corner, 1.0f));
    return corners;
}

void RectTransform::SetParent(Transform* newParent, bool worldPositionStays) {
    // Reads pending moves back while the old parent's rectangle is still the reference.
    SyncTree();
    Transform::SetParent(newParent, worldPositionStays);
    // Staying in the world gives a new local position to read the anchored one from; otherwise the
    // anchored position is kept and decides the local one.
    if (worldPositionStays)
        Derive();
    else
        Place();
    // The children's reference points move with this rectangle's size.
    ForEachRectChild(*this, [](RectTransform& child) { child.PlaceTree(); });
}

}  // namespace Engine
