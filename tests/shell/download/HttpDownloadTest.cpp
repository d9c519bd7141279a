/*
 * Sends DownloadFile objects through the HttpDownload queue against a local server that can hold,
 * cut, refuse or alter its replies. AsyncLoad() puts a file in the Wait state; a size probe and a
 * transfer then fill the partial file at GetTmpPath(0), which becomes localPath only once it is
 * complete, with state End and one call of completeCallback. An error or a pause ends in Pause,
 * from which another AsyncLoad() resumes. Load() does without the queue and returns its success
 * directly. Tests run frames until the state, size or callback they wait for appears.
 */
#include "shell/download/HttpDownload.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "platform/cloud/LocalCloud.h"
#include "shell/download/DownloadFile.h"
#include "shell/download/HttpDownloadFileBlock.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LocalHttpServer.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace Nimbo {
namespace {
namespace fs = std::filesystem;

// A given seed always produces the same bytes, so a failure can be repeated. Varied content also
// exposes a block written at a wrong offset, which a run of one letter would hide.
std::string RandomBytes(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

std::string ReadDownloaded(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class HttpDownloadTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_Served.path().string());
        ASSERT_TRUE(m_Cloud->Start());
    }
    void TearDown() override {
        // A held reply is let go first, because the threads stopped in the next step may be
        // waiting for it. The server goes last, when no thread is left to ask it.
        m_Cloud->Release();
        NimboTest::EngineTest::TearDown();  // the host stops its threads
        m_Cloud.reset();
    }

    // A file served as files/<name>, and a download of it into the target folder.
    std::shared_ptr<DownloadFile> Serve(const std::string& name, const std::string& bytes) {
        m_Served.Write("files/" + name, bytes);
        // Nothing here creates the Download folder, so the load has to make it when it is missing.
        auto file = std::make_shared<DownloadFile>(m_Cloud->BaseUrl() + "/files/" + name,
                                                   (m_Target.path() / "Download" / name).string());
        file->completeCallback = [this](std::shared_ptr<DownloadFile> done) { m_Completed.push_back(done); };
        return file;
    }

    bool RunUntil(const std::function<bool()>& done) { return NimboTest::RunFramesUntil(done); }

    // Gives the ranges in the order of the requests. The size probe sends none, so a download made
    // of a probe and a transfer adds one entry.
    std::vector<std::string> Ranges() const {
        std::vector<std::string> ranges;
        for (const auto& request : m_Cloud->Requests())
            if (!request.range.empty()) ranges.push_back(request.range);
        return ranges;
    }

    NimboTest::TempFolder m_Served;
    NimboTest::TempFolder m_Target;
    NimboTest::LogCapture m_Log;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    // Holds one entry for each call of the callback, so a file reported twice shows as a second
    // entry.
    std::vector<std::shared_ptr<DownloadFile>> m_Completed;
};

TEST_F(HttpDownloadTest, SmallFileIsOneRangedBlockMovedIntoPlaceAndCompletesOnce) {
    const std::string bytes = RandomBytes(5 * 1024 * 1024, 1);
    auto file = Serve("five.apk", bytes);
    file->AsyncLoad();
    // AsyncLoad() only queues the file; the transfer needs the frames that run below.
    EXPECT_EQ(file->state, DownloadFile::StateType::Wait);
    ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); }));
    EXPECT_EQ(m_Completed.size(), 1u);
    EXPECT_EQ(m_Completed[0], file);
    EXPECT_EQ(file->state, DownloadFile::StateType::End);
    EXPECT_EQ(file->size, static_cast<std::int64_t>(bytes.size()));
    EXPECT_FLOAT_EQ(file->progress(), 1.0f);
    ASSERT_EQ(file->blockList.size(), 1u);
    EXPECT_EQ(file->blockList[0]->begin, 0);
    // Both ends are inclusive, as in an HTTP range: 5 * 1024 * 1024 = 5242880 bytes end at offset
    // 5242879.
    EXPECT_EQ(file->blockList[0]->end, static_cast<std::int64_t>(bytes.size()) - 1);
    EXPECT_EQ(Ranges(), std::vector<std::string>{"bytes=0-5242879"});
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
    EXPECT_FALSE(fs::exists(file->GetTmpPath(0))) << "the partial file became the target";
}

TEST_F(HttpDownloadTest, LargeFileIsMadeFromItsPartialFile) {
    const std::string bytes = RandomBytes(3 * 1024 * 1024, 2);
    auto file = Serve("large.apk", bytes);
    file->singleTmpFileSize = 1024 * 1024;  // large from 1 MiB, to keep the test small
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); }));
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
    EXPECT_FALSE(fs::exists(file->GetTmpPath(0)));
}

TEST_F(HttpDownloadTest, PauseAtThirtyPercentThenResumeFetchesTheLastTenKibAgain) {
    const std::string bytes = RandomBytes(1000000, 3);
    auto file = Serve("pause.apk", bytes);
    // The server stops at exactly 300000 of 1000000 bytes, so the pause meets a known size instead
    // of racing the transfer.
    m_Cloud->SetFaults({.holdAfter = 300000});
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return file->loadedSize >= 300000; }));
    file->AsyncPause();
    EXPECT_EQ(file->state, DownloadFile::StateType::Pause);
    EXPECT_EQ(fs::file_size(file->GetTmpPath(0)), 300000u) << "the partial file stays";
    // Faults are cleared before the release, so that the resumed request is answered in full and
    // not held at the same point.
    m_Cloud->SetFaults({});
    m_Cloud->Release();
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); }));
    // The resume goes back 10 KiB from the end of the partial file: 300000 - 10240 = 289760.
    EXPECT_EQ(Ranges(), (std::vector<std::string>{"bytes=0-999999", "bytes=289760-999999"}));
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
    EXPECT_LE(file->progress(), 1.0f);
    // Adding up both transfers would give 300000 + 710240 = 1010240, so the count has to go back
    // to the resume offset first.
    EXPECT_EQ(file->loadedSize, 1000000) << "bytes fetched again are counted once";
}

TEST_F(HttpDownloadTest, ResumesStartOverWhenThePartialFileIsShortOrTheServerIgnoresTheRange) {
    // In the first case the partial file has 5000 bytes, fewer than the 10240 a resume goes back,
    // so the load starts at 0. In the second, 100000 - 10240 = 89760 is asked for, but the server
    // sends the whole file, which must then be written from the beginning and not at that offset.
    struct Case {
        const char* name;
        std::size_t partial;
        bool ignoreRange;
        const char* range;
    } cases[] = {
        {"short.apk", 5000, false, "bytes=0-199999"},
        {"norange.apk", 100000, true, "bytes=89760-199999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_Completed.clear();
        const std::string bytes = RandomBytes(200000, 4);
        auto file = Serve(c.name, bytes);
        // Plants a partial file as an earlier load would have left it. Its bytes are all 'x', so
        // leftovers would show up in the comparison with the random content.
        m_Target.Write(fs::relative(file->GetTmpPath(0), m_Target.path()).string(), std::string(c.partial, 'x'));
        m_Cloud->SetFaults({.ignoreRange = c.ignoreRange});
        // The server's request list grows across both cases, so only the difference is checked.
        const std::size_t before = m_Cloud->Requests().size();
        file->AsyncLoad();
        ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); }));
        EXPECT_EQ(ReadDownloaded(file->localPath), bytes) << "stale bytes never survive";
        EXPECT_EQ(m_Cloud->Requests().back().range, c.range);
        EXPECT_EQ(m_Cloud->Requests().size(), before + 2) << "a probe and one transfer";
    }
}

TEST_F(HttpDownloadTest, WithoutALengthTheFileLoadsWholeAndTakesTheSizeItGot) {
    const std::string bytes = RandomBytes(150000, 5);
    auto file = Serve("chunked.apk", bytes);
    // The probe then learns no size, so no range can be formed, and the size is known only when
    // the transfer has ended.
    m_Cloud->SetFaults({.noLength = true});
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); }));
    EXPECT_TRUE(Ranges().empty()) << "no range without a size";
    EXPECT_EQ(file->size, 150000);
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
}

TEST_F(HttpDownloadTest, FailedTransfersMergeNothingAndALaterResumeCompletes) {
    const std::string bytes = RandomBytes(400000, 6);
    auto file = Serve("drop.apk", bytes);
    m_Cloud->SetFaults({.dropAfter = 100000});
    file->AsyncLoad();
    // A failure has no state of its own: it ends in Pause, and the file can be queued again.
    ASSERT_TRUE(RunUntil([&] { return file->state == DownloadFile::StateType::Pause; }));
    EXPECT_TRUE(m_Completed.empty());
    EXPECT_FALSE(fs::exists(file->localPath)) << "nothing merged after an error";
    EXPECT_TRUE(m_Log.Contains("HttpDownload: " + file->url + " into " + file->GetTmpPath(0) + " failed:"));
    EXPECT_LE(file->progress(), 1.0f);

    m_Cloud->SetFaults({.errorStatus = 503});
    // Sets the state to Wait at once, so the Pause awaited next belongs to this attempt and not to
    // the dropped one.
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return file->state == DownloadFile::StateType::Pause; }));
    EXPECT_TRUE(m_Log.Contains("failed: HTTP status 503"));
    EXPECT_FALSE(fs::exists(file->localPath)) << "an error reply is never written as the file";

    m_Cloud->SetFaults({});
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); })) << "no thread was left marked as running";
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
}

TEST_F(HttpDownloadTest, RemoveReturnsWhileTheTransferIsHeldAndTheRemovedLoadWritesNothingMore) {
    const std::string bytes = RandomBytes(500000, 7);
    auto file = Serve("remove.apk", bytes);
    auto next = Serve("next.apk", RandomBytes(50000, 12));  // below the hold
    m_Cloud->SetFaults({.holdAfter = 200000});
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return file->loadedSize >= 200000; }));
    next->AsyncLoad();
    // The second call meets a load that has already been taken off the queue. Both must return
    // although the reply is held, and the later one decides the state, which is why Pause is
    // expected at the end.
    for (auto removal : {&DownloadFile::AsyncRemove, &DownloadFile::AsyncPause}) {
        ((*file).*removal)();  // the server still holds the reply
        EXPECT_EQ(file->state, removal == &DownloadFile::AsyncRemove ? DownloadFile::StateType::None
                                                                     : DownloadFile::StateType::Pause);
    }
    ASSERT_TRUE(RunUntil([&] { return m_Completed.size() == 1; })) << "the queue goes on beside the held reply";
    EXPECT_EQ(m_Completed[0], next);

    m_Cloud->SetFaults({});
    // Has to come before Exit(), which waits for the very load whose reply the server is holding.
    m_Cloud->Release();
    HttpDownload::Exit();  // waits for the removed load to end
    RunFrames(5);
    EXPECT_EQ(m_Completed.size(), 1u);
    EXPECT_EQ(file->state, DownloadFile::StateType::Pause);
    EXPECT_FALSE(fs::exists(file->localPath));
    // These are the 200000 bytes sent before the hold; the rest, let go by Release(), must not
    // reach the file.
    EXPECT_EQ(fs::file_size(file->GetTmpPath(0)), 200000u) << "nothing written after the removal";
    // The partial file outlives removal and pause, so that a later load can resume from it.
    // Deleting it is a separate step.
    file->ClearTmp();
    EXPECT_FALSE(fs::exists(file->GetTmpPath(0)));
}

TEST_F(HttpDownloadTest, AFileQueuedAgainWhileItsRemovedLoadIsHeldCompletesWhole) {
    const std::string bytes = RandomBytes(500000, 13);
    auto file = Serve("again.apk", bytes);
    m_Cloud->SetFaults({.holdAfter = 200000});
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return file->loadedSize >= 200000; }));
    file->AsyncPause();
    m_Cloud->SetFaults({});  // the held reply stays held; new replies are whole
    // The old load still waits for its reply while the same file is queued again. Whatever the old
    // one receives after the release must not mix with what the new one writes.
    file->AsyncLoad();
    RunFrames(3);
    m_Cloud->Release();
    ASSERT_TRUE(RunUntil([&] { return !m_Completed.empty(); }));
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
    EXPECT_EQ(file->loadedSize, 500000);
    EXPECT_EQ(Ranges().front(), "bytes=0-499999");
    // The old load left 200000 bytes, and going back 10240 gives 189760.
    EXPECT_EQ(Ranges().back(), "bytes=189760-499999") << "resumed from the partial file the old load left";
}

TEST_F(HttpDownloadTest, AsyncLoadWhileWaitingOrLoadingFetchesNothingAgain) {
    const std::string bytes = RandomBytes(300000, 11);
    auto file = Serve("twice.apk", bytes);
    // Keeps the transfer open after 100000 bytes, so that the third AsyncLoad() surely meets a
    // file that is loading.
    m_Cloud->SetFaults({.holdAfter = 100000});
    file->AsyncLoad();
    file->AsyncLoad();  // still waiting
    ASSERT_TRUE(RunUntil([&] { return file->loadedSize >= 100000; }));
    file->AsyncLoad();  // loading
    m_Cloud->Release();
    ASSERT_TRUE(RunUntil([&] { return m_Completed.size() == 1; }));
    // Leaves time for a second completion, which the size check below would catch.
    RunFrames(5);
    EXPECT_EQ(m_Completed.size(), 1u);
    EXPECT_EQ(ReadDownloaded(file->localPath), bytes);
    std::size_t fileRequests = 0;
    for (const auto& request : m_Cloud->Requests()) fileRequests += request.path == "/files/twice.apk";
    EXPECT_EQ(fileRequests, 2u) << "one size probe and one transfer";
    EXPECT_FLOAT_EQ(file->progress(), 1.0f);
}

TEST_F(HttpDownloadTest, AFailedPlainLoadLeavesTheTargetAsItWas) {
    auto good = Serve("kept.apk", "the good file");
    ASSERT_TRUE(good->Load());
    m_Cloud->SetFaults({.errorStatus = 404});
    EXPECT_FALSE(good->Load());
    EXPECT_EQ(ReadDownloaded(good->localPath), "the good file") << "a 404 over a good file";
    // Only 4 of the 13 bytes arrive. A load that wrote straight into the target would leave it
    // with "the ".
    m_Cloud->SetFaults({.dropAfter = 4});
    EXPECT_FALSE(good->Load());
    EXPECT_EQ(ReadDownloaded(good->localPath), "the good file") << "a cut transfer";
    // The count of 1 is the target itself, after one success and two failures.
    EXPECT_EQ(std::distance(fs::directory_iterator(fs::path(good->localPath).parent_path()), {}), 1)
        << "no temporary file is left";
    m_Cloud->SetFaults({});
    // An existing target must not block a load that succeeds: it is replaced.
    m_Served.Write("files/kept.apk", "the new file");
    EXPECT_TRUE(good->Load());
    EXPECT_EQ(ReadDownloaded(good->localPath), "the new file");
}

TEST_F(HttpDownloadTest, AReplyCompressedWithoutBeingAskedIsRefused) {
    NimboTest::LocalHttpServer server;
    server.server().Get("/packed.apk", [](const httplib::Request&, httplib::Response& response) {
        response.set_header("Content-Encoding", "gzip");
        // The length is given because the text contains a zero byte, at which a string made from
        // the bare literal would end.
        response.set_content(std::string("\x1f\x8b\x08\x00packed", 10), "application/octet-stream");
    });
    server.Start();
    DownloadFile plain(server.Url("/packed.apk"), (m_Target.path() / "plain.apk").string());
    EXPECT_FALSE(plain.Load());
    EXPECT_TRUE(m_Log.Contains("the reply is compressed (gzip) without being asked"));
    EXPECT_FALSE(fs::exists(plain.localPath));

    // The same reply through the queue, where the refusal shows as Pause instead of a false
    // result.
    auto queued = std::make_shared<DownloadFile>(server.Url("/packed.apk"), (m_Target.path() / "queued.apk").string());
    queued->completeCallback = [this](std::shared_ptr<DownloadFile> done) { m_Completed.push_back(done); };
    queued->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return queued->state == DownloadFile::StateType::Pause; }));
    RunFrames(3);
    EXPECT_TRUE(m_Completed.empty()) << "not reported finished";
    EXPECT_FALSE(fs::exists(queued->localPath));
}

TEST_F(HttpDownloadTest, AFileWithoutACallbackStillEnds) {
    auto file = Serve("quiet.apk", RandomBytes(20000, 8));
    // The end of a load must not depend on a callback: a null one is skipped and the state still
    // reaches End.
    file->completeCallback = nullptr;
    file->AsyncLoad();
    ASSERT_TRUE(RunUntil([&] { return file->state == DownloadFile::StateType::End; }));
    EXPECT_TRUE(fs::exists(file->localPath));
}

TEST_F(HttpDownloadTest, PlainLoadReadsWebAddressesAndFileAddressesOnlyWhenAllowed) {
    const std::string bytes = RandomBytes(30000, 9);
    auto web = Serve("plain.apk", bytes);
    EXPECT_TRUE(web->Load());
    EXPECT_EQ(ReadDownloaded(web->localPath), bytes);

    m_Served.Write("local.bin", "local bytes");
    // A file address is read only when the caller passes true to Load(). The first call must
    // refuse it before anything is written; the second copies the file.
    DownloadFile local("file:///" + (m_Served.path() / "local.bin").string(), (m_Target.path() / "copy.bin").string());
    EXPECT_FALSE(local.Load());
    EXPECT_TRUE(m_Log.Contains("DownloadFile.Load: not an http(s) address"));
    EXPECT_FALSE(fs::exists(local.localPath));
    EXPECT_TRUE(local.Load(true));
    EXPECT_EQ(ReadDownloaded(local.localPath), "local bytes");

    DownloadFile missing(m_Cloud->BaseUrl() + "/files/none.apk", (m_Target.path() / "none.apk").string());
    EXPECT_FALSE(missing.Load()) << "an error status is no success";
}

}  // namespace
}  // namespace Nimbo
