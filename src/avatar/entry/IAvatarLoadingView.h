#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/assets/Texture2D.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/Text.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Nimbo {

// The avatar loading screen (view 58) as its presenter drives it: the
// progress bar and its text.
class IAvatarLoadingView : public virtual VadevFramework::IView {
public:
    virtual Engine::Slider* LoadingSlider() const = 0;
    virtual Engine::Text* LoadingText() const = 0;
};

// What the loading screen's view hands its presenter when it is created:
// the two body materials and the picture a missing style picture falls back to.
class IAvatarLoadingPresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void SetMaterial(std::shared_ptr<Engine::Material> boy, std::shared_ptr<Engine::Material> girl) = 0;
    virtual void SetDefTexture(std::shared_ptr<Engine::Texture2D> texture) = 0;
};

}  // namespace Nimbo
