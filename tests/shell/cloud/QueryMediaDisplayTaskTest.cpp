/*
 * Checks the media display query from the request it builds to the result it hands back, against a
 * local cloud whose replies are sample files under media/. Ask is the common path: it sends one
 * query through m_Task, runs frames until the callback has counted a call, and returns what
 * arrived. A test therefore writes its sample, or sets a fault on the cloud, before it asks. The
 * skill picks the sample file, and default.json serves a skill that has none of its own.
 */
#include "shell/cloud/QueryMediaDisplayTask.h"

#include <gtest/gtest.h>

#include <regex>

#include "shell/cloud/CloudFixture.h"
#include "support/FrameWait.h"

namespace VadevFramework::NetworkModule {
namespace {

// calls tells "not answered yet" from "answered with a failure", since success is false and result
// is null in both.
struct MediaAnswer {
    int calls = 0;
    bool success = false;
    std::shared_ptr<QueryMediaDisplayTask::Result> result;
};

class QueryMediaDisplayTaskTest : public NimboTest::CloudFixture {
protected:
    // Returns once the callback has run. The callback writes into a local by reference, so the
    // frames have to run before this function returns.
    MediaAnswer Ask(const std::string& skill = "home") {
        MediaAnswer answer;
        // The inner braces hold intent and language, the outer value is the skill; they come out
        // in the body as intent, language and skillId.
        m_Task.Query({{"recommend", "en"}, skill},
                     [&answer](bool ok, std::shared_ptr<QueryMediaDisplayTask::Result> r) {
                         ++answer.calls;
                         answer.success = ok;
                         answer.result = std::move(r);
                     });
        EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return answer.calls > 0; }));
        return answer;
    }

    QueryMediaDisplayTask m_Task;
};

TEST_F(QueryMediaDisplayTaskTest, PostCarriesItsHeadersInOrderAndABodyOfThreeMembers) {
    m_Data.Write("media/default.json", R"({"code":"0","errorCode":null,"message":"ok","requestId":"r1","object":[]})");
    Ask();
    Ask();
    const auto requests = m_Cloud->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].path, "/release/mobile/v2.1/media/display");
    // Compared as text, so the order of the members and the lack of spaces count too.
    EXPECT_EQ(requests[0].body, R"({"intent":"recommend","language":"en","skillId":"home"})");
    // Gives nullopt for a header that is absent, which keeps it apart from one that is present
    // with an empty value.
    auto header = [](const Platform::LocalCloud::Request& request, const std::string& name) {
        for (const auto& [key, value] : request.headers)
            if (key == name) return std::optional<std::string>(value);
        return std::optional<std::string>();
    };
    EXPECT_EQ(header(requests[0], "Content-Type"), "application/json");
    // The form of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    const auto first = header(requests[0], "Quorvel-RequestId");
    const auto second = header(requests[1], "Quorvel-RequestId");
    // Both are dereferenced below, so a missing header has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(std::regex_match(*first, guid)) << *first;
    EXPECT_NE(*first, *second) << "each request has a new id";
}

TEST_F(QueryMediaDisplayTaskTest, HeadersAreInTheirOrderWithTheAccountOnesEmpty) {
    // Builds the request without sending it, so the header list can be checked by position.
    const Platform::HttpRequest request = QueryMediaDisplayTask::MakeRequest({{"i", "zh"}, "s"});
    ASSERT_EQ(request.headers.size(), 4u);
    const std::vector<std::string> names{"Content-Type", "Quorvel-AccountToken", "Quorvel-RequestId",
                                         "Quorvel-AccountId"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(request.headers[i].first, names[i]);
    EXPECT_EQ(request.headers[1].second, "");
    // 32 hex digits and four hyphens make 36 characters.
    EXPECT_EQ(request.headers[2].second.size(), 36u);
    EXPECT_EQ(request.headers[3].second, "");
}

TEST_F(QueryMediaDisplayTaskTest, RepliesReadAsFarAsTheyGo) {
    // Members are read in a fixed order and reading stops at the first one missing. The reply with
    // only code and message keeps code "7" but no message, because errorCode is missing before it.
    // A null errorCode does not stop the reading, and a numeric code 0 reads as "0".
    struct Case {
        const char* reply;
        bool objectSet;
        std::size_t groups;
        std::optional<std::string> code, errorCode, message;
        bool parseFailureLogged;
    } cases[] = {
        {R"({"code":"0","errorCode":null,"message":"ok","requestId":"r1","object":[]})", true, 0, "0", std::nullopt,
         "ok", false},
        {R"({"code":0,"errorCode":"E","message":"m","requestId":"r","object":[{"type":"A-1","cardContents":[{"title":"t","storeAppPrice":null}]}]})",
         true, 1, "0", "E", "m", false},
        {R"({"code":"0","errorCode":null,"message":"ok","requestId":"r1"})", false, 0, "0", std::nullopt, "ok", true},
        {R"({"code":"7","message":"only two"})", false, 0, "7", std::nullopt, std::nullopt, true},
        {"not json", false, 0, std::nullopt, std::nullopt, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        m_Data.Write("media/default.json", c.reply);
        // Without this, a parse failure logged by an earlier case would count for this one.
        m_Log.Clear();
        MediaAnswer answer = Ask();
        EXPECT_TRUE(answer.success) << "a reply that reads in part is still success";
        ASSERT_TRUE(answer.result);
        EXPECT_EQ(answer.result->Object.has_value(), c.objectSet);
        if (c.objectSet) {
            EXPECT_EQ(answer.result->Object->size(), c.groups);
        }
        EXPECT_EQ(answer.result->code, c.code);
        EXPECT_EQ(answer.result->errorCode, c.errorCode);
        EXPECT_EQ(answer.result->message, c.message);
        EXPECT_EQ(m_Log.Contains("解析失败"), c.parseFailureLogged);
        // The raw reply is logged whether or not it can be parsed.
        EXPECT_TRUE(m_Log.Contains(std::string("before:") + c.reply));
    }
    // The default sample now has no message, so "store" below can come only from the skill's own
    // file.
    m_Data.Write("media/default.json", R"({"code":"0"})");
    m_Data.Write("media/store.json", R"({"code":"0","errorCode":null,"message":"store","requestId":"r","object":[]})");
    EXPECT_EQ(Ask("store").result->message, "store") << "a skill with its own sample";
}

TEST_F(QueryMediaDisplayTaskTest, AnErrorStatusIsNoSuccessAndNoResult) {
    // The callback still runs on a 503, otherwise Ask would report a failure; it gets false and a
    // null result.
    m_Cloud->SetFaults({.errorStatus = 503});
    MediaAnswer answer = Ask();
    EXPECT_FALSE(answer.success);
    EXPECT_FALSE(answer.result);
}

}  // namespace
}  // namespace VadevFramework::NetworkModule
