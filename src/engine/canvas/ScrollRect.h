#pragma once

#include <glm/vec2.hpp>

#include "engine/canvas/EventData.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Engine {

// The UI scroll view: a content element moved inside a viewport by drags.
// The viewport is the element set with SetViewport, or the scroll view's
// own. Bounds are kept in the viewport's space and refreshed by
// UpdateBounds (drags and the position setters refresh them first).
//
// A normalized position along an axis (0 horizontal, 1 vertical) is where
// the content's lower edge stands between its two extremes: 0 with the
// content's lower edge on the viewport's, 1 with its upper edge on the
// viewport's upper edge; with content no larger than the viewport it reads 1
// when the content lies above the viewport's lower edge, else 0.
//
// A drag with the left button moves the content with the pointer along the
// axes whose dragging switch is on; on release the content keeps its drag
// velocity, slowing down (a rate of 0.135 a second), and LateUpdate keeps it
// within its extremes. Main thread only.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    static constexpr float kDecelerationRate = 0.135f;

    RectTransform* content() const { return m_Content.Get(); }
    void SetContent(RectTransform* content);
    void SetViewport(RectTransform* viewport);
    RectTransform* viewRect() const;

    bool horizontal() const { return m_Horizontal; }
    void SetHorizontal(bool value) { m_Horizontal = value; }
    bool vertical() const { return m_Vertical; }
    void SetVertical(bool value) { m_Vertical = value; }

    glm::vec2 velocity() const { return m_Velocity; }
    void SetVelocity(glm::vec2 velocity) { m_Velocity = velocity; }

    float horizontalNormalizedPosition() { return normalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() { return normalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    float normalizedPosition(int axis);
    virtual void SetNormalizedPosition(float value, int axis);

    // The content's and the viewport's bounds in the viewport's space, as
    // of the last UpdateBounds: lower and upper corners.
    glm::vec2 contentBoundsMin() const { return m_ContentMin; }
    glm::vec2 contentBoundsMax() const { return m_ContentMax; }
    glm::vec2 viewBoundsMin() const { return m_ViewMin; }
    glm::vec2 viewBoundsMax() const { return m_ViewMax; }
    void UpdateBounds();

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;

private:
    void MoveContentAlong(int axis, float localPosition);
    // The offset along each axis that brings the content back within its extremes.
    glm::vec2 CalculateOffset() const;

    Ref<RectTransform> m_Content;
    Ref<RectTransform> m_Viewport;
    bool m_Horizontal = true;
    bool m_Vertical = true;
    bool m_Dragging = false;
    glm::vec2 m_Velocity{0.0f};
    glm::vec2 m_PointerStart{0.0f};
    glm::vec2 m_ContentStart{0.0f};
    glm::vec2 m_PrevContentPosition{0.0f};
    glm::vec2 m_ContentMin{0.0f}, m_ContentMax{0.0f}, m_ViewMin{0.0f}, m_ViewMax{0.0f};
};

}  // namespace Engine
