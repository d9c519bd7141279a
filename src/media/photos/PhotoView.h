#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RawImage.h"
#include "engine/rendering/Renderer.h"
#include "media/photos/IPhotoView.h"
#include "media/video/ScreenSurfaces.h"
#include "media/video/VideoPlayerViewSettingNode.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The photo viewer (view 23), from the template "PhotoView" of
// "AssetBundle/photoview.assetbundle": the flat screen and the two sphere
// meshes (made here and placed at the world origin) drawn with the
// bundle's "PhotoMat", the previous and next arrows, the setting button
// and the settings panel with its layout and shape choices (the player's
// choice nodes). The parts are found by their paths when the view is
// created and wired to the presenter then; the panel starts hidden at each
// showing and the spheres go off when the view hides. Main thread only.
class PhotoView : public VadevFramework::ViewBase<IPhotoPresenter>, public IPhotoView {
public:
    VadevFramework::UIOnHoverEvent* HoverEvent() const override { return m_HoverEvent.Get(); }
    VadevFramework::UIOnHoverShowHide* LastBtnShowHide() const override { return m_LastShowHide.Get(); }
    VadevFramework::UIOnHoverShowHide* NextBtnShowHide() const override { return m_NextShowHide.Get(); }
    void Change3DType(Movie3DType type) override;
    void ChangeScreenType(MovieScreenType type) override;
    void UpdateTexture(MovieScreenType type, const std::shared_ptr<Engine::Texture2D>& texture) override;
    void SetAspect(float width, float height) override;
    void ShowSettingPanel(bool show) override;
    void ShowSubView(bool active) override;

    // For the presenter's tests.
    bool IsSurfaceOn(MovieScreenType type) const;
    const Engine::Material* SurfaceMaterial(MovieScreenType type) const;
    Engine::RectTransform* ScreenSurfaceRect() const;
    const Engine::RawImage* ScreenSurface() const { return m_Surfaces.flat.Get(); }
    bool IsSettingPanelShown() const;

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;
    void OnHide(VadevFramework::Action callback) override;

private:
    void LoadMaterial();
    void BindControls();
    Engine::GameObject* Surface(MovieScreenType type) const;

    Engine::Ref<VadevFramework::UIOnHoverEvent> m_HoverEvent;
    ScreenSurfaces m_Surfaces;
    std::shared_ptr<Engine::Material> m_SurfaceMaterial;
    Engine::Ref<Engine::Transform> m_SubView;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_SettingBtn;
    Engine::Ref<Engine::CanvasGroup> m_SettingPanel;
    Engine::Ref<VadevFramework::UIOnHoverShowHide> m_LastShowHide, m_NextShowHide;
    Engine::Ref<VadevFramework::UIOnHoverTap> m_LastBtn, m_NextBtn;
    Engine::Ref<VideoPlayerViewSettingNode> m_2DBtn, m_LRBtn, m_TBBtn;
    Engine::Ref<VideoPlayerViewSettingNode> m_NormalBtn, m_180Btn, m_360Btn;
};

}  // namespace Nimbo
