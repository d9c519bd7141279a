#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Material.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/tween/Tween.h"
#include "framework/resources/ResInfoAttribute.h"
#include "home/windows/ITempIconView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The launch icon (view 6), from the template "TempIconView" of
// "AssetBundle/tempiconview.assetbundle": a copy of the tapped tile's icon
// that scales up to 1.5, fades out and moves a third of the way toward the
// view's root in 0.15 s. The template is always loaded in the same call
// that enters the view, whatever the default loading is, so that the
// presenter listens before the open-app rule sends OnOpenApp right after
// entering. The icon's material (its own copy) takes the corner value
// "_RADIUSBUCE" and the ratio "_WidthDevideHeight". Main thread only.
class TempIconView : public VadevFramework::ViewBase<ITempIconPresenter>, public ITempIconView {
public:
    static constexpr float kFlightSeconds = 0.15f;
    static constexpr float kFlightScale = 1.5f;
    static inline const VadevFramework::ResInfoAttribute kResInfo{
        "AssetBundle/tempiconview.assetbundle", "TempIconView", false, VadevFramework::AssetLocation::StreamingAssets};
    const VadevFramework::ResInfoAttribute* ResInfo() const override { return &kResInfo; }

    static const std::vector<std::string>& TemplatePaths();

    void SetIconOriState(std::shared_ptr<Engine::Sprite> sprite, glm::vec3 oriPos, glm::vec2 size, float radiusbuce,
                         float widthDevideHeight) override;
    void SetTweener(EndCallback callback) override;
    void SetIconActive(bool active) override;
    void ResetTweener() override;

    Engine::CanvasGroup* AppRoot() const { return m_AppRoot.Get(); }
    Engine::Image* AppIcon() const { return m_AppIcon.Get(); }
    const std::shared_ptr<Engine::Material>& Mat() const { return m_Mat; }
    size_t RunningTweens() const { return m_AnimList.size(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<Engine::CanvasGroup> m_AppRoot;
    Engine::Ref<Engine::Image> m_AppIcon;
    std::shared_ptr<Engine::Material> m_Mat;
    std::vector<std::shared_ptr<Engine::Tween>> m_AnimList;
};

}  // namespace Nimbo
