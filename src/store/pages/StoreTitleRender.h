#pragma once

#include <memory>

#include "engine/canvas/Button.h"
#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace Nimbo {

// The store home's title card: the heading and the My Apps button, whose
// icon and tint show whether installed XR apps have updates in the store
// (the template names both icons). The button's tint settings are copied
// when the card is made. Main thread only.
class StoreTitleRender : public Engine::MonoBehaviour {
public:
    static void RegistComponentType();

    void SetIcon(bool needUpdate);
    Engine::Button* MyAppButton() const { return m_Button.Get(); }
    Engine::Image* Icon() const { return m_Icon.Get(); }

    std::shared_ptr<Engine::Sprite> myAppIcon;
    std::shared_ptr<Engine::Sprite> myAppIconUpdate;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Button> m_Button;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::ColorBlock m_Colors;
};

}  // namespace Nimbo
