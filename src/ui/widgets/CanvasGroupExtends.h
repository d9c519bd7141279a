#pragma once

namespace Engine {
class CanvasGroup;
}

namespace VadevFramework {

// Shows and hides a UI subtree through its canvas group; this is how every
// view is shown and hidden.
class CanvasGroupExtends {
public:
    // Shown: alpha 1, rays blocked; hidden: alpha 0, rays pass through.
    // The interactable flag is left as it is. A null group is logged.
    static void SetActive(Engine::CanvasGroup* canvasGroup, bool active);
    // Alpha above 0; false (and an error line) for a null group.
    static bool IsActive(const Engine::CanvasGroup* canvasGroup);
};

}  // namespace VadevFramework
