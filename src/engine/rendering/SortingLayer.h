#pragma once

#include <vector>

namespace Engine {

// The scene's sorting layers, back to front. A layer is named by its id; what
// decides the drawing order is its position in the list (its value). The
// default layer has id 0; with no list set it is the only one. Main thread only.
class SortingLayer {
public:
    // The ids back to front.
    static void SetLayers(std::vector<int> ids) { s_Layers = std::move(ids); }
    // The layer's position in the list; 0 for an id not in it.
    static int GetLayerValueFromID(int id) {
        for (size_t i = 0; i < s_Layers.size(); ++i)
            if (s_Layers[i] == id) return static_cast<int>(i);
        return 0;
    }
    static void Reset() { s_Layers.clear(); }

private:
    static inline std::vector<int> s_Layers;
};

}  // namespace Engine
