#pragma once

#include <memory>

#include "avatar/entry/IAvatarLoadingView.h"
#include "engine/assets/Shader.h"
#include "engine/canvas/Image.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The avatar loading screen (view 58), from the template "AvatarLoadingView"
// of m_ABPath: the loading animation "Model/Loading", shown while the
// screen is; the progress bar "Slider", whose fill "Slider/Fill" follows
// its value, and its text "Slider/Text". When it is created it loads the
// figure's body materials and fallback eyebrow picture from the same
// bundle and hands them to its presenter, and keeps the bundle's
// transparent shader "Unlit/Transparent" loaded, which the figure's
// picture slots are drawn with. Main thread only.
class AvatarLoadingView : public VadevFramework::ViewBase<IAvatarLoadingPresenter>, public IAvatarLoadingView {
public:
    static constexpr const char* m_ABPath = "AssetBundle/avatarloadingview.assetbundle";
    static constexpr const char* m_BoyMatName = "mat_Boy_Body_01";
    static constexpr const char* m_GirlMatName = "mat_Girl_Body_01";
    static constexpr const char* kDefTextureName = "Eyebrow_01_Def";
    static constexpr const char* kTransparentShaderName = "Transparent";

    Engine::Slider* LoadingSlider() const override { return m_LoadingSlider.Get(); }
    Engine::Text* LoadingText() const override { return m_LoadingText.Get(); }

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;
    void OnHide(VadevFramework::Action callback) override;

private:
    void ShowLoading(bool show) const;

    Engine::Ref<Engine::Slider> m_LoadingSlider;
    Engine::Ref<Engine::Text> m_LoadingText;
    Engine::Ref<Engine::Image> m_LoadingFill;
    Engine::Ref<Engine::GameObject> loadingAnim;
    std::shared_ptr<Engine::Shader> m_TransparentShader;
};

}  // namespace Nimbo
