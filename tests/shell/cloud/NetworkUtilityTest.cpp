/*
 * Checks the limits the cloud client puts on a reply: how many bytes it accepts and how much of it
 * reaches the log. Files written to the sample folder are fetched with Get, which passes the raw
 * response from Send through OnResponse and runs frames until the answer is there. Faults set on
 * the local cloud change how the same file is sent.
 */
#include "shell/cloud/NetworkUtility.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "CloudFixture.h"
#include "support/FrameWait.h"

namespace VadevFramework::NetworkModule {
namespace {

class NetworkUtilityTest : public NimboTest::CloudFixture {
protected:
    struct Answer {
        bool done = false;
        bool success = false;
        std::optional<std::string> text;
    };

    // A GET of the local cloud's path through the cloud client.
    Answer Get(const std::string& path) {
        Answer answer;
        Platform::HttpRequest request;
        request.url = m_Cloud->BaseUrl() + path;
        // Two steps as in the tasks' use of the client: Send hands over the raw response, and
        // OnResponse logs it and turns it into success and text. The answer is filled only in the
        // inner callback.
        NetworkUtility::Send(request, [&answer](const Platform::HttpRequest& req, const Platform::HttpResponse& resp) {
            NetworkUtility::OnResponse(req, resp, [&answer](bool success, std::optional<std::string> text, long) {
                answer = {true, success, std::move(text)};
            });
        });
        EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return answer.done; }));
        return answer;
    }
};

TEST_F(NetworkUtilityTest, ARepliesOverTheCapFailsAndALargerLengthIsRefusedBeforeItsBody) {
    // The two files lie on either side of the limit: one byte over must fail, exactly the cap must
    // pass.
    const std::string over(NetworkUtility::kMaxReplyBytes + 1, 'x');
    m_Data.Write("files/over.bin", over);
    m_Data.Write("files/cap.bin", std::string(NetworkUtility::kMaxReplyBytes, 'y'));

    EXPECT_TRUE(Get("/files/cap.bin").success) << "a reply of the cap's size is taken";

    // The body is held back until the test releases it: only a refusal by
    // the announced length ends the request.
    m_Cloud->SetFaults({.holdAfter = 0});
    Answer held = Get("/files/over.bin");
    EXPECT_FALSE(held.success);
    EXPECT_TRUE(m_Log.Contains("is longer than " + std::to_string(NetworkUtility::kMaxReplyBytes) + " bytes"));
    // Lets the held body go before the next fault is set.
    m_Cloud->Release();

    // Without a length, the body is cut at the cap.
    m_Cloud->SetFaults({.noLength = true});
    // The second refusal logs the same words, so without clearing, the line from the first would
    // satisfy the check.
    m_Log.Clear();
    EXPECT_FALSE(Get("/files/over.bin").success);
    EXPECT_TRUE(m_Log.Contains("is longer than " + std::to_string(NetworkUtility::kMaxReplyBytes) + " bytes"));
}

TEST_F(NetworkUtilityTest, AReplyIsLoggedByItsSizeAndFirstBytesOnly) {
    // The body is 6 + 5000 + 3 = 5009 bytes with its newline, and the logged size is that of the
    // whole body, not of the excerpt.
    const std::string body = "{\"a\":\"" + std::string(5000, 'z') + "\"}\n";
    m_Data.Write("files/long.json", body);
    ASSERT_TRUE(Get("/files/long.json").success);
    const std::string shown =
        body.substr(0, NetworkUtility::kLoggedReplyBytes) + "… (" + std::to_string(body.size()) + " bytes)";
    EXPECT_TRUE(m_Log.Contains(" Data:" + shown));
    // A run of z's longer than the excerpt can only be in the log if more than the first bytes
    // were written.
    EXPECT_FALSE(m_Log.Contains(std::string(NetworkUtility::kLoggedReplyBytes + 10, 'z')));

    // Control bytes are written as hex codes, so a reply cannot break its log line. The count is
    // of the original bytes, 4 here, and a short text gets no ellipsis.
    EXPECT_EQ(NetworkUtility::ReplyExcerpt("a\nb\x1b"), "a\\x0ab\\x1b (4 bytes)");
}

}  // namespace
}  // namespace VadevFramework::NetworkModule
