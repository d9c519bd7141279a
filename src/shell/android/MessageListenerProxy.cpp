/*
 * Takes calls from Java and queues the message text with the receiver for the main thread, so the
 * receiver does not run on the Java thread. InvokeTaking is the short path for a single non-null
 * text; it leaves everything else to Invoke, which passes unknown methods on to the base class.
 */
#include "shell/android/MessageListenerProxy.h"

#include <utility>

#include "platform/java/JavaClassDef.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Nimbo {
namespace {

constexpr const char* kReceiveMethod = "onMessageReceive";
constexpr const char* kListenerInterface =
    "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager$OrrinSendMessageListener";

}  // namespace

MessageListenerProxy::MessageListenerProxy(Receiver receive) : JavaProxy(kListenerInterface), m_Receive(receive) {}

Platform::JavaValue MessageListenerProxy::Invoke(const std::string& methodName, const Platform::JavaArgs& args) {
    if (methodName != kReceiveMethod) return JavaProxy::Invoke(methodName, args);
    Platform::JavaString message = Platform::JavaArgAs<Platform::JavaString>(args, methodName);
    Platform::MainThreadDispatcher::EnqueueText(m_Receive, std::move(message).value_or(std::string()));
    return {};
}

Platform::JavaValue MessageListenerProxy::InvokeTaking(const std::string& methodName, Platform::JavaArgs&& args) {
    // The size is tested before args[0] is read, and As gives null for a value that is not a
    // string.
    std::string* text = methodName == kReceiveMethod && args.size() == 1 ? args[0].As<std::string>() : nullptr;
    // Nothing has been moved out yet, so Invoke still sees the arguments whole.
    if (!text) return Invoke(methodName, args);  // a null text, other methods and wrong arguments
    Platform::MainThreadDispatcher::EnqueueText(m_Receive, std::move(*text));
    return {};
}

}  // namespace Nimbo
