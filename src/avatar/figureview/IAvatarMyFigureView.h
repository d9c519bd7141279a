#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"

namespace Engine {
class Camera;
class SkinnedMeshRenderer;
}  // namespace Engine

namespace VadevFramework {
class UIOnHoverEvent;
class UIOnHoverTap;
}  // namespace VadevFramework

namespace Nimbo {

class AvatarController;

// The figure screen (view 56) as its presenter drives it: the figure's
// camera and its two framings, the picture, the turned object, the lip
// sync, the drag area and the four controls.
class IAvatarMyFigureView : public virtual VadevFramework::IView {
public:
    // hide: the picture shows nothing, the camera stops and the phone
    // restarts its voice-instruction recording; else the picture shows the
    // camera's texture and the camera runs. Either way ResetRecord is sent.
    virtual void SetTexture(bool hide) = 0;
    // The head framing (background shown) or the whole body (background hidden).
    virtual Engine::Camera* HeadCam() = 0;
    virtual Engine::Camera* BodyCam() = 0;
    // The object turned and framed.
    virtual Engine::GameObject* AvatarModel() const = 0;
    virtual AvatarController* Controller() const = 0;
    virtual VadevFramework::UIOnHoverEvent* UIOnDrag() const = 0;
    virtual VadevFramework::UIOnHoverTap* BtnEdit() const = 0;
    virtual VadevFramework::UIOnHoverTap* BtnEnlarge() const = 0;
    virtual VadevFramework::UIOnHoverTap* BtnNarrow() const = 0;
    virtual void ShowTitle(bool show) = 0;
    virtual void ShowBtnEnlarge(bool show) = 0;
    virtual void ShowBtnNarrow(bool show) = 0;
    virtual void ShowBtnEdit(bool show) = 0;
    // The panel's size in whole units (fractions cut off): the pictures' size.
    virtual int PanelWidth() const = 0;
    virtual int PanelHeight() const = 0;
};

// What the figure view publishes into the avatar model when it is made.
class IAvatarMyFigurePresenter : public virtual VadevFramework::IPresenter {
public:
    virtual void SetAvatarRender(Engine::SkinnedMeshRenderer* body, Engine::SkinnedMeshRenderer* teeth,
                                 Engine::SkinnedMeshRenderer* tongue) = 0;
    virtual void SetCurAvatar(Engine::GameObject* avatar) = 0;
    virtual void SetCurAvatarModel(Engine::GameObject* avatar) = 0;
    virtual void SetAvatarModel(const std::string& name, Engine::GameObject* holder) = 0;
};

}  // namespace Nimbo
