/*
 * Checks delivery of a named message to an object found by name. Send reaches every receiver
 * component on that object and returns whether the message was taken. Misses and exceptions end up
 * in the log, so the tests look at the return value, the log and what each receiver heard.
 */
#include "engine/core/ObjectMessage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/IMessageTarget.h"
#include "engine/core/MonoBehaviour.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace Engine {
namespace {

class Receiver : public MonoBehaviour, public IMessageTarget {
public:
    // Gives the tests three outcomes to choose by method name: "Fail" throws, "Hear" stores the
    // argument and accepts, and anything else is declined with false.
    bool ReceiveMessage(const std::string& method, const std::string& argument) override {
        if (method == "Fail") throw std::runtime_error("broken");
        if (method != "Hear") return false;
        heard.push_back(argument);
        return true;
    }
    std::vector<std::string> heard;
};

class ObjectMessageTest : public NimboTest::EngineTest {};

TEST_F(ObjectMessageTest, EveryReceiverOfTheNamedObjectGetsTheMessage) {
    GameObject* object = GameObject::Create("Receiver");
    auto* first = object->AddComponent<Receiver>();
    auto* second = object->AddComponent<Receiver>();
    EXPECT_TRUE(ObjectMessage::Send("Receiver", "Hear", "word"));
    EXPECT_EQ(first->heard, std::vector<std::string>{"word"});
    EXPECT_EQ(second->heard, std::vector<std::string>{"word"});
}

TEST_F(ObjectMessageTest, AnUnknownObjectOrMethodGetsAWarningOnly) {
    GameObject::Create("Receiver")->AddComponent<Receiver>();
    GameObject* inactive = GameObject::Create("Sleeping");
    inactive->AddComponent<Receiver>();
    inactive->SetActive(false);
    NimboTest::LogCapture log;
    EXPECT_FALSE(ObjectMessage::Send("Nobody", "Hear", "x"));
    // The object exists and has a receiver, but being inactive it can't be reached by name.
    EXPECT_FALSE(ObjectMessage::Send("Sleeping", "Hear", "x"));
    EXPECT_FALSE(ObjectMessage::Send("Receiver", "Other", "x"));
    EXPECT_TRUE(log.Contains("ObjectMessage.Send: no object named Nobody for Hear"));
    EXPECT_TRUE(log.Contains("ObjectMessage.Send: Other has no receiver on Receiver"));
}

TEST_F(ObjectMessageTest, AReceiversExceptionIsLoggedAndEndsOnlyThatDelivery) {
    GameObject::Create("Receiver")->AddComponent<Receiver>();
    NimboTest::LogCapture log;
    // A receiver that throws still counts as having taken the message, so Send returns true and
    // the failure shows only in the log.
    EXPECT_TRUE(ObjectMessage::Send("Receiver", "Fail", "x"));
    EXPECT_TRUE(log.Contains("ObjectMessage.Send: Fail to Receiver failed: broken"));
    EXPECT_TRUE(ObjectMessage::Send("Receiver", "Hear", "x"));
}

}  // namespace
}  // namespace Engine
