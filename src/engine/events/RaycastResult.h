#pragma once

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine {

class BaseRaycaster;

// One hit of the UI event system's ray cast: the object hit, the raycaster
// that reported it and where. `index` is the number of results already in
// the frame's list when it was added; `depth` the graphic's depth in its
// canvas (0 for physics hits). Objects are held by handles: a result kept
// over frames reads as empty once its object is destroyed.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<BaseRaycaster> module;
    float distance = 0;
    int index = 0;
    int depth = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    glm::vec3 worldPosition{0.0f};
    glm::vec3 worldNormal{0.0f};
    glm::vec2 screenPosition{0.0f};
    int displayIndex = 0;

    // A live object and a live raycaster.
    bool isValid() const { return gameObject && module; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace Engine
