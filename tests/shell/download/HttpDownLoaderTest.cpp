/*
 * Runs the HttpDownLoader singleton against a local server and checks what it leaves in the data
 * folder: a file for each fetched address, named by a digest of that address, and resconfig.txt,
 * whose lines hold digest, comma and address. Tests plant the list and stored files before they
 * first ask for the instance. They then hand it a LoadInfo whose callbacks write into m_Run, and
 * run frames until the whole run is reported finished. The list and the files have to agree, since
 * an address is skipped only when both vouch for it.
 */
#include "shell/download/HttpDownLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "engine/core/Application.h"
#include "platform/cloud/LocalCloud.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Nimbo {
namespace {
namespace fs = std::filesystem;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as an empty
// string, just like an empty file.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts rather than flags, so that a callback made twice is noticed. The progress values stay in
// the order in which they were reported.
struct RunRecord {
    int before = 0, finished = 0, failed = 0;
    std::vector<float> progress;
};

class HttpDownLoaderTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        m_SavedData = Engine::Application::persistentDataPath();
        // Must be set before a test asks for the loader, which looks for resconfig.txt and the
        // stored files in this folder.
        Engine::Application::SetPersistentDataPath(m_Data.path().string());
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_Served.path().string());
        ASSERT_TRUE(m_Cloud->Start());
    }
    void TearDown() override {
        // Lets go of a reply the server may still be holding, so that the engine's shutdown does
        // not have to wait for it. The server is destroyed only after the engine that talks to it.
        m_Cloud->Release();
        NimboTest::EngineTest::TearDown();
        m_Cloud.reset();
        Engine::Application::SetPersistentDataPath(m_SavedData);
    }

    std::string Url(const std::string& name) const { return m_Cloud->BaseUrl() + "/files/" + name; }

    // The callbacks reach m_Run through this, so a run must not go on after the fixture is gone.
    std::shared_ptr<LoadInfo> Info(std::vector<std::string> urls) {
        auto info = std::make_shared<LoadInfo>();
        info->urls = std::move(urls);
        info->beforeLoadCallBack = [this] { ++m_Run.before; };
        info->finishCallBack = [this] { ++m_Run.finished; };
        info->failedCallBack = [this] { ++m_Run.failed; };
        info->progress = [this](float value) { m_Run.progress.push_back(value); };
        return info;
    }

    fs::path Stored(const std::string& url) const { return m_Data.path() / HttpDownLoader::md5(url); }

    std::string m_SavedData;
    NimboTest::TempFolder m_Data;
    NimboTest::TempFolder m_Served;
    NimboTest::LogCapture m_Log;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    RunRecord m_Run;
};

TEST_F(HttpDownLoaderTest, StoredNamesAreSixteenLowerCaseHexDigitsOfTheAddressDigest) {
    const std::string name = HttpDownLoader::md5("https://cdn.example/a.bundle");
    // An MD5 digest has 32 hex digits and the name keeps 16 of them. regex_match must cover the
    // whole name, so a longer or shorter one fails.
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9a-f]{16}"))) << name;
    EXPECT_EQ(HttpDownLoader::md5(""), "d41d8cd98f00b204");
}

TEST_F(HttpDownLoaderTest, ARunFetchesWhatIsNotHeldAndListsIt) {
    m_Served.Write("files/a.bin", std::string(40000, 'a'));
    m_Served.Write("files/b.bin", std::string(30000, 'b'));
    m_Served.Write("files/c.bin", "c");
    const std::string held = Url("c.bin");
    // c.bin counts as held because it has both a line in the list and a file on disk; a line
    // without its file leads to a new fetch.
    m_Data.Write("resconfig.txt", HttpDownLoader::md5(held) + "," + held + "\n");
    m_Data.Write(HttpDownLoader::md5(held), "c");

    HttpDownLoader& loader = HttpDownLoader::Instance();
    EXPECT_EQ(loader.ResConfigInfos().size(), 1u);
    // Of the four addresses two are fetched, one is held and one is empty. The empty one is passed
    // over without counting as a failure.
    loader.StartDownLoadResources(Info({Url("a.bin"), "", held, Url("b.bin")}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));
    EXPECT_EQ(m_Run.before, 1);
    EXPECT_EQ(m_Run.failed, 0);
    EXPECT_EQ(ReadAll(Stored(Url("a.bin"))), std::string(40000, 'a'));
    EXPECT_EQ(ReadAll(Stored(Url("b.bin"))), std::string(30000, 'b'));
    std::size_t fileRequests = 0;
    for (const auto& request : m_Cloud->Requests()) fileRequests += request.path.starts_with("/files/");
    EXPECT_EQ(fileRequests, 2u) << "the held address is not fetched again";
    // Progress is measured against all four addresses, so two fetches reach 2 / 4 = 0.5 at most,
    // with 1e-5 allowed for float rounding. Once the run has ended, DownLoadProgress() gives 1
    // although only two were fetched.
    for (float value : m_Run.progress) EXPECT_LE(value, 2.0f / 4.0f + 1e-5f) << "two of four addresses fetched";
    EXPECT_FLOAT_EQ(loader.DownLoadProgress(), 1.0f);
    const std::string list = ReadAll(m_Data.path() / "resconfig.txt");
    EXPECT_NE(list.find(HttpDownLoader::md5(Url("a.bin")) + "," + Url("a.bin") + "\n"), std::string::npos);
    // One line was read from the old list and two are new; the empty address gets none.
    EXPECT_EQ(std::count(list.begin(), list.end(), '\n'), 3);
}

TEST_F(HttpDownLoaderTest, ACompressedReplysProgressStaysWithinOneAndEndsAtOne) {
    NimboTest::LocalHttpServer server;
    // Equal bytes compress to a tiny part of their length. Progress that set the decompressed
    // bytes against the compressed length would climb far above 1.
    const std::string text(2'000'000, 'a');
    server.server().Get("/style.txt", [&text](const httplib::Request&, httplib::Response& response) {
        response.set_content(text, "text/plain");  // compressed, as the client asks
    });
    server.Start();
    HttpDownLoader::Instance().StartDownLoadResources(Info({server.Url("/style.txt")}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));
    EXPECT_EQ(ReadAll(Stored(server.Url("/style.txt"))), text) << "stored decompressed";
    ASSERT_FALSE(m_Run.progress.empty());
    for (float value : m_Run.progress) EXPECT_LE(value, 1.0f + 1e-5f);
    EXPECT_NEAR(m_Run.progress.back(), 1.0f, 1e-5f);
}

TEST_F(HttpDownLoaderTest, AFailedFetchLeavesNoFileAndNoLineAndTheRunGoesOn) {
    m_Served.Write("files/ok.bin", "fine");
    HttpDownLoader& loader = HttpDownLoader::Instance();
    // The missing file comes first, so the arrival of ok.bin proves that the run went past the
    // failure. A failed fetch is reported through failed, and the run as a whole still ends with
    // finished.
    loader.StartDownLoadResources(Info({Url("missing.bin"), Url("ok.bin")}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));
    EXPECT_EQ(m_Run.failed, 1);
    EXPECT_FALSE(fs::exists(Stored(Url("missing.bin"))));
    EXPECT_TRUE(fs::exists(Stored(Url("ok.bin"))));
    EXPECT_EQ(ReadAll(m_Data.path() / "resconfig.txt").find("missing.bin"), std::string::npos);
    EXPECT_TRUE(m_Log.Contains("loader.error:The remote server returned an error: (404)------请求的地址是：" +
                               Url("missing.bin")));
}

// Links planted under the list's name and its old temporary name lead out
// of the data folder: the list is read and written without following them.
TEST_F(HttpDownLoaderTest, TheListIsWrittenWithoutFollowingPlantedLinks) {
    NimboTest::TempFolder outside;
    outside.Write("victim", "untouched");
    // This link leads to a name that does not exist, so writing through it would create "made".
    // The next one leads to an existing file, whose content would change instead.
    fs::create_symlink(outside.path() / "made", m_Data.path() / "resconfig.txt");
    fs::create_symlink(outside.path() / "victim", m_Data.path() / "resconfig.txt.tmp");
    m_Served.Write("files/ok.bin", "fine");
    HttpDownLoader& loader = HttpDownLoader::Instance();
    loader.StartDownLoadResources(Info({Url("ok.bin")}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));
    EXPECT_FALSE(fs::exists(outside.path() / "made"));
    EXPECT_EQ(ReadAll(outside.path() / "victim"), "untouched");
    // The link itself has to give way to a regular file that holds the list.
    EXPECT_FALSE(fs::is_symlink(m_Data.path() / "resconfig.txt"));
    EXPECT_NE(ReadAll(m_Data.path() / "resconfig.txt").find(Url("ok.bin")), std::string::npos);
}

TEST_F(HttpDownLoaderTest, StoppingARunCancelsItsFetchAndCallsNothing) {
    m_Served.Write("files/slow.bin", std::string(200000, 's'));
    // The reply stops after 50000 of its 200000 bytes, which keeps the fetch open until the test
    // stops it.
    m_Cloud->SetFaults({.holdAfter = 50000});
    HttpDownLoader& loader = HttpDownLoader::Instance();
    loader.StartDownLoadResources(Info({Url("slow.bin")}));
    // Once the file exists the fetch has begun to write, so the stop has something to clean up.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return fs::exists(Stored(Url("slow.bin"))); }));
    loader.StopDownLoad();
    // A callback still waiting for a later frame would run here and be counted.
    RunFrames(3);
    EXPECT_EQ(m_Run.failed, 0);
    EXPECT_EQ(m_Run.finished, 0);
    EXPECT_FALSE(fs::exists(Stored(Url("slow.bin")))) << "the cut-short file is deleted";
}

TEST_F(HttpDownLoaderTest, ListFileLinesSplitAtTheFirstCommaAndDamagedOnesAreSkipped) {
    const std::string withComma = "https://cdn.example/a,b.bundle";
    // Four lines: a good one that ends in \r\n, one without a comma, one that repeats a digest
    // already listed and one with an empty name. Only the first is kept, without its \r, and the
    // other three are logged. Its address holds a comma of its own, which survives because the
    // digest in front contains none.
    m_Data.Write("resconfig.txt", HttpDownLoader::md5(withComma) + "," + withComma + "\r\nno comma here\n" +
                                      HttpDownLoader::md5(withComma) + ",https://twice\n,empty-name\n");
    HttpDownLoader& loader = HttpDownLoader::Instance();
    ASSERT_EQ(loader.ResConfigInfos().size(), 1u);
    EXPECT_EQ(loader.ResConfigInfos().begin()->second, withComma);
    EXPECT_EQ(m_Log.Count("HttpDownLoader: a damaged line of resconfig.txt is skipped"), 3u);
}

TEST_F(HttpDownLoaderTest, AnOverlongLineIsSkippedAndNeitherKeptNorWrittenBack) {
    const std::string good = "https://cdn.example/good.bundle";
    // Far above the limit of 8192 characters. The reader must skip to the end of this line, or the
    // good line behind it would be lost or misread.
    const std::string huge = "https://cdn.example/" + std::string(1'000'000, 'x');
    m_Data.Write("resconfig.txt",
                 HttpDownLoader::md5(huge) + "," + huge + "\n" + HttpDownLoader::md5(good) + "," + good + "\n");
    HttpDownLoader& loader = HttpDownLoader::Instance();
    ASSERT_EQ(loader.ResConfigInfos().size(), 1u);
    EXPECT_EQ(loader.ResConfigInfos().begin()->second, good) << "the line after it is read";
    EXPECT_TRUE(m_Log.Contains("HttpDownLoader: a line of resconfig.txt longer than 8192 characters is skipped"));
    // Writes what is held in memory, so the skipped line disappears from the file.
    loader.WriteConfigInfo();
    EXPECT_EQ(ReadAll(m_Data.path() / "resconfig.txt"), HttpDownLoader::md5(good) + "," + good + "\n");

    // Nor is so long an address fetched, to be forgotten at the next start.
    loader.StartDownLoadResources(Info({huge}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));
    // The address counts as a failed fetch and the run still finishes, but no request reaches the
    // server.
    EXPECT_EQ(m_Run.failed, 1);
    EXPECT_TRUE(m_Cloud->Requests().empty());
}

TEST_F(HttpDownLoaderTest, AListedFileThatWentMissingIsFetchedAgain) {
    m_Served.Write("files/gone.bin", "back");
    const std::string url = Url("gone.bin");
    m_Data.Write("resconfig.txt", HttpDownLoader::md5(url) + "," + url + "\n");
    HttpDownLoader::Instance().StartDownLoadResources(Info({url}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));
    EXPECT_EQ(ReadAll(Stored(url)), "back");
}

TEST_F(HttpDownLoaderTest, StoredFilesReadBackByAddressAndMissingOnesAreLogged) {
    const std::string url = "https://cdn.example/style.bundle";
    m_Data.Write(HttpDownLoader::md5(url), "bundle bytes");
    std::vector<std::string> read;
    HttpDownLoader& loader = HttpDownLoader::Instance();
    // The callback runs only when the stored file could be read. The second address has none, so
    // read ends up with a single entry. Both callbacks refer to local variables, so the frames
    // have to run before this test returns.
    loader.StartLoadLocalResource(
        url, [&](const HttpDownLoader::DownloadHandler& handler) { read.push_back(handler.text()); });
    loader.StartLoadLocalResource("https://cdn.example/none", [&](const HttpDownLoader::DownloadHandler& handler) {
        read.push_back(handler.text());
    });
    RunFrames(3);
    EXPECT_EQ(read, std::vector<std::string>{"bundle bytes"});
    EXPECT_TRUE(m_Log.Contains("加载本地资源错误,webRequest.error:"));
    EXPECT_TRUE(m_Log.Contains("加载本地资源的地址是：file://" + (m_Data.path() / HttpDownLoader::md5(url)).string()));
}

TEST_F(HttpDownLoaderTest, StaleFilesAreDeletedOnlyWhenNamedLikeStoredFiles) {
    m_Served.Write("files/new.bin", "new");
    const std::string held = Url("held.bin");
    m_Data.Write("keep.txt", "not ours");
    m_Data.Write(HttpDownLoader::md5(held), "held");
    // "keep.txt" is not sixteen hex digits, so its line counts as damaged. If it were listed, the
    // deletion of stale files could reach a file that the loader never stored.
    m_Data.Write("resconfig.txt", "keep.txt," + Url("keep.txt") + "\n" + HttpDownLoader::md5(held) + "," + held + "\n");
    HttpDownLoader& loader = HttpDownLoader::Instance();
    EXPECT_EQ(loader.ResConfigInfos().size(), 1u) << "a line not named like a stored file is not listed";
    EXPECT_TRUE(m_Log.Contains("HttpDownLoader: a damaged line of resconfig.txt is skipped"));
    // The run does not ask for held.bin; its line in the list is what protects it from the check
    // at the end.
    loader.StartDownLoadResources(Info({Url("new.bin")}));
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return m_Run.finished == 1; }));  // the run ends with the check
    EXPECT_TRUE(fs::exists(m_Data.path() / "keep.txt"));
    EXPECT_TRUE(fs::exists(Stored(held))) << "still listed: not stale";
    EXPECT_EQ(ReadAll(m_Data.path() / "resconfig.txt").find("keep.txt"), std::string::npos);
}

}  // namespace
}  // namespace Nimbo
