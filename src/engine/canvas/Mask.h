#pragma once

#include "engine/core/MonoBehaviour.h"

namespace Engine {

class Graphic;

// Clips the UI elements under its object to the shape its object's graphic
// draws (where that graphic's pixels are not fully transparent); the
// graphic itself shows only with showMaskGraphic. Masks nest: an element
// under two masks shows where both let it. Without a graphic on its
// object, or while disabled, it clips nothing. Main thread only.
class Mask final : public MonoBehaviour {
public:
    Mask() = default;

    bool showMaskGraphic() const { return m_ShowMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_ShowMaskGraphic = show; }
    // The graphic on its object; null when it has none.
    Graphic* graphic() const;
    // Whether it clips now: enabled, active, over an enabled graphic.
    bool MaskEnabled() const;

private:
    bool m_ShowMaskGraphic = true;
};

}  // namespace Engine
