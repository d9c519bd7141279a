#pragma once

#include <string>

#include "platform/java/JavaProxy.h"

namespace Nimbo {

// The Android side's message listener, handed to the message manager at
// start-up. The Java side calls onMessageReceive on one of its own threads;
// the proxy only queues the message's text (empty when absent) for the main
// thread, where `receive` runs with it, in arrival order.
class MessageListenerProxy : public Platform::JavaProxy {
public:
    using Receiver = void (*)(const std::string& message);

    explicit MessageListenerProxy(Receiver receive);

    Platform::JavaValue Invoke(const std::string& methodName, const Platform::JavaArgs& args) override;
    // A message's text moves into the queue as it is (no copy).
    Platform::JavaValue InvokeTaking(const std::string& methodName, Platform::JavaArgs&& args) override;

private:
    Receiver m_Receive;
};

}  // namespace Nimbo
