/*
 * Awake makes the scene object outlast scene changes, and Initialized registers the message
 * callback behind a flag, so repeated calls do nothing.
 */
#include "shell/message/AndroidMessageHandler.h"

#include "shell/android/AndroidUtils.h"
#include "shell/message/MessageEnumRule.h"

namespace Nimbo {

void AndroidMessageHandler::Awake() {
    MonoSingleton::Awake();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

void AndroidMessageHandler::Initialized() {
    if (m_Init) return;
    m_Init = true;
    AndroidUtils::Init(&MessageEnumRule::Match);
}

}  // namespace Nimbo
