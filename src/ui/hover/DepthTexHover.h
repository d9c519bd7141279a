#pragma once

#include <array>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/EventSystemHandlers.h"
#include "engine/canvas/RawImage.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace VadevFramework {

// A light spot that follows the pointer dot over a raw image: while the ray
// is on it, every frame the material vector "_Mouse" of the image gets the
// dot's place in the image from its centre, in parts of its width and
// height divided by m_Multi; leaving sets it to zero. An image of no width
// or height, or an m_Multi of 0, leaves the vector as it is. Main thread
// only.
class DepthTexHover : public Engine::MonoBehaviour,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler {
public:
    DepthTexHover() = default;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;

    Engine::Ref<Engine::RawImage> m_Render;
    float m_Multi = 20;

protected:
    void Update() override;

private:
    std::array<glm::vec3, 4> m_FourCornersArray{};
    glm::vec2 m_HoverPos{0.0f};
    bool m_Enter = false;
};

}  // namespace VadevFramework
