#pragma once

#include <memory>

#include "home/topbanner/ITopBannerView.h"
#include "shell/util/IRefreshModel.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The status bar's presenter: raises the refresh flag of the status bar's
// refresh model (name 0) once the view exists, and tells the voice
// assistant whether the home is on screen (VoiceEventID::ShowDesktop, true
// when showing starts, false when hiding starts). The banner shows what its
// template holds. Main thread only.
class TopBannerPresenter : public VadevFramework::PresenterBase<ITopBannerView>, public ITopBannerPresenter {
public:
    void OnCreateCompleted() override;
    void OnShowStart() override;
    void OnHideStart() override;

private:
    std::shared_ptr<IRefreshModel> m_RefreshModel;
};

}  // namespace Nimbo
