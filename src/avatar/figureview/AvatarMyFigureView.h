#pragma once

#include <memory>

#include "avatar/figureview/IAvatarMyFigureView.h"
#include "avatar/lipsync/AvatarController.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The figure screen (view 56), from the template "AvatarMyFigureView" of
// "AssetBundle/avatarmyfigureview.assetbundle": the picture "AvatarPanel"
// (its lip sync, the raw image "AvatarPanel/RawImage", the head framing's
// background "AvatarPanel/BgAvatar"), the drag area "DragPanel", the title
// and the buttons "BtnEnlarge", "BtnNarrow", "BtnEdit".
//
// It owns the figure: made once from the template "AvatarFigure" of
// "AssetBundle/avatarfigure.assetbundle", named "Avatar", placed far below
// the scene on the figure layer, with the camera "AvatarCamera" of its own
// that draws only that layer, once a frame (AvatarFigureCamera), into a
// texture of kTextureWidth x
// kTextureHeight (room for both pictures' rectangles of a save). The figure
// object "AvatarTrans" (scaled to the camera's framings) is turned; its
// body, teeth, tongue, figure object and attachment objects are published
// into the avatar model through the presenter. Main thread only.
class AvatarMyFigureView : public VadevFramework::ViewBase<IAvatarMyFigurePresenter>, public IAvatarMyFigureView {
public:
    static constexpr const char* m_ABPath = "AssetBundle/avatarfigure.assetbundle";
    static constexpr const char* kAvatarAsset = "AvatarFigure";
    static constexpr int kTextureWidth = 1920;
    static constexpr int kTextureHeight = 1080;

    void SetTexture(bool hide) override;
    Engine::Camera* HeadCam() override;
    Engine::Camera* BodyCam() override;
    Engine::GameObject* AvatarModel() const override { return m_CurAvatarModel.Get(); }
    AvatarController* Controller() const override { return m_AvatarController.Get(); }
    VadevFramework::UIOnHoverEvent* UIOnDrag() const override { return uiOnDrag.Get(); }
    VadevFramework::UIOnHoverTap* BtnEdit() const override { return m_BtnEdit.Get(); }
    VadevFramework::UIOnHoverTap* BtnEnlarge() const override { return m_BtnEnlarge.Get(); }
    VadevFramework::UIOnHoverTap* BtnNarrow() const override { return m_BtnNarrow.Get(); }
    void ShowTitle(bool show) override;
    void ShowBtnEnlarge(bool show) override;
    void ShowBtnNarrow(bool show) override;
    void ShowBtnEdit(bool show) override;
    int PanelWidth() const override;
    int PanelHeight() const override;

    Engine::GameObject* Avatar() const { return m_CurAvatar.Get(); }
    Engine::Camera* Camera() const { return m_Camera.Get(); }
    Engine::RawImage* RawImage() const { return m_RawImage.Get(); }
    bool BackgroundShown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void MakeFigure();
    void MakeCamera();
    void SetText(const char* path, const char* key);

    std::shared_ptr<Engine::RenderTexture> m_Texture;
    Engine::Ref<Engine::GameObject> m_CurAvatar;
    Engine::Ref<Engine::GameObject> m_CurAvatarModel;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_AvatarRender;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_Teeth;
    Engine::Ref<Engine::SkinnedMeshRenderer> m_Tongue;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<AvatarController> m_AvatarController;
    Engine::Ref<Engine::CanvasGroup> m_AvatarPanel;
    Engine::Ref<Engine::RectTransform> m_AvatarPanelRect;
    Engine::Ref<Engine::RawImage> m_RawImage;
    Engine::Ref<Engine::CanvasGroup> m_Mask;
    Engine::Ref<VadevFramework::UIOnHoverEvent> uiOnDrag;
    Engine::Ref<Engine::CanvasGroup> m_TitleCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnEnlarge;
    Engine::Ref<Engine::CanvasGroup> m_BtnEnlargeCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnNarrow;
    Engine::Ref<Engine::CanvasGroup> m_BtnNarrowCanvas;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_BtnEdit;
    Engine::Ref<Engine::CanvasGroup> m_BtnEditCanvas;
};

}  // namespace Nimbo
