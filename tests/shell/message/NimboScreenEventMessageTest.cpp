/*
 * Delivers NIMBO_SCREEN_EVENT messages as JSON text and compares two results for each: the calls
 * that reach the IScreenCapture service and the records of the analytics SDK. The fixture puts a
 * recording capture into the container, and a table of payloads drives the one test.
 */
#include "shell/message/NimboScreenEventMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/Container.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/services/IScreenCapture.h"

namespace Nimbo {
namespace {

using Record = Platform::UsageAnalyticsSdkRecorder::Record;

// The captures as the message reaches them, noting each call.
class RecordingCapture : public IScreenCapture {
public:
    void Screenshot(ScreenshotType type) override { calls.push_back("Screenshot(" + Engine::EnumToString(type) + ")"); }
    void ScreenRecordUse() override { calls.push_back("ScreenRecordUse"); }
    void RecordStop() override { calls.push_back("RecordStop"); }
    bool IsRecorder() const override { return false; }
    std::vector<std::string> calls;
};

class NimboScreenEventMessageTest : public NimboTest::AndroidShellTest {
protected:
    void SetUp() override {
        AndroidShellTest::SetUp();
        // The instance itself is registered, so the object the test reads is the one the message
        // calls.
        VadevFramework::Container::RegistSingleton<IScreenCapture>(m_Capture);
    }
    std::shared_ptr<RecordingCapture> m_Capture = std::make_shared<RecordingCapture>();
};

TEST_F(NimboScreenEventMessageTest, RecordsTheTouchPadsEventAndCallsTheCapture) {
    struct Case {
        const char* data;
        std::vector<std::string> calls;
        std::vector<Record> analytics;
    };
    // Types 0 and 2 both take a direct screenshot. Type 1 turns on its start field, and stopping
    // leaves no analytics record.
    const Case cases[] = {
        {R"({"type":0})", {"Screenshot(Direct)"}, {{"event", {"Touch_Pad", "TouchPad_Shot"}, {}}}},
        {R"({"type":2,"start":true})", {"Screenshot(Direct)"}, {{"event", {"Touch_Pad", "TouchPad_Shot"}, {}}}},
        {R"({"type":1,"start":true})", {"ScreenRecordUse"}, {{"event", {"Touch_Pad", "TouchPad_Record"}, {}}}},
        {R"({"type":1,"start":false})", {"RecordStop"}, {}},
        // Fields missing or of another type: the message is dropped.
        {R"({"type":1})", {}, {}},
        {R"({"type":1,"start":"True"})", {}, {}},
        {R"({"start":true})", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        // Whole lists are compared, so both recorders are emptied for each case; otherwise the
        // second case would hold two Screenshot(Direct) calls.
        m_Capture->calls.clear();
        m_Analytics->Clear();
        // The payload is pasted in as JSON, not as a quoted string.
        Deliver(std::string(R"({"type":"NIMBO_SCREEN_EVENT","data":)") + c.data + "}");
        EXPECT_EQ(m_Capture->calls, c.calls);
        EXPECT_EQ(m_Analytics->Records(), c.analytics);
    }
}

}  // namespace
}  // namespace Nimbo
