/*
 * Expresses shown and hidden through a canvas group's alpha and raycast blocking, without
 * deactivating the scene object.
 */
#include "ui/widgets/CanvasGroupExtends.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Debug.h"

namespace VadevFramework {

void CanvasGroupExtends::SetActive(Engine::CanvasGroup* canvasGroup, bool active) {
    if (!canvasGroup) {
        Engine::Debug::LogError("CanvasGroupExtends.SetActive: the canvas group is null");
        return;
    }
    canvasGroup->SetAlpha(active ? 1.0f : 0.0f);
    canvasGroup->SetBlocksRaycasts(active);
}

bool CanvasGroupExtends::IsActive(const Engine::CanvasGroup* canvasGroup) {
    if (!canvasGroup) {
        Engine::Debug::LogError("CanvasGroupExtends.IsActive: the canvas group is null");
        return false;
    }
    // Any positive alpha counts, so a group faded to 0.5 is still active; raycast blocking is not
    // consulted.
    return canvasGroup->alpha() > 0;
}

}  // namespace VadevFramework
