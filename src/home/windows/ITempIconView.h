#pragma once

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/canvas/Sprite.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The launch icon (view 6) as its presenter drives it: the icon frame
// placed over the tapped tile and its flight.
class ITempIconView : public virtual VadevFramework::IView {
public:
    using EndCallback = std::function<void(glm::vec3 end)>;

    virtual void SetIconOriState(std::shared_ptr<Engine::Sprite> sprite, glm::vec3 oriPos, glm::vec2 size,
                                 float radiusbuce, float widthDevideHeight) = 0;
    // Starts the flight; `callback` gets the end position when the move ends.
    virtual void SetTweener(EndCallback callback) = 0;
    virtual void SetIconActive(bool active) = 0;
    // Kills the running tweens without completing them.
    virtual void ResetTweener() = 0;
};

class ITempIconPresenter : public virtual VadevFramework::IPresenter {};

}  // namespace Nimbo
