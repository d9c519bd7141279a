#pragma once

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "settings/guidescreens/IGuideClickBtnView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// The click-button screen's presenter: a tap sends 1000008. Main thread only.
class GuideClickBtnPresenter : public VadevFramework::PresenterBase<IGuideClickBtnView>,
                               public IGuideClickBtnPresenter {
public:
    void OnBtnTap() override {
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::EngineEventID::OnFinishOpenPanelCommand);
    }
};

}  // namespace Nimbo
