#include "engine/canvas/Graphic.h"

#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) target.a = m_RendererColor.a;
    if (m_CrossFade) m_CrossFade->Kill();
    m_CrossFade.reset();
    if (target == m_RendererColor) return;
    if (duration <= 0 || !gameObject()->activeInHierarchy()) {
        m_RendererColor = target;
        return;
    }
    m_CrossFade = Tweens::To<Color>([this] { return m_RendererColor; }, [this](Color c) { m_RendererColor = c; },
                                    target, duration, this);
    m_CrossFade->SetEase(Ease::Linear).SetIgnoreTimeScale(ignoreTimeScale);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    CrossFadeColor(m_RendererColor.WithAlpha(alpha), duration, ignoreTimeScale, true);
}

}  // namespace Engine
