/*
 * Scrolls a content element by writing its local position. The drag handlers record where pointer
 * and content started and move the content from there; LateUpdate measures the velocity during a
 * drag, and afterwards lets the content coast or brings it back within its extremes. These steps
 * share the bounds that UpdateBounds stores, so it has to run before they are read.
 */
#include "engine/canvas/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Engine {

void ScrollRect::SetContent(RectTransform* content) { m_Content = Ref<RectTransform>(content); }

void ScrollRect::SetViewport(RectTransform* viewport) { m_Viewport = Ref<RectTransform>(viewport); }

// Null when no viewport is set and the scroll view's own transform is not a RectTransform.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* viewport = m_Viewport.Get()) return viewport;
    return gameObject()->transform()->AsRectTransform();
}

void ScrollRect::UpdateBounds() {
    RectTransform* view = viewRect();
    if (!view) return;
    const Rect viewRectangle = view->rect();
    m_ViewMin = {viewRectangle.xMin(), viewRectangle.yMin()};
    m_ViewMax = {viewRectangle.xMax(), viewRectangle.yMax()};
    RectTransform* contentRect = m_Content.Get();
    if (!contentRect) {
        // Without content the bounds equal the view's, so nothing counts as hidden.
        m_ContentMin = m_ViewMin;
        m_ContentMax = m_ViewMax;
        return;
    }
    // Inverted infinities let the first corner set both ends. Taking all four corners gives an
    // enclosing box even when the content is rotated against the view.
    glm::vec2 low(INFINITY), high(-INFINITY);
    for (const glm::vec3& corner : contentRect->GetWorldCorners()) {
        const glm::vec3 local = view->InverseTransformPoint(corner);
        low = glm::min(low, glm::vec2(local));
        high = glm::max(high, glm::vec2(local));
    }
    m_ContentMin = low;
    m_ContentMax = high;
}

float ScrollRect::normalizedPosition(int axis) {
    UpdateBounds();
    const float contentSize = m_ContentMax[axis] - m_ContentMin[axis];
    const float viewSize = m_ViewMax[axis] - m_ViewMin[axis];
    // Also keeps the division below from a zero or negative divisor.
    if (contentSize <= viewSize) return m_ViewMin[axis] > m_ContentMin[axis] ? 1.0f : 0.0f;
    // View 0..100 and content -50..250 give 50 / (300 - 100) = 0.25.
    return (m_ViewMin[axis] - m_ContentMin[axis]) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    if (!m_Content) return;
    UpdateBounds();
    const float hidden = (m_ContentMax[axis] - m_ContentMin[axis]) - (m_ViewMax[axis] - m_ViewMin[axis]);
    // The reverse of normalizedPosition: 0.25 with 200 hidden wants the lower edge 50 below the
    // view's. The value is not clamped; one outside 0..1 moves the content past its extremes until
    // LateUpdate corrects it on an axis that may scroll.
    const float contentMinWanted = m_ViewMin[axis] - value * hidden;
    const float local = m_Content->localPosition()[axis] + contentMinWanted - m_ContentMin[axis];
    // A move of 0.01 or less is skipped and leaves the velocity as it was.
    if (std::abs(m_Content->localPosition()[axis] - local) > 0.01f) {
        MoveContentAlong(axis, local);
        m_Velocity[axis] = 0;
        UpdateBounds();
    }
}

void ScrollRect::MoveContentAlong(int axis, float localPosition) {
    glm::vec3 position = m_Content->localPosition();
    position[axis] = localPosition;
    m_Content->SetLocalPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Stops coasting content before any drag has begun.
    m_Velocity = glm::vec2(0.0f);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !m_Content) return;
    UpdateBounds();
    m_PointerStart = eventData.position;
    m_ContentStart = glm::vec2(m_Content->localPosition());
    // Without this the first velocity of the drag would include the way travelled since an earlier
    // frame.
    m_PrevContentPosition = m_ContentStart;
    m_Dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!m_Dragging || eventData.button != InputButton::Left || !m_Content) return;
    // Measured from the start of the drag, not step by step, so no rounding error builds up.
    const glm::vec2 wanted = m_ContentStart + (eventData.position - m_PointerStart);
    if (m_Horizontal) MoveContentAlong(0, wanted.x);
    if (m_Vertical) MoveContentAlong(1, wanted.y);
    UpdateBounds();
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    // Leaves the velocity alone, for LateUpdate to coast on.
    m_Dragging = false;
}

glm::vec2 ScrollRect::CalculateOffset() const {
    glm::vec2 offset(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        const float contentSize = m_ContentMax[axis] - m_ContentMin[axis];
        const float viewSize = m_ViewMax[axis] - m_ViewMin[axis];
        // The extremes of the content's lower edge.
        const float lowest = m_ViewMax[axis] - std::max(contentSize, viewSize);
        // View 0..100 with content 300 long allows a lower edge from -200 to 0; content 40 long
        // may lie anywhere from 0 to 60.
        const float highest = m_ViewMin[axis] + std::max(0.0f, viewSize - contentSize);
        if (m_ContentMin[axis] < lowest)
            offset[axis] = lowest - m_ContentMin[axis];
        else if (m_ContentMin[axis] > highest)
            offset[axis] = highest - m_ContentMin[axis];
    }
    return offset;
}

void ScrollRect::LateUpdate() {
    if (!m_Content) return;
    UpdateBounds();
    const float dt = Time::unscaledDeltaTime();
    const glm::vec2 position(m_Content->localPosition());
    if (m_Dragging) {
        // A frame without elapsed time keeps the last velocity instead of dividing by zero.
        if (dt > 0) m_Velocity = (position - m_PrevContentPosition) / dt;
        m_PrevContentPosition = position;
        return;
    }
    const glm::vec2 offset = CalculateOffset();
    for (int axis = 0; axis < 2; ++axis) {
        const bool moves = axis == 0 ? m_Horizontal : m_Vertical;
        // An axis switched off neither coasts nor is pulled back into range.
        if (!moves) {
            m_Velocity[axis] = 0;
            continue;
        }
        float next = position[axis];
        // Out of range, the content jumps back in one frame and stops. The offset was taken before
        // this frame's move, so a coasting overshoot is corrected in the next frame.
        if (offset[axis] != 0) {
            next += offset[axis];
            m_Velocity[axis] = 0;
        } else if (m_Velocity[axis] != 0) {
            // The power of dt makes the slowdown independent of the frame rate: 1000 falls to
            // about 367 after half a second, however many frames that takes.
            m_Velocity[axis] *= std::pow(kDecelerationRate, dt);
            // Decay alone never reaches zero, so speeds below 1 are cut off.
            if (std::abs(m_Velocity[axis]) < 1) m_Velocity[axis] = 0;
            next += m_Velocity[axis] * dt;
        }
        if (next != position[axis]) MoveContentAlong(axis, next);
    }
    m_PrevContentPosition = glm::vec2(m_Content->localPosition());
}

}  // namespace Engine
