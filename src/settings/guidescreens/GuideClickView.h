#pragma once

#include <array>

#include "engine/base/Value.h"
#include "settings/guidescreens/GuideClickItem.h"
#include "settings/guidescreens/IGuideClickView.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The click screen (view 12): three stars ("PnlMain/Star1" to "Star3",
// each a GuideClickItem) to pick with the ray. A picked star hides, tells
// the presenter and bursts: a copy from the pool "GuideClickView_Exp_Particle"
// (at most 3, all made when the view is created, from the asset of that
// name in the view's own bundle) shown at the star's place under the root.
// Every showing makes the three stars visible again. Main thread only.
class GuideClickView : public VadevFramework::ViewBase<IGuideClickPresenter>, public IGuideClickView {
public:
    static constexpr const char* kEffectName = "GuideClickView_Exp_Particle";
    static constexpr int kStarCount = 3;

    void DestroyPool() override;
    GuideClickItem* Star(int index) const { return m_Stars[static_cast<size_t>(index)].Get(); }

protected:
    void OnCreate() override;
    void OnShow(VadevFramework::Action callback) override;

private:
    void PlayEffect(const GuideClickItem& star);

    std::array<Engine::Ref<GuideClickItem>, kStarCount> m_Stars;
    std::string m_ABPath;
};

}  // namespace Nimbo
