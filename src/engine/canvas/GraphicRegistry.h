#pragma once

#include <unordered_map>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Transform;

// The graphics of each canvas that rays may test: an enabled graphic on an
// active object is registered with the nearest canvas at or above it, in
// enabling order. Depths follow the canvas's hierarchy, depth first: the
// element drawn first has depth 0; they are worked out again after a
// registration changed. Main thread only.
class GraphicRegistry {
public:
    static void RegisterGraphicForCanvas(Canvas* canvas, Graphic* graphic);
    static void UnregisterGraphicForCanvas(Canvas* canvas, Graphic* graphic);
    // Empty for a canvas without graphics.
    static const std::vector<Graphic*>& GetGraphicsForCanvas(const Canvas* canvas);
    // The graphic's depth in its canvas; -1 when it is not registered.
    static int DepthOf(const Graphic* graphic);
    // The depth as the last GetGraphicsForCanvas of its canvas worked it
    // out, without looking the canvas up: for a loop over what that returned.
    static int RefreshedDepthOf(const Graphic* graphic);

private:
    struct Entry {
        std::vector<Graphic*> graphics;
        bool depthsDirty = true;
    };
    static void Number(const Canvas* canvas, Transform* t, int& next);
    static void RefreshDepths(const Canvas* canvas, Entry& entry);
    static std::unordered_map<const Canvas*, Entry>& Entries();
};

}  // namespace Engine
