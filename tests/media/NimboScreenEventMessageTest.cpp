/*
 * Sends JSON texts through MessageEnumRule::TryMatch and looks at the two capture managers for the
 * effect. An inner type of 0 takes a screenshot; 1 starts or ends a recording, as its start flag
 * says. A payload that lacks a needed field, or has it in another JSON type, makes TryMatch return
 * false and leaves both managers idle.
 */
#include "shell/message/NimboScreenEventMessage.h"

#include "media/MediaTest.h"
#include "media/capture/ScreenRecordManager.h"
#include "media/capture/ScreenshotManager.h"
#include "shell/message/MessageEnumRule.h"

namespace NimboTest {
namespace {

using Nimbo::MessageEnumRule;
using Nimbo::ScreenRecordManager;
using Nimbo::ScreenshotManager;

class NimboScreenEventMessageTest : public MediaTest {};

TEST_F(NimboScreenEventMessageTest, TheTouchPadsShotAndRecordReachTheCaptureManagers) {
    EXPECT_TRUE(MessageEnumRule::TryMatch(R"({"type":"NIMBO_SCREEN_EVENT","data":{"type":0}})"));
    EXPECT_TRUE(ScreenshotManager::Instance().IsShot());
    // The message only requests the shot; the picture is in its folder two frames later.
    RunFrames(2);
    EXPECT_EQ(FilesIn("DCIM/Screenshots").size(), 1u);

    EXPECT_TRUE(MessageEnumRule::TryMatch(R"({"type":"NIMBO_SCREEN_EVENT","data":{"type":1,"start":true}})"));
    EXPECT_TRUE(ScreenRecordManager::Instance().IsRecorder());
    EXPECT_TRUE(MessageEnumRule::TryMatch(R"({"type":"NIMBO_SCREEN_EVENT","data":{"type":1,"start":false}})"));
    EXPECT_FALSE(ScreenRecordManager::Instance().IsRecorder());
    EXPECT_EQ(m_Shortcut, (std::vector<std::string>{"true", "false"}));
}

TEST_F(NimboScreenEventMessageTest, APayloadWithoutItsFieldsIsDropped) {
    // In turn: a record request without start, a type given as the string "0", and data with no
    // type.
    for (const char* text :
         {R"({"type":"NIMBO_SCREEN_EVENT","data":{"type":1}})", R"({"type":"NIMBO_SCREEN_EVENT","data":{"type":"0"}})",
          R"({"type":"NIMBO_SCREEN_EVENT","data":{}})"}) {
        EXPECT_FALSE(MessageEnumRule::TryMatch(text)) << text;
        EXPECT_FALSE(ScreenshotManager::Instance().IsShot());
        EXPECT_FALSE(ScreenRecordManager::Instance().IsRecorder());
    }
}

}  // namespace
}  // namespace NimboTest
