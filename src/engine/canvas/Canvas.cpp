/*
 * Keeps the canvas's camera as a handle and finds the topmost canvas by walking up the transform's
 * parents.
 */
#include "engine/canvas/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"

namespace Engine {

void Canvas::SetWorldCamera(Camera* camera) { m_WorldCamera = Ref<Camera>(camera); }

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    // A later match replaces an earlier one, so the highest canvas wins and those between are
    // passed over.
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* above = t->gameObject()->GetComponent<Canvas>()) root = above;
    return root;
}

}  // namespace Engine
