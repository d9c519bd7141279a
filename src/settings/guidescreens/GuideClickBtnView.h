#pragma once

#include "settings/guidescreens/IGuideClickBtnView.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/views/ViewBase.h"

namespace Nimbo {

// The click-button screen (view 40): a tap on "PnlMain/Btn" goes to the
// presenter. It does not close itself. Main thread only.
class GuideClickBtnView : public VadevFramework::ViewBase<IGuideClickBtnPresenter>, public IGuideClickBtnView {
public:
    VadevFramework::UIOnHoverTap* Btn() const { return m_Btn.Get(); }

protected:
    void OnCreate() override;

private:
    Engine::Ref<VadevFramework::UIOnHoverTap> m_Btn;
};

}  // namespace Nimbo
