/*
 * Blinks the cursor with a coroutine that lives from OnEnable to OnDisable.
 */
#include "ui/input/InputCursor.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"

namespace VadevFramework {

using namespace Engine;

void InputCursor::ShineAction(bool isColor) {
    if (auto* rect = transform()->AsRectTransform()) rect->SetSizeDelta(size);
    if (auto* image = GetComponent<Image>()) image->SetColor(isColor ? newColor : oriColor);
}

Routine InputCursor::Shine() {
    // The loop never ends by itself; OnDisable stops it through m_Shine and leaves the last colour
    // in place. A full blink lasts two cycleTime waits, 0.4 seconds by default.
    for (;;) {
        ShineAction(true);
        co_yield WaitForSeconds{cycleTime};
        ShineAction(false);
        co_yield WaitForSeconds{cycleTime};
    }
}

void InputCursor::OnEnable() { m_Shine = StartCoroutine(Shine()); }

void InputCursor::OnDisable() { StopCoroutine(m_Shine); }

}  // namespace VadevFramework
