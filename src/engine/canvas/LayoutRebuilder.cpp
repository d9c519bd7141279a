/*
 * Asks the layout controllers on the root's own object, in component order, to place their
 * children; a null root is ignored.
 */
#include "engine/canvas/LayoutRebuilder.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"

namespace Engine {

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* layoutRoot) {
    if (!layoutRoot) return;
    GameObject* object = layoutRoot->gameObject();
    for (int i = 0; i < object->GetComponentCount(); ++i)
        if (auto* controller = dynamic_cast<ILayoutController*>(object->GetComponentAtIndex(i)))
            controller->SetLayout();
}

}  // namespace Engine
