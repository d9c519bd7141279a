#include "shell/toast/ToastFollowCamera.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"

namespace Nimbo {

void ToastFollowCamera::Send() {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnFollowCamera,
                                                        Engine::ObjectArray{false});
}

}  // namespace Nimbo
