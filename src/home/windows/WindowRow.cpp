/*
 * Collects the active child rects, adds up their scaled widths and the gaps, then places each by
 * its centre from left to right. Inactive children take no space.
 */
#include "home/windows/WindowRow.h"

#include <vector>

#include "engine/canvas/RectTransform.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/GameObject.h"

namespace Nimbo {

void WindowRow::RegistComponentType() { Engine::ComponentTypes::Register<WindowRow>("WindowRow"); }

void WindowRow::Arrange() {
    std::vector<Engine::RectTransform*> windows;
    for (int i = 0; i < transform()->childCount(); ++i)
        if (auto* child = dynamic_cast<Engine::RectTransform*>(transform()->GetChild(i));
            child && child->gameObject()->activeSelf())
            windows.push_back(child);
    // Windows 596.25 and 1920 wide at scale 1 give 2556.25 with the gap, so left starts at
    // -1278.125 and the centres land at -980 and 318.125.
    float width = 0;
    for (Engine::RectTransform* window : windows) width += window->sizeDelta().x * window->localScale().x;
    // size() is unsigned, so an empty row must not reach size() - 1, which would wrap to a huge
    // number.
    width += kSpacing * static_cast<float>(windows.empty() ? 0 : windows.size() - 1);
    float left = -width / 2;
    for (Engine::RectTransform* window : windows) {
        const float own = window->sizeDelta().x * window->localScale().x;
        window->SetAnchoredPosition3D({left + own / 2, 0, 0});
        left += own + kSpacing;
    }
}

}  // namespace Nimbo
