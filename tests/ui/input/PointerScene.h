#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/canvas/EventData.h"
#include "engine/canvas/EventSystemHandlers.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"
#include "ui/input/IFocusHandler.h"

namespace Engine {
class BoxCollider;
class Button;
class Camera;
class Canvas;
class EventSystem;
class Image;
}  // namespace Engine

namespace VadevFramework {

class MonoForwardRay;
class SuperInputModule;

// Writes every UI event that reaches its object into a shared log as
// "<object>:<event>".
class EventRecorder : public Engine::MonoBehaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerClickHandler,
                      public Engine::ISelectHandler,
                      public Engine::IDeselectHandler,
                      public IFocusHandler {
public:
    std::vector<std::string>* log = nullptr;
    int lastClickCount = 0;

    void OnPointerEnter(Engine::PointerEventData&) override { Write("enter"); }
    void OnPointerExit(Engine::PointerEventData&) override { Write("exit"); }
    void OnPointerDown(Engine::PointerEventData&) override { Write("down"); }
    void OnPointerUp(Engine::PointerEventData&) override { Write("up"); }
    void OnPointerClick(Engine::PointerEventData& data) override {
        lastClickCount = data.clickCount;
        Write("click");
    }
    void OnSelect(Engine::BaseEventData&) override { Write("select"); }
    void OnDeselect(Engine::BaseEventData&) override { Write("deselect"); }
    void OnFocus(Engine::PointerEventData*) override { Write("focus"); }
    void OnUnFocus(Engine::PointerEventData*) override { Write("unfocus"); }

private:
    void Write(const char* what) {
        if (log) log->push_back(name() + ":" + what);
    }
};

// A small scene for the ray pointer: the main camera at the origin looking
// along +z; the world-space canvas "Near" (10 x 10 units at z 10, 1000
// canvas units wide) with a full-size "Panel" image and a "Button" (200 x
// 100 units, its centre at world (-2, 0, 10)); the canvas "Far" at z 20 with
// the image "Back"; a box collider "Box" at (3, 0, 5); the event system with
// the ray input module; the engine's press source; and a forward ray
// "Pointer" at the origin that the tests aim.
class PointerScene : public NimboTest::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Turns the pointer to look at a world point.
    void AimAt(glm::vec3 target);
    // A mouse click of one frame: down, then up in the next frame.
    void Press();
    void Release();
    Engine::GameObject* CurrentHit() const;

    Engine::Canvas* MakeCanvas(const char* name, float z);
    Engine::GameObject* MakeElement(const char* name, Engine::GameObject* parent, glm::vec2 size, glm::vec2 at);
    // An image without handlers on the near canvas, 100 x 100 units at `at`.
    Engine::GameObject* MakePlain(glm::vec2 at);

    std::vector<std::string> log;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* nearCanvas = nullptr;
    Engine::Canvas* farCanvas = nullptr;
    Engine::GameObject* panel = nullptr;
    Engine::GameObject* button = nullptr;
    Engine::GameObject* back = nullptr;
    Engine::BoxCollider* box = nullptr;
    Engine::EventSystem* eventSystem = nullptr;
    SuperInputModule* module = nullptr;
    MonoForwardRay* pointer = nullptr;
};

}  // namespace VadevFramework
