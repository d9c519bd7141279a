/*
 * Finds the loading screen's parts in its template, loads the figure's shared assets from the same
 * bundle and passes most of them to the presenter. The slider drives its own fill through a
 * listener, so setting the slider's value also moves the bar. Showing and hiding switch the
 * animation first and then hand the callback to ViewBase.
 */
#include "avatar/entry/AvatarLoadingView.h"

#include "framework/resources/ResManager.h"

namespace Nimbo {

void AvatarLoadingView::OnCreate() {
    loadingAnim = FindPart<Engine::GameObject>("Model/Loading");
    auto& resources = VadevFramework::ResManager::Instance();
    auto boy = resources.GetAssetRelative<Engine::Material>(m_ABPath, m_BoyMatName);
    auto girl = resources.GetAssetRelative<Engine::Material>(m_ABPath, m_GirlMatName);
    auto eyebrow = resources.GetAssetRelative<Engine::Texture2D>(m_ABPath, kDefTextureName);
    m_TransparentShader = resources.GetAssetRelative<Engine::Shader>(m_ABPath, kTransparentShaderName);
    m_LoadingSlider = FindPart<Engine::Slider>("Slider");
    m_LoadingText = FindPart<Engine::Text>("Slider/Text");
    m_LoadingFill = FindPart<Engine::Image>("Slider/Fill");
    // The listener holds its own copy of the fill's reference, not the view, and resolves it at
    // each change, so a missing image is skipped.
    if (Engine::Slider* slider = m_LoadingSlider.Get())
        slider->onValueChanged.AddListener([fill = m_LoadingFill](float value) {
            if (Engine::Image* image = fill.Get()) image->SetFillAmount(value);
        });
    if (Presenter() && m_Presenter) {
        m_Presenter->SetMaterial(std::move(boy), std::move(girl));
        m_Presenter->SetDefTexture(std::move(eyebrow));
    }
}

void AvatarLoadingView::ShowLoading(bool show) const {
    if (Engine::GameObject* loading = loadingAnim.Get()) loading->SetActive(show);
}

void AvatarLoadingView::OnShow(VadevFramework::Action callback) {
    ShowLoading(true);
    ViewBase::OnShow(std::move(callback));
}

void AvatarLoadingView::OnHide(VadevFramework::Action callback) {
    ShowLoading(false);
    ViewBase::OnHide(std::move(callback));
}

}  // namespace Nimbo
