/*
 * Looks the graphic up on each call, so one added or disabled later counts at once.
 */
#include "engine/canvas/Mask.h"

#include "engine/canvas/Graphic.h"
#include "engine/core/GameObject.h"

namespace Engine {

Graphic* Mask::graphic() const { return GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    const Graphic* shape = graphic();
    return isActiveAndEnabled() && shape && shape->isActiveAndEnabled();
}

}  // namespace Engine
