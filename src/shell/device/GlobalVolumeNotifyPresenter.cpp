/*
 * Feeds the system volume into the notice view when showing starts and then at each VolumeChange
 * event until hiding starts.
 */
#include "shell/device/GlobalVolumeNotifyPresenter.h"

#include "framework/events/ids/AndroidEventID.h"
#include "shell/device/SystemVolume.h"

namespace Nimbo {
namespace {

using VadevFramework::AndroidEventID;
using VadevFramework::OnEvent;

}  // namespace

void GlobalVolumeNotifyPresenter::OnShowStart() {
    PresenterBase::OnShowStart();
    if (m_View) m_View->UpdateVolVal(SystemVolume::Value());
    // The binding holds this object, so OnHideStart must unregister the same one, or events would
    // still reach the presenter of a hidden notice.
    m_Listeners.Register(AndroidEventID::VolumeChange,
                         OnEvent::Bind<&GlobalVolumeNotifyPresenter::OnVolumeChange>(this));
}

void GlobalVolumeNotifyPresenter::OnHideStart() {
    PresenterBase::OnHideStart();
    m_Listeners.UnRegister(AndroidEventID::VolumeChange,
                           OnEvent::Bind<&GlobalVolumeNotifyPresenter::OnVolumeChange>(this));
}

// The event's arguments are ignored and the volume is read afresh, from the same source as at the
// start.
void GlobalVolumeNotifyPresenter::OnVolumeChange(int, const Engine::ObjectArray&) {
    if (m_View) m_View->UpdateVolVal(SystemVolume::Value());
}

}  // namespace Nimbo
