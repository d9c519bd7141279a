/*
 * Compares the status text exactly, case included, with two names and sends the matching event
 * without parameters; the caller gets no sign when neither name matches.
 */
#include "shell/message/OrrinActivityLifeManager.h"

#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"

namespace Nimbo {

using VadevFramework::AndroidEventID;

void OrrinActivityLifeManager::OnLifeStatus(const std::string& lifeStatus) {
    if (lifeStatus == ONPAUSE)
        VadevFramework::EventSystemManager::Instance().Send(AndroidEventID::Life_OnPause);
    else if (lifeStatus == ONRESUME)
        VadevFramework::EventSystemManager::Instance().Send(AndroidEventID::Life_OnResume);
}

}  // namespace Nimbo
