#pragma once

#include <memory>

#include "engine/base/Color.h"
#include "engine/core/MonoBehaviour.h"

namespace Engine {

class RectTransform;
class Tween;

// Base of the UI's visible elements (images, raw images, text labels). It
// keeps the element's colour and whether rays may hit it. Nothing is drawn:
// the colour shown is color() times rendererColor(), the tint that the
// cross-fades move (the selectable controls' transitions use them). One
// cross-fade runs at a time; a new one replaces the running one. A cross-fade
// of no duration, or on an element not active in the hierarchy, takes
// effect at once; otherwise it moves linearly over the duration on the
// tween clock. Its object is meant to carry a RectTransform.
// Main thread only.
class Graphic : public MonoBehaviour {
public:
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Null when the object's transform is not a RectTransform.
    RectTransform* rectTransform() const;

    // White until a cross-fade changes it.
    Color rendererColor() const { return m_RendererColor; }
    // Fades the tint to `target`; with useAlpha false the tint's alpha is kept.
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    // Fades only the tint's alpha.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

protected:
    Graphic() = default;

private:
    Color m_Color = Color::white();
    Color m_RendererColor = Color::white();
    bool m_RaycastTarget = true;
    std::shared_ptr<Tween> m_CrossFade;
};

}  // namespace Engine
