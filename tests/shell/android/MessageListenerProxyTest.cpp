/*
 * Calls the listener proxy the way Java would, by method name and argument list, and checks what
 * reaches the callback. Accepted texts wait in the main thread's dispatcher until a frame runs,
 * whereas a wrong call throws at once.
 */
#include "shell/android/MessageListenerProxy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "platform/java/JavaException.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"

namespace Nimbo {
namespace {

using Platform::JavaArgs;
using Platform::JavaString;

// A plain function cannot capture a test's members, so Receive writes to this static list. It
// outlives a test and has to be cleared.
std::vector<std::string>& Received() {
    static std::vector<std::string> received;
    return received;
}

void Receive(const std::string& message) { Received().push_back(message); }

class MessageListenerProxyTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        // Asks for the dispatcher before any message arrives, so that the frame has one to run the
        // queue.
        Platform::MainThreadDispatcher::Instance();
        Received().clear();
    }

    MessageListenerProxy m_Proxy{&Receive};
};

// A call with arguments handed over answers as the one with borrowed
// arguments: the text (empty when null) in a later frame, errors as errors.
TEST_F(MessageListenerProxyTest, HandedOverArgumentsAnswerAsBorrowedOnes) {
    for (bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over" : "borrowed");
        Received().clear();
        auto call = [&](const std::string& method, JavaArgs args) {
            // The arguments came by value, so moving them away affects no later call.
            return handedOver ? m_Proxy.InvokeTaking(method, std::move(args)) : m_Proxy.Invoke(method, args);
        };
        call("onMessageReceive", JavaArgs{std::string(R"({"type":"HOME"})")});
        call("onMessageReceive", JavaArgs{JavaString()});
        EXPECT_THROW(call("onMessageReceive", JavaArgs{1}), Platform::JavaException);
        EXPECT_THROW(call("onMessageReceive", JavaArgs{}), Platform::JavaException);
        EXPECT_THROW(call("onOther", JavaArgs{std::string("x")}), Platform::JavaException);
        EXPECT_TRUE(Received().empty()) << "nothing runs before a frame";
        Engine::FrameLoop::RunFrame(0.02f);
        // Five calls leave two entries: the text and the null, which arrives as an empty string.
        // The three that threw queued nothing.
        EXPECT_EQ(Received(), (std::vector<std::string>{R"({"type":"HOME"})", ""}));
    }
}

}  // namespace
}  // namespace Nimbo
