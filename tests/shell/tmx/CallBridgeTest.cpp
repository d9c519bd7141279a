#include "shell/tmx/CallBridge.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/java/JavaException.h"
#include "shell/android/AndroidShellFixture.h"

namespace Quorvel::TMX {
namespace {

class CallBridgeTest : public NimboTest::AndroidShellTest {};

TEST(Request, IsWrittenWithItsParametersAndCallbackInOrder) {
    EXPECT_EQ(CallBridge::createBaseRequest(Request::Build().Name("QVVoice.commit")),
              R"({"name":"QVVoice.commit","args":[],"callback":{"name":"","method":"","param":""}})");

    auto callback = std::make_shared<Request::Callback>(Request::Callback{"VoiceMessageReceiver", "VoiceCallBack", ""});
    std::string text = CallBridge::createBaseRequest(Request::Build()
                                                         .Name("QVVoice.addInstructZH")
                                                         .Param("name", "打开")
                                                         .Param("pinyin", "da kai")
                                                         .Param("ignoreSoundEffect", true)
                                                         .Param("count", 3)
                                                         .Param("none", nullptr)
                                                         .AndroidCallback(callback));
    EXPECT_EQ(text, R"({"name":"QVVoice.addInstructZH","args":["{\"name\": \"name\",\"value\": \"打开\"}",)"
                    R"("{\"name\": \"pinyin\",\"value\": \"da kai\"}",)"
                    R"("{\"name\": \"ignoreSoundEffect\",\"value\": \"True\"}",)"
                    R"("{\"name\": \"count\",\"value\": \"3\"}",)"
                    R"("{\"name\": \"none\",\"value\": \"\"}"],)"
                    R"("callback":{"name":"VoiceMessageReceiver","method":"VoiceCallBack","param":""}})");
}

TEST(Request, QuotesInAParameterAreEscaped) {
    Request request = Request::Build().Name("QVVoice.addNormalInstruct").Param("na\"me", "a\"b\\");
    ASSERT_EQ(request.args->size(), 1u);
    EXPECT_EQ(request.args->front(), R"({"name": "na\"me","value": "a\"b\\"})");
    EXPECT_TRUE(nlohmann::json::accept(request.args->front())) << "the parameter stays one JSON object";
}

TEST(Request, AllRequestsShareOneParameterList) {
    Request first = Request::Build().Name("a").Param("k", 1);
    Request second = Request::Build().Name("b");
    EXPECT_TRUE(first.args->empty()) << "the next Build empties the list the first request refers to";
    EXPECT_EQ(second.args, nullptr);
    second.Param("j", 2);
    EXPECT_EQ(first.args, second.args);
}

TEST(CallBridge, CallbacksAreOneSharedObject) {
    auto first = CallBridge::createCallback("A", "m1");
    auto second = CallBridge::createCallback("B", "m2", "p");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->name, "B");
    EXPECT_EQ(first->method, "m2");
    EXPECT_EQ(first->param, "p");
    EXPECT_EQ(CallBridge::createCallback("C", "m3")->param, "");
}

TEST_F(CallBridgeTest, CallsGoToTheBridgeAndResultsAreConverted) {
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) {
        device.callBridgeServices["QVVoice.isReady"] = [](const nlohmann::json&) { return Platform::JavaValue(true); };
        device.callBridgeServices["QV_Recorder.getPath"] = [](const nlohmann::json& request) {
            return Platform::JavaValue(request["args"][0].get<std::string>());
        };
        device.callBridgeServices["QV_Recorder.count"] = [](const nlohmann::json&) { return Platform::JavaValue(7); };
    });
    EXPECT_TRUE(CallBridge::covertBool(CallBridge::callAndroid(Request::Build().Name("QVVoice.isReady"))));
    EXPECT_EQ(CallBridge::covertInt(CallBridge::callAndroid(Request::Build().Name("QV_Recorder.count"))), 7);
    auto path = CallBridge::callAndroid(Request::Build().Name("QV_Recorder.getPath").Param("p", "x"));
    EXPECT_EQ(CallBridge::covertString(path), R"({"name": "p","value": "x"})");
    EXPECT_EQ(CallBridge::fromObject2Json(path), R"("{\"name\": \"p\",\"value\": \"x\"}")");

    auto nothing = CallBridge::callAndroid(Request::Build().Name("QVVoice.commit"));
    EXPECT_TRUE(nothing.IsNull());
    EXPECT_EQ(CallBridge::covertString(nothing), std::nullopt);
    EXPECT_THROW(CallBridge::covertBool(nothing), Platform::JavaException);
    EXPECT_THROW(CallBridge::covertInt(path), Platform::JavaException) << "a String is not an int";

    auto requests = m_Side.Device().callBridgeRequests;
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests.back(), R"({"name":"QVVoice.commit","args":[],"callback":{"name":"","method":"","param":""}})");
}

TEST_F(CallBridgeTest, ServicesAreRegisteredAsClassesAndFailuresReachTheCaller) {
    CallBridge::registerStaticService("com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager");
    EXPECT_EQ(m_Side.Device().registeredServices.count("com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager"),
              1u);
    EXPECT_THROW(CallBridge::registerStaticService("com.example.Missing"), Platform::JavaException);
    m_Side.Stop();
    EXPECT_THROW(CallBridge::callAndroid(Request::Build().Name("QVVoice.commit")), Platform::JavaException);
}

}  // namespace
}  // namespace Quorvel::TMX
