#pragma once

#include <memory>

#include <glm/vec2.hpp>

#include "engine/assets/Material.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/MonoBehaviour.h"
#include "shell/services/AppOrientation.h"

namespace Nimbo {

// The phone screen's window: the raw image that shows the mirrored screen,
// its material's "_RotationAngle", and the layout for the screen's size
// (Size, in pixels): portrait 1080 high, landscape 1920 wide, the other
// side in proportion. The view adds it to the template's window. Main
// thread only.
class App2DNode : public Engine::MonoBehaviour {
public:
    static constexpr float kPortraitHeight = 1080;
    static constexpr float kLandscapeWidth = 1920;

    // Finds the raw image on this object and gives it its own material.
    void Bind();
    void SetRawState(AppOrientation ori);
    void SetTexture(std::shared_ptr<Engine::Texture2D> texture);

    glm::vec2 Size{0, 0};

    Engine::RawImage* Raw() const { return m_Raw.Get(); }
    Engine::RectTransform* Rect() const { return m_Rect.Get(); }
    const std::shared_ptr<Engine::Material>& Mat() const { return m_Mat; }
    AppOrientation CurrentOri() const { return m_CurrentOri; }

private:
    Engine::Ref<Engine::RectTransform> m_Rect;
    Engine::Ref<Engine::RawImage> m_Raw;
    std::shared_ptr<Engine::Material> m_Mat;
    AppOrientation m_CurrentOri = AppOrientation::Portrait;
};

}  // namespace Nimbo
