/*
 * Delivers LOAD_THUMBNAIL messages and checks what listeners on the event bus receive. A valid
 * payload arrives as one shared ThumbNailMessage record; a broken one is logged with the field at
 * fault and raises no event. ThumbnailListener subscribes when it is built and stores the records,
 * so each case creates its own before delivering.
 */
#include "shell/message/EventMessages.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/android/AndroidShellFixture.h"
#include "shell/message/ThumbNailMessage.h"
#include "support/LogCapture.h"

namespace Nimbo {
namespace {

// Every thumbnail answer the bus hands on.
class ThumbnailListener {
public:
    // The handler is bound to this object's address, so a listener has to stay where it was built
    // while it is registered.
    ThumbnailListener() : m_Helper(VadevFramework::EventSystemManager::Instance()) {
        m_Helper.Register(VadevFramework::AndroidEventID::LoadThumbnail,
                          VadevFramework::OnEvent::Bind<&ThumbnailListener::OnEvent>(this));
    }

    std::vector<std::shared_ptr<ThumbNailMessage>> answers;

private:
    void OnEvent(int, const Engine::ObjectArray& param) {
        // A failed ASSERT only leaves this handler. The answer is then not stored, so the size
        // check in the test fails as well.
        ASSERT_EQ(param.size(), 1u);
        answers.push_back(param.front().AsObject<ThumbNailMessage>());
    }
    // Declared after answers, so it is built later and destroyed earlier than the list the handler
    // writes to.
    VadevFramework::EventRegisterHelper m_Helper;
};

class EventMessagesTest : public NimboTest::AndroidShellTest {};

TEST_F(EventMessagesTest, AThumbnailAnswerIsHandedOnAsItsRecord) {
    struct Case {
        std::string data;
        int type;
        int index;
        std::optional<std::string> arr;
    };
    // An "arr" of null and an absent one both give an empty optional, and the third row shows that
    // the order of the keys does not matter.
    const Case cases[] = {
        {R"({"type":1,"index":4,"arr":"iVBORw0KGgo="})", 1, 4, "iVBORw0KGgo="},
        {R"({"type":0,"index":0,"arr":null})", 0, 0, std::nullopt},
        {R"({"index":7,"type":0})", 0, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        ThumbnailListener listener;
        Deliver(R"({"type":"LOAD_THUMBNAIL","data":)" + c.data + "}");
        // Has to stop the test here, because front() on an empty vector is undefined. The next
        // line guards the pointer in the same way.
        ASSERT_EQ(listener.answers.size(), 1u) << c.data;
        ASSERT_TRUE(listener.answers.front()) << c.data;
        EXPECT_EQ(listener.answers.front()->type, c.type) << c.data;
        EXPECT_EQ(listener.answers.front()->index, c.index) << c.data;
        EXPECT_EQ(listener.answers.front()->arr, c.arr) << c.data;
    }
}

TEST_F(EventMessagesTest, ABrokenThumbnailAnswerIsLoggedAndNotHandedOn) {
    struct Case {
        std::string data;
        std::string failure;
    };
    // In the last row the payload is an array, so reading fails at the first field asked for, and
    // "type" is the one named in the log.
    const Case cases[] = {
        {R"({"index":1,"arr":null})", "field \"type\" is missing"},
        {R"({"type":1,"index":"4"})", "field \"index\" is not an integer"},
        {R"({"type":1,"index":2,"arr":5})", "field \"arr\" is not a string"},
        {R"([1])", "the payload is not an object (reading \"type\")"},
    };
    for (const Case& c : cases) {
        NimboTest::LogCapture log;
        ThumbnailListener listener;
        Deliver(R"({"type":"LOAD_THUMBNAIL","data":)" + c.data + "}");
        EXPECT_TRUE(listener.answers.empty()) << c.data;
        // Matches the prefix and the reason as one string, so the reason has to belong to this
        // message type.
        EXPECT_TRUE(
            log.Contains("## Uni Error ## Cls:MessageEnumRule Func:Match Info:LOAD_THUMBNAIL failed: " + c.failure))
            << c.data;
    }
}

}  // namespace
}  // namespace Nimbo
