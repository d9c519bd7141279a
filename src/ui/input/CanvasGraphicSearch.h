#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/Ray.h"
#include "engine/canvas/EventData.h"
#include "engine/events/RaycastResult.h"

namespace Engine {
class BaseRaycaster;
class Camera;
class Canvas;
class Graphic;
}  // namespace Engine

namespace VadevFramework {

// What the canvas raycasters share: which camera sees a canvas, the
// raycaster priorities of a canvas, the search for the front graphic under
// a screen point, and the hit record of what was found. Main thread only.
class CanvasGraphicSearch {
public:
    struct Found {
        Engine::Graphic* graphic = nullptr;
        float distance = 0;
    };

    // None for an overlay canvas or a camera-space canvas without a world
    // camera; else the canvas's world camera, else the main camera.
    static Engine::Camera* EventCameraOf(const Engine::Canvas* canvas);
    // The canvas's sorting order for an overlay canvas, else the raycaster default.
    static int SortOrderPriorityOf(const Engine::Canvas* canvas);
    // The root canvas's render order for an overlay canvas, else the raycaster default.
    static int RenderOrderPriorityOf(const Engine::Canvas* canvas);

    // Over the canvas's graphics from the last to the first: skips one
    // whose depth cannot beat the best, that is not drawn (-1), not a ray
    // target, whose rectangle does not hold `position` for `camera`, that
    // lies beyond the camera's far plane, or whose own test fails. With
    // `measure`, its distance along `ray` to the graphic's plane; a ray
    // parallel to that plane or meeting it behind its origin skips it.
    // Without `measure` the distance is 0. Fills `candidates` with the
    // graphic found (at most one).
    static Found FindFrontGraphic(const Engine::Canvas* canvas, const Engine::Camera* camera, glm::vec2 position,
                                  const Engine::Ray& ray, bool measure, std::vector<Engine::Graphic*>& candidates);
    // The hit record of a found graphic, appended to results.
    static void AppendHit(const Found& found, Engine::BaseRaycaster* module, const Engine::Canvas* canvas,
                          glm::vec3 worldPosition, glm::vec2 screenPosition,
                          std::vector<Engine::RaycastResult>& results);
    // Whether `position` lies in the viewport of the camera (or of the screen without one).
    static bool InViewport(const Engine::Camera* camera, glm::vec2 position);
};

}  // namespace VadevFramework
