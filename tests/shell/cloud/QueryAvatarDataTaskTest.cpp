/*
 * Checks the avatar calls against the local cloud: their paths, bearer token and body, and how
 * replies and failures reach the callback. Unlike the store queries, these hand the reply on as
 * plain text with its status, so an HTTP error still counts as success and only a failed transfer
 * gives no text. The file also covers the cloud's own catalogue, which gets its MD5 values from
 * the files it serves.
 */
#include "shell/cloud/QueryAvatarDataTask.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/util/MD5.h"
#include "platform/http/HttpClient.h"

#include "shell/cloud/CloudFixture.h"
#include "support/FrameWait.h"

namespace VadevFramework::NetworkModule {
namespace {

// The text is optional so that an empty reply can be told from none. As the callback points back
// to this object, it must outlive the request and not move.
struct AvatarAnswer {
    int calls = 0;
    bool success = false;
    std::optional<std::string> text;
    long status = 0;
    TextCallback Callback() {
        return [this](bool ok, std::optional<std::string> reply, long replyStatus) {
            ++calls;
            success = ok;
            text = std::move(reply);
            status = replyStatus;
        };
    }
};

class QueryAvatarDataTaskTest : public NimboTest::CloudFixture {
protected:
    QueryAvatarDataTask m_Task;
};

TEST_F(QueryAvatarDataTaskTest, CallsCarryTheBearerTokenAndHandTheReplyOnWithItsStatus) {
    m_Data.Write("avatar/figures.json", R"({"figures":[1,2]})");
    AvatarAnswer got, pushed, refused;
    m_Task.GetAvatarData("secret-token", got.Callback());
    m_Task.PushAvatarData("secret-token", R"({"figure":"a"})", pushed.Callback());
    m_Task.GetAvatarData("", refused.Callback());
    // The three calls are under way together and may reach the cloud in any order. That is why the
    // paths are searched for below and not compared by position.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return got.calls && pushed.calls && refused.calls; }));
    EXPECT_TRUE(got.success);
    EXPECT_EQ(got.text, R"({"figures":[1,2]})");
    EXPECT_EQ(got.status, 200);
    EXPECT_TRUE(pushed.success);
    EXPECT_TRUE(refused.success) << "an error reply is handed on as text";
    EXPECT_EQ(refused.status, 401) << "with its status, so the caller can tell";
    const auto requests = m_Cloud->Requests();
    ASSERT_EQ(requests.size(), 3u);
    for (const auto& request : requests) {
        ASSERT_GE(request.headers.size(), 2u);
    }
    // Gives an empty text when the header is missing, so a request sent without a token fails the
    // comparison and does not stop the test.
    auto authorization = [](const Platform::LocalCloud::Request& request) {
        for (const auto& [key, value] : request.headers)
            if (key == "Authorization") return value;
        return std::string();
    };
    std::vector<std::string> paths;
    for (const auto& request : requests) paths.push_back(request.method + " " + request.path);
    EXPECT_NE(std::find(paths.begin(), paths.end(), "GET /release/cloud/v1/api/resources/figures"), paths.end());
    EXPECT_NE(std::find(paths.begin(), paths.end(), "POST /release/cloud/v1/api/figures"), paths.end());
    // Only the POST can be told apart by its method: both GETs ask for the same path, and one of
    // them was sent with an empty token.
    for (const auto& request : requests)
        if (request.method == "POST") {
            EXPECT_EQ(authorization(request), "Bearer secret-token");
            EXPECT_EQ(request.body, R"({"figure":"a"})");
        }
    // The whole captured log is searched, so a token written by any step of the three calls would
    // be found, and so would the header's scheme word.
    for (const auto& line : m_Log.Lines()) {
        EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << "no token in the log: " << line.text;
        EXPECT_EQ(line.text.find("Bearer"), std::string::npos) << line.text;
    }
}

TEST_F(QueryAvatarDataTaskTest, TheLocalCatalogueCarriesTheMd5sOfTheFilesItServes) {
    m_Data.Write("files/avatar/hair_01.bundle", "hair bytes");
    // Four styles, four cases: a served file whose empty MD5 is filled in, a file that does not
    // exist, a file that exists but lies outside the files folder, and an empty address. Only the
    // first may carry an MD5.
    m_Data.Write("avatar/figures.json",
                 R"({"styles":[{"fileUrl":"avatar/hair_01.bundle","fileMd5":""},{"fileUrl":"avatar/gone.bundle"},)"
                 R"({"fileUrl":"../avatar/figures.json"},{"fileUrl":""}],"rootPath":"{{base}}/files/"})");
    AvatarAnswer got;
    m_Task.GetAvatarData("t", got.Callback());
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return got.calls > 0; }));
    ASSERT_TRUE(got.text);
    const auto reply = nlohmann::json::parse(*got.text);
    EXPECT_EQ(reply["styles"][0]["fileMd5"], VadevFramework::MD5::Get("hair bytes"));
    EXPECT_FALSE(reply["styles"][1].contains("fileMd5")) << "a missing file has no MD5";
    EXPECT_FALSE(reply["styles"][2].contains("fileMd5")) << "only files of the files folder";
    EXPECT_FALSE(reply["styles"][3].contains("fileMd5"));

    Platform::HttpRequest request;
    // Joins rootPath and fileUrl to one address, which works only if the cloud has replaced
    // {{base}} in the catalogue.
    request.url = reply["rootPath"].get<std::string>() + "avatar/hair_01.bundle";
    std::optional<Platform::HttpResponse> file;
    // The file is fetched with the plain HTTP client, so neither a token nor the cloud client's
    // reply handling is involved.
    Platform::HttpClient::Instance().Send(request, [&](const Platform::HttpResponse& response) { file = response; });
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return file.has_value(); }));
    EXPECT_EQ(file->status, 200) << "a file in a folder of the files folder is served";
    EXPECT_EQ(file->body, "hair bytes");
}

TEST_F(QueryAvatarDataTaskTest, TransferFailureHandsOnNothing) {
    // The fixture's cloud is still running but no longer installed, so the request goes to an
    // address where no server is expected.
    CloudEndpoints::Install(CloudEndpoints::Local("http://127.0.0.1:1"));
    NetworkUtility::SetMode(NetworkMode::Release);
    AvatarAnswer answer;
    m_Task.GetAvatarData("t", answer.Callback());
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return answer.calls > 0; }));
    // Compare the refused call above: a 401 is a reply and comes with text and status, while here
    // there is no reply, so the text is absent and the status is 0.
    EXPECT_FALSE(answer.success);
    EXPECT_FALSE(answer.text);
    EXPECT_EQ(answer.status, 0);
}

}  // namespace
}  // namespace VadevFramework::NetworkModule
