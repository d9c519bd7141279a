/*
 * Keeps a list of graphics per canvas and numbers them in hierarchy order on demand. Registering
 * and unregistering only mark the canvas's depths as out of date; the next GetGraphicsForCanvas or
 * DepthOf walks the hierarchy once and stores the numbers in the graphics themselves. The list
 * keeps its registration order, whatever the depths.
 */
#include "engine/canvas/GraphicRegistry.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {
// Numbers the canvas's registered graphics under `t`, depth first, from `next`.
void GraphicRegistry::Number(const Canvas* canvas, Transform* t, int& next) {
    GameObject* object = t->gameObject();
    // Several graphics on one object are numbered in component order. Those of a nested canvas are
    // met too, but skipped because their canvas differs.
    for (int i = 0; i < object->GetComponentCount(); ++i)
        if (auto* graphic = dynamic_cast<Graphic*>(object->GetComponentAtIndex(i));
            graphic && graphic->canvas() == canvas && graphic->m_Registered)
            graphic->m_Depth = next++;
    // Children follow their parent and precede its next sibling: A with child A1, then B, get 0, 1
    // and 2.
    for (int i = 0; i < t->childCount(); ++i) Number(canvas, t->GetChild(i), next);
}

std::unordered_map<const Canvas*, GraphicRegistry::Entry>& GraphicRegistry::Entries() {
    static std::unordered_map<const Canvas*, Entry> entries;
    return entries;
}

void GraphicRegistry::RegisterGraphicForCanvas(Canvas* canvas, Graphic* graphic) {
    if (!canvas || !graphic) return;
    Entry& entry = Entries()[canvas];
    if (std::ranges::find(entry.graphics, graphic) == entry.graphics.end()) entry.graphics.push_back(graphic);
    entry.depthsDirty = true;
}

void GraphicRegistry::UnregisterGraphicForCanvas(Canvas* canvas, Graphic* graphic) {
    // A null canvas is never registered, so it finds nothing and returns.
    auto found = Entries().find(canvas);
    if (found == Entries().end()) return;
    std::erase(found->second.graphics, graphic);
    found->second.depthsDirty = true;
    // The list returned by GetGraphicsForCanvas lives in this entry, so a reference to it must not
    // be kept past the last unregistration.
    if (found->second.graphics.empty()) Entries().erase(found);
}

const std::vector<Graphic*>& GraphicRegistry::GetGraphicsForCanvas(const Canvas* canvas) {
    static const std::vector<Graphic*> none;
    auto found = Entries().find(canvas);
    if (found == Entries().end()) return none;
    if (found->second.depthsDirty) RefreshDepths(canvas, found->second);
    return found->second.graphics;
}

int GraphicRegistry::DepthOf(const Graphic* graphic) {
    if (!graphic->m_Registered) return -1;
    // Called only for its effect of refreshing outdated depths.
    GetGraphicsForCanvas(graphic->canvas());
    return graphic->m_Depth;
}

int GraphicRegistry::RefreshedDepthOf(const Graphic* graphic) { return graphic->m_Registered ? graphic->m_Depth : -1; }

void GraphicRegistry::RefreshDepths(const Canvas* canvas, Entry& entry) {
    // Reset first, so a graphic that the walk does not reach reads -1 and not an old number.
    for (Graphic* graphic : entry.graphics) graphic->m_Depth = -1;
    int next = 0;
    Number(canvas, canvas->transform(), next);
    entry.depthsDirty = false;
}

}  // namespace Engine
