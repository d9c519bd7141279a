/*
 * Sends store queries by id and by package to the local cloud and checks the request path, the
 * parsed record and what each kind of failure hands to the callback. A record is written to the
 * store folder, the task sends the query, and frames run until the Answer's callback has counted a
 * call. The cloud keeps a list of requests, from which the tests read the exact path asked.
 */
#include "shell/cloud/QueryAppInfoTask.h"

#include <gtest/gtest.h>

#include "shell/cloud/CloudFixture.h"
#include "support/FrameWait.h"

namespace VadevFramework::NetworkModule {
namespace {

// Gathers what the callback was given. The status starts at -1 so that it differs from 0, which
// means that no reply came.
struct Answer {
    int calls = 0;
    bool success = false;
    std::shared_ptr<AppInfoData> result;
    long status = -1;
    // The callback keeps a pointer to this Answer, so the object must stay where it is until the
    // reply has come; copy or return it only after that.
    QueryAppInfoTask::Callback Callback() {
        return [this](bool ok, std::shared_ptr<AppInfoData> record, long replyStatus) {
            ++calls;
            success = ok;
            result = std::move(record);
            status = replyStatus;
        };
    }
};

// Each odd member tests one reading rule: null for a text, a number written as text, a size beyond
// 32 bits, and a member the record type does not know. The cloud replaces {{base}} with its own
// address.
constexpr const char* kRecord = R"({"storeAppId":"s12","appId":"12","languageType":"us","appName":"Sky",
  "appPackageList":[{"id":3,"appPackageOssUrl":"{{base}}/files/sky.apk","appPackagePath":"com.sky.app",
                     "appPackageVersionCode":7,"md5":"abc","appPackageSize":5000000000,"state":null}],
  "storeAppPrice":1.5,"appCategory":null,"useMinVersion":true,"minimumVersionCode":"3",
  "appPreviewImgList":[{"previewImgOssUrl":"p.png"}],"unknownMember":{"x":1}})";

class QueryAppInfoTaskTest : public NimboTest::CloudFixture {
protected:
    Answer Ask(const std::string& appId, const std::string& language) {
        Answer answer;
        m_Task.Query(appId, language, answer.Callback());
        EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return answer.calls > 0; }));
        return answer;
    }

    QueryAppInfoTask m_Task;
};

TEST_F(QueryAppInfoTaskTest, StoreRecordIsAskedAtItsExactPathAndReadByMemberName) {
    // The file's name is the id asked for. It holds the bare record, and the code of 200 checked
    // below comes from the envelope the cloud puts around it.
    m_Data.Write("store/12.json", kRecord);
    Answer answer = Ask("12", "us");
    ASSERT_EQ(answer.calls, 1);
    ASSERT_TRUE(answer.success);
    ASSERT_TRUE(answer.result && answer.result->data);
    EXPECT_EQ(m_Cloud->Requests().at(0).path, "/release/ar/out/storeApp/previewStoreAppInfo/12/us");
    EXPECT_EQ(m_Cloud->Requests().at(0).method, "GET");
    EXPECT_EQ(answer.result->code, 200);
    const AppData& data = *answer.result->data;
    EXPECT_EQ(data.appName, "Sky");
    EXPECT_DOUBLE_EQ(data.storeAppPrice, 1.5);
    // A null member reads as no value, which is kept apart from the empty text of a member that is
    // missing.
    EXPECT_FALSE(data.appCategory);
    EXPECT_TRUE(data.useMinVersion);
    EXPECT_EQ(data.minimumVersionCode, 3) << "a numeric text reads as a number";
    ASSERT_EQ(data.appPackageList.size(), 1u);
    EXPECT_EQ(data.appPackageList[0].appPackagePath, "com.sky.app");
    EXPECT_EQ(data.appPackageList[0].appPackageSize, 5000000000) << "sizes are 64-bit";
    EXPECT_EQ(data.appPackageList[0].appPackageOssUrl, m_Cloud->BaseUrl() + "/files/sky.apk");
    EXPECT_FALSE(data.appPackageList[0].state);
    EXPECT_EQ(data.appPreviewImgList.at(0).previewImgOssUrl, "p.png");
    EXPECT_TRUE(data.devName.empty()) << "a missing member keeps the empty value";
    EXPECT_TRUE(m_Log.Contains("## Network Log ## Url:" + m_Cloud->BaseUrl() +
                               "/release/ar/out/storeApp/previewStoreAppInfo/12/us Data:{"));
}

TEST_F(QueryAppInfoTaskTest, FailuresAnswerFalseWithNoRecord) {
    m_Data.Write("store/bad.json", R"({"appName": {"not": "a text"}})");
    m_Data.Write("store/junk.json", "not json");
    // The status tells the failures apart: 404 when there is no record, 200 when a reply came but
    // could not be read. A null in logged means that no line is checked for that case.
    struct Case {
        const char* appId;
        const char* logged;
        long status;
    } cases[] = {
        {"missing", nullptr, 404},
        {"bad", "解析失败data: appName: not a text", 200},
        {"junk", "解析失败", 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.appId);
        Answer answer = Ask(c.appId, "us");
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.success);
        EXPECT_FALSE(answer.result);
        EXPECT_EQ(answer.status, c.status);
        if (c.logged) {
            EXPECT_TRUE(m_Log.Contains(c.logged));
        }
    }
    m_Cloud->SetFaults({.errorStatus = 500});
    EXPECT_FALSE(Ask("12", "us").success) << "an error status is no success";
}

TEST_F(QueryAppInfoTaskTest, TransferFailureIsOneErrorLineAndFalse) {
    // Replaces the fixture's cloud with an address on which no server is expected, so the
    // connection itself fails.
    CloudEndpoints::Install(CloudEndpoints::Local("http://127.0.0.1:1"));
    NetworkUtility::SetMode(NetworkMode::Release);
    Answer answer = Ask("12", "us");
    EXPECT_FALSE(answer.success);
    EXPECT_FALSE(answer.result);
    EXPECT_EQ(answer.status, 0) << "no reply";
    // The text ends at "Info:", so the wording of the transfer error after it is left open, while
    // the count still demands a single line.
    EXPECT_EQ(m_Log.Count("## Network Error## Cls:NetworkUtility Func:OnResponse Url:http://127.0.0.1:1/release/ar/"
                          "out/storeApp/previewStoreAppInfo/12/us Info:"),
              1u);
}

// A slash inside an id or a language must be sent as %2F. "../12" then stays one path segment,
// "..%2F12", and cannot climb out of the store's folder of the address.
TEST_F(QueryAppInfoTaskTest, IdsAndNamesFromOutsideCannotChangeThePathAsked) {
    m_Data.Write("store/12.json", kRecord);
    Answer byPath;
    m_Task.QueryByPath("com.sky.app&x=1", "../us", byPath.Callback());
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return byPath.calls > 0; }));
    // This query starts only after the first was answered, so the order of the two recorded
    // requests is fixed.
    Answer byId = Ask("../12", "us/x");
    const auto requests = m_Cloud->Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].path.find("getStoreAppInfoByPath/..%2Fus"), std::string::npos) << requests[0].path;
    EXPECT_EQ(requests[1].path, "/release/ar/out/storeApp/previewStoreAppInfo/..%2F12/us%2Fx");
    // The encoded id matches no stored record, although 12.json exists.
    EXPECT_FALSE(byId.success);
}

TEST_F(QueryAppInfoTaskTest, QueryByPathFindsTheRecordOfThePackage) {
    m_Data.Write("store/12.json", kRecord);
    Answer answer;
    // The value is the appPackagePath inside the record, not the file's name. The language goes
    // into the path and the package into the query string.
    m_Task.QueryByPath("com.sky.app", "us", answer.Callback());
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return answer.calls > 0; }));
    ASSERT_TRUE(answer.success);
    EXPECT_EQ(answer.result->data->appId, "12");
    EXPECT_EQ(m_Cloud->Requests().at(0).path, "/release/ar/out/storeApp/getStoreAppInfoByPath/us?path=com.sky.app");
}

}  // namespace
}  // namespace VadevFramework::NetworkModule
