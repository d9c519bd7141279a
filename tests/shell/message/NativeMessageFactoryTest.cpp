/*
 * Checks which message types take a maker from outside the factory. The test provides one maker
 * for a type and creates a message through it, then offers the same maker for two types that
 * refuse it, reading the refusal from the log and from the class of what Create returns.
 */
#include "shell/message/NativeMessageFactory.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/LogCapture.h"

namespace Nimbo {
namespace {

// A feature's message that notes the payload it was made with.
class NotedFeatureMessage : public DataMessage {
public:
    using DataMessage::DataMessage;
    void Execute() override {}
    const MessageJson& Data() const { return m_Data; }
};

// Create may be called without data, so a null pointer becomes a default-made MessageJson.
std::unique_ptr<INativeMessage> MakeNotedFeatureMessage(const MessageJson* data) {
    return std::make_unique<NotedFeatureMessage>(data ? *data : MessageJson());
}

TEST(NativeMessageFactory, AFeaturesTypeIsMadeByTheMakerItsFeatureProvidedAndNoOtherTypeTakesOne) {
    const MessageJson data = {{"enable", true}};
    NativeMessageFactory::Provide("PSENSOR_ENABLE", &MakeNotedFeatureMessage);
    auto made = NativeMessageFactory::Create("PSENSOR_ENABLE", &data);
    auto* noted = dynamic_cast<NotedFeatureMessage*>(made.get());
    ASSERT_NE(noted, nullptr);
    EXPECT_EQ(noted->Data(), data);

    for (const char* type : {"HOME", "NO_SUCH_TYPE"}) {
        NimboTest::LogCapture log;
        NativeMessageFactory::Provide(type, &MakeNotedFeatureMessage);
        EXPECT_TRUE(log.Contains(std::string("NativeMessageFactory: ") + type +
                                 " is no feature's message type; its maker is not taken"));
        // The cast gives null both for no message and for a message of another class, so one check
        // serves both types.
        EXPECT_EQ(dynamic_cast<NotedFeatureMessage*>(NativeMessageFactory::Create(type, nullptr).get()), nullptr);
    }
}

}  // namespace
}  // namespace Nimbo
