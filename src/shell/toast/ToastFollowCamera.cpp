/*
 * Reads the 3DoF switch afresh on each call and sends it as the event's only argument, so
 * listeners need not ask the manager themselves.
 */
#include "shell/toast/ToastFollowCamera.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/ViewEventID.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {

void ToastFollowCamera::Send() {
    const bool threeDof = VadevFramework::ThreeDofManager::Instance().IsThreeDofEnable();
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::ViewEventID::OnFollowCamera,
                                                        Engine::ObjectArray{threeDof});
}

}  // namespace Nimbo
