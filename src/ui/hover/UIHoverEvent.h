#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"

namespace VadevFramework {

// Operations templates bind to hover actions: a text's or an image's alpha
// to 0.6 (half) or 1 (whole), keeping its red, green and blue, and then the
// layout of the graphic's rectangle rebuilt at once. A null graphic is
// skipped. Main thread only.
class UIHoverEvent : public Engine::MonoBehaviour {
public:
    UIHoverEvent() = default;

    static void SetTextHalfAlpha(Engine::Graphic* text) { SetAlpha(text, kHalfAlpha); }
    static void SetImageHalfAlpha(Engine::Graphic* image) { SetAlpha(image, kHalfAlpha); }
    static void SetTextWholeAlpha(Engine::Graphic* text) { SetAlpha(text, 1); }
    static void SetImageWholeAlpha(Engine::Graphic* image) { SetAlpha(image, 1); }

private:
    static constexpr float kHalfAlpha = 0.6f;
    static void SetAlpha(Engine::Graphic* graphic, float alpha) {
        if (!graphic) return;
        graphic->SetColor(graphic->color().WithAlpha(alpha));
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(graphic->GetComponent<Engine::RectTransform>());
    }
};

}  // namespace VadevFramework
