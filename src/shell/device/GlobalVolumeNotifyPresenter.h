#pragma once

#include "engine/base/Value.h"
#include "shell/device/IGlobalVolumeNotifyView.h"
#include "ui/views/PresenterBase.h"

namespace Nimbo {

// Shows the current volume in the notice while it shows, and again on every
// VolumeChange.
class GlobalVolumeNotifyPresenter : public VadevFramework::PresenterBase<IGlobalVolumeNotifyView>,
                                    public IGlobalVolumeNotifyPresenter {
public:
    void OnShowStart() override;
    void OnHideStart() override;
    void OnVolumeChange(int key, const Engine::ObjectArray& param);
};

}  // namespace Nimbo
