#pragma once

#include <memory>

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AppEventID.h"
#include "shell/apps/AppModel.h"

namespace Nimbo {

// Tells the bus that an app is being opened (AppEventID::OpenApp with the
// model boxed as its one parameter); the desktop keeps it as a recent app.
inline void SendOpenAppEvent(const std::shared_ptr<AppModel>& model) {
    VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AppEventID::OpenApp,
                                                        {Engine::Value::FromObject(model)});
}

}  // namespace Nimbo
