#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/canvas/Text.h"
#include "engine/video/MediaPlayer.h"
#include "ui/views/IPresenter.h"
#include "ui/views/IView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

class IDemoModeView : public virtual VadevFramework::IView {
public:
    virtual Engine::MediaPlayer* Player() const = 0;
    virtual Engine::Text* SubTitleText() const = 0;
    // 1 a flat video, 2 a side-by-side 3D one.
    virtual void SetMaterial(int type) = 0;
};

class IDemoModePresenter : public virtual VadevFramework::IPresenter {};

// The demo screen (view 50), template "DemoModeView": the video player
// "PnlMain/MediaPlayer" (with its pause guard), the picture that shows the
// video "PnlMain/VideoTexture" and the subtitle line
// "PnlMain/SubTitle/SubTitleText". SetMaterial gives the picture a new
// material of the shader "3DMovie" (from "AssetBundle/shader.assetbundle")
// with "_Type" set, so that each eye sees its half of a 3D video. Main
// thread only.
class DemoModeView : public VadevFramework::ViewBase<IDemoModePresenter>, public IDemoModeView {
public:
    static constexpr const char* kShaderBundle = "AssetBundle/shader.assetbundle";
    static constexpr const char* kShaderAsset = "3DMovie";

    Engine::MediaPlayer* Player() const override { return m_Player.Get(); }
    Engine::Text* SubTitleText() const override { return m_SubTitleText.Get(); }
    Engine::RawImage* VideoTexture() const { return m_VideoTexture.Get(); }
    void SetMaterial(int type) override;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::MediaPlayer> m_Player;
    Engine::Ref<Engine::RawImage> m_VideoTexture;
    Engine::Ref<Engine::Text> m_SubTitleText;
};

}  // namespace Nimbo
