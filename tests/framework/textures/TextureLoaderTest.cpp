/*
 * Checks the whole path of a texture request: memory pool, then disk cache, then a local file,
 * then the given or HTTP source, with the result stored in both caches on the way back. A fake
 * source records which keys reach it, so a test can tell a cache hit from a real load. Other tests
 * cover the ways to spread loads over frames, where the test itself runs the frames. TextureLoader
 * keeps its caches, queues and tasks in static state, so each test ends with Shutdown.
 */
#include "framework/textures/TextureLoader.h"

#include <gtest/gtest.h>

#include <regex>

#include "engine/core/Application.h"
#include "framework/util/MD5.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/PictureServer.h"
#include "support/TestImages.h"
#include "support/TextureAnswer.h"

namespace VadevFramework {
namespace {

namespace fs = std::filesystem;
using Engine::Texture2D;

// A texture source that records what it is asked for and answers with its
// texture (nothing when it has none), at once or when the test says so.
class FakeSource : public ICustomTextureLoader {
public:
    // The default texture makes a source that succeeds; passing nullptr makes one that answers
    // each request with a failure.
    explicit FakeSource(bool answerAtOnce, std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(4, 4))
        : m_AnswerAtOnce(answerAtOnce), m_Texture(std::move(texture)) {}

    void Load(const std::string& key, TextureCallback callback) override {
        // The key is recorded before any answer, so a source that never answers still shows that
        // it was asked.
        keys.push_back(key);
        if (m_AnswerAtOnce) {
            callback(m_Texture);
        } else {
            m_Pending.push_back(std::move(callback));
        }
    }
    // Stopping answers the waiting callbacks with nothing instead of discarding them. A loader
    // that failed to cut off its own callbacks would therefore be noticed as an extra call.
    void StopLoad() override { Answer(nullptr); }
    void AnswerAll() { Answer(m_Texture); }

    std::vector<std::string> keys;

private:
    void Answer(const std::shared_ptr<Texture2D>& texture) {
        // The list is moved out first, so a callback that starts another load on this source adds
        // to m_Pending and not to the list being walked.
        auto pending = std::move(m_Pending);
        for (auto& callback : pending) callback(texture);
    }

    bool m_AnswerAtOnce;
    std::shared_ptr<Texture2D> m_Texture;
    std::vector<TextureCallback> m_Pending;
};

using Answer = NimboTest::TextureAnswer;

class TextureLoaderTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        m_SavedDataPath = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(Data().string());
    }
    void TearDown() override {
        // Shutdown writes out what is still queued for the disk, so it must run while the data
        // path points at the temporary folder. It also empties the memory cache for the next test.
        TextureLoader::Shutdown();
        Engine::Application::SetPersistentDataPath(m_SavedDataPath);
        NimboTest::EngineTest::TearDown();
    }

    fs::path Data() const { return m_Folder.path() / "data"; }
    // The file name is the converted key and the folder is fixed, so this finds only textures that
    // were loaded with Cache_0.
    fs::path CacheFile(const std::string& key) const {
        return Data() / "TextureCache" / "Cache_0" / TextureLoader::ConvertKey(key);
    }
    fs::path WritePicture(const char* name) {
        const fs::path path = Data() / "pictures" / name;
        NimboTest::WriteFile(path, NimboTest::EncodePng(5, 3, 3));
        return path;
    }
    // A load that answers before returning, as every hit does.
    std::shared_ptr<Texture2D> LoadNow(const std::string& key, const std::shared_ptr<ICustomTextureLoader>& source) {
        // Pass m_Untouched as the source to prove a hit: the answer must then come from a cache or
        // a file, and its key list stays empty.
        Answer answer;
        TextureLoader::Load(key, source, answer.Callback(), CacheLevel::Cache_0);
        EXPECT_EQ(answer.calls, 1) << key;
        return answer.texture;
    }
    std::shared_ptr<Texture2D> Download(const std::string& url) {
        Answer answer;
        TextureLoader::Load(url, answer.Callback(), CacheLevel::Cache_0);
        // The check before any frame has run separates a real download from a cache hit, which
        // would have answered already.
        EXPECT_EQ(answer.calls, 0) << "a download answers in a later frame";
        EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return answer.calls > 0; }));
        return answer.texture;
    }

    NimboTest::TempFolder m_Folder;
    std::string m_SavedDataPath;
    NimboTest::PictureServer m_Server;
    NimboTest::LogCapture m_Log;
    // It answers at once with a valid texture, so a load that wrongly reaches it still looks
    // successful. Only its key list gives the mistake away, which is why tests check that it is
    // empty.
    std::shared_ptr<FakeSource> m_Untouched = std::make_shared<FakeSource>(true);
};

TEST_F(TextureLoaderTest, CacheKeyIsTheDigestOfTheKeyAndTheAppVersion) {
    const std::string key = TextureLoader::ConvertKey("http://host/a.png");
    // The version is part of the digest, so a new app version does not find textures cached under
    // an older one.
    EXPECT_EQ(key, MD5::Get("http://host/a.png_" + Engine::Application::version()));
    EXPECT_TRUE(std::regex_match(key, std::regex("[0-9a-f]{32}")));
}

TEST_F(TextureLoaderTest, DownloadIsAnsweredFromMemoryThenFromDiskAfterARestart) {
    const std::string url = m_Server.Url("/icon.png");
    auto downloaded = Download(url);
    ASSERT_TRUE(downloaded);
    EXPECT_EQ(LoadNow(url, m_Untouched), downloaded) << "memory hit";

    TextureLoader::Shutdown();  // as at quit: queued writes reach the disk
    const auto file = NimboTest::ReadFile(CacheFile(url));
    // Nine bytes of head and 16 x 8 RGBA pixels: 9 + 512 = 521 bytes.
    ASSERT_EQ(file.size(), 9u + 16u * 8u * 4u);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 9),
              (std::vector<std::uint8_t>{0, 0, 1, 6, 0, 0, 0, 8, 4}));

    // Shutdown emptied the memory cache, so this answer is built from the file: a new object with
    // equal pixels.
    auto fromDisk = LoadNow(url, m_Untouched);
    ASSERT_TRUE(fromDisk);
    EXPECT_NE(fromDisk, downloaded);
    EXPECT_TRUE(std::equal(fromDisk->GetRawTextureData().begin(), fromDisk->GetRawTextureData().end(),
                           downloaded->GetRawTextureData().begin()));
    EXPECT_EQ(LoadNow(url, m_Untouched), fromDisk) << "the disk hit went back into memory";
    // Four loads of the same address cost one request to the server.
    EXPECT_EQ(m_Server.hits(), 1);
    EXPECT_TRUE(m_Untouched->keys.empty());
}

TEST_F(TextureLoaderTest, ExistingLocalFileIsReadInsteadOfAskingTheSourceAndIsCached) {
    const std::string path = WritePicture("photo.png").string();
    auto read = LoadNow(path, m_Untouched);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->width(), 5);
    // The same pointer means the second load came from memory; reading the file again would give a
    // new texture.
    EXPECT_EQ(LoadNow(path, m_Untouched), read);
    EXPECT_TRUE(m_Untouched->keys.empty());
    // The disk write is queued, so the cache file can be relied on only after Shutdown.
    TextureLoader::Shutdown();
    EXPECT_TRUE(fs::exists(CacheFile(path)));
}

TEST_F(TextureLoaderTest, DevicePathsThatAreNotReadableFilesAreAnsweredWithNothingAtOnce) {
    const fs::path outside = m_Folder.path() / "outside" / "secret.png";
    NimboTest::WriteFile(outside, NimboTest::EncodePng(5, 3, 3));
    // A directory with an image name exists at its path, so testing for mere existence would not
    // be enough to reject it.
    fs::create_directories(Data() / "pictures" / "album.png");
    const struct {
        fs::path path;
        const char* line;
    } cases[] = {
        {outside, "## Uni Error ## Cls:LocalDiskTextureLoader Func:Get Info:Not in a readable folder:"},
        {Data() / "pictures" / "album.png",
         "## Uni Error ## Cls:LocalDiskTextureLoader Func:Get Info:Not a regular file:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        m_Log.Clear();
        EXPECT_FALSE(LoadNow(c.path.string(), m_Untouched));
        Answer byUrl;
        // The overload without a source would normally download and answer in a later frame. An
        // answer before it returns shows that the path was recognised as a local one.
        TextureLoader::Load(c.path.string(), byUrl.Callback(), CacheLevel::Cache_0);
        EXPECT_EQ(byUrl.calls, 1) << "not handed to the HTTP source";
        EXPECT_FALSE(byUrl.texture);
        EXPECT_EQ(m_Log.Count(c.line), 2u);
        // Two loads give two error lines in total, so neither load adds a second complaint from a
        // later stage.
        EXPECT_EQ(m_Log.Texts(Engine::LogType::Error).size(), 2u) << "one line per load";
    }
    EXPECT_TRUE(m_Untouched->keys.empty());
}

TEST_F(TextureLoaderTest, FailuresAreCachedNowhere) {
    auto failing = std::make_shared<FakeSource>(true, nullptr);
    EXPECT_FALSE(LoadNow("pic", failing));
    EXPECT_FALSE(LoadNow("pic", failing));
    // The second request reaches the source again, so a failure is not remembered as a result.
    EXPECT_EQ(failing->keys.size(), 2u);

    const std::string url = m_Server.Url("/garbage.png");
    EXPECT_FALSE(Download(url));
    EXPECT_FALSE(Download(url));
    EXPECT_EQ(m_Server.hits(), 2);
    // Flushing first matters here too: a file still waiting to be written would otherwise pass as
    // absent.
    TextureLoader::Shutdown();
    EXPECT_FALSE(fs::exists(CacheFile(url)));
    EXPECT_FALSE(fs::exists(CacheFile("pic")));
}

TEST_F(TextureLoaderTest, EmptyKeyOrMissingSourceIsAnsweredWithNothing) {
    Answer load, noSource, async, callbackAsync, byTask;
    TextureLoader::Load("", load.Callback(), CacheLevel::Cache_0);
    TextureLoader::Load("pic", nullptr, noSource.Callback(), CacheLevel::Cache_0);
    TextureLoader::LoadAsync("", async.Callback());
    TextureLoader::LoadCallbackAsync("", m_Untouched, callbackAsync.Callback(), CacheLevel::Cache_0);
    TextureLoader::LoadByTask("", m_Untouched, byTask.Callback(), CacheLevel::Cache_0);
    // byTask is left out because its load has not begun yet; even an empty key waits for its turn
    // in the task queue.
    for (const Answer* answer : {&load, &noSource, &async, &callbackAsync}) {
        EXPECT_EQ(answer->calls, 1);
        EXPECT_FALSE(answer->texture);
    }
    EXPECT_EQ(byTask.calls, 0) << "its turn comes on the next frame";
    RunFrames(1);
    EXPECT_EQ(byTask.calls, 1);
    EXPECT_FALSE(byTask.texture);
    EXPECT_TRUE(m_Untouched->keys.empty());
}

TEST_F(TextureLoaderTest, LoadByTaskStartsOneLoadOnEachFollowingFrame) {
    auto source = std::make_shared<FakeSource>(true);
    Answer answers[3];
    for (int i = 0; i < 3; ++i)
        TextureLoader::LoadByTask("pic" + std::to_string(i), source, answers[i].Callback(), CacheLevel::Cache_0);
    // Nothing starts within the call itself; the first load runs on the next frame.
    EXPECT_TRUE(source->keys.empty());
    for (size_t frame = 1; frame <= 3; ++frame) {
        RunFrames(1);
        // One more key per frame, in the order queued: after frame 2 the source has seen pic0 and
        // pic1.
        EXPECT_EQ(source->keys.size(), frame);
    }
    EXPECT_EQ(source->keys, (std::vector<std::string>{"pic0", "pic1", "pic2"}));
    for (const Answer& answer : answers) EXPECT_TRUE(answer.texture);
}

// The queue's task starts with the first item and takes it in its first step;
// items queued while it runs wait for the next frame.
TEST_F(TextureLoaderTest, LoadCallbackAsyncDeliversThroughTheCallbackQueue) {
    auto source = std::make_shared<FakeSource>(true);
    Answer first, second;
    TextureLoader::LoadCallbackAsync("a", source, first.Callback(), CacheLevel::Cache_0);
    EXPECT_EQ(first.calls, 1);
    // The task started by "a" is still alive, so this item only joins the queue and is taken one
    // frame later.
    TextureLoader::LoadCallbackAsync("b", source, second.Callback(), CacheLevel::Cache_0);
    EXPECT_EQ(second.calls, 0);
    RunFrames(1);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(second.texture);
}

TEST_F(TextureLoaderTest, LoadByQueueForgetsSourcesAndTasksThatHaveFinished) {
    Answer atOnce, later;
    TextureLoader::LoadByQueue("a", std::make_shared<FakeSource>(true), atOnce.Callback(), CacheLevel::Cache_0);
    EXPECT_EQ(atOnce.calls, 1);
    // A source that answers within the call is already forgotten when the call returns.
    EXPECT_EQ(TextureLoader::LoaderCount(), 0u);
    auto held = std::make_shared<FakeSource>(false);
    TextureLoader::LoadByQueue("b", held, later.Callback(), CacheLevel::Cache_0);
    EXPECT_EQ(TextureLoader::LoaderCount(), 1u);
    // Tasks and sources are counted apart: the first load has its answer, yet its task lives on
    // until a later frame.
    EXPECT_EQ(TextureLoader::TaskCount(), 2u);
    RunFrames(2);
    EXPECT_EQ(TextureLoader::TaskCount(), 0u) << "each task ends on the frame after its start";
    // The load's task is long gone, but the remembered source can still deliver; its answer is
    // what removes it from the count.
    held->AnswerAll();
    EXPECT_EQ(later.calls, 1);
    EXPECT_EQ(TextureLoader::LoaderCount(), 0u);
}

TEST_F(TextureLoaderTest, StopAllTaskStopsTheRememberedDownloadsAndDropsTheirCallbacks) {
    Answer first, second, held, afterStop;
    const std::string url = m_Server.Url("/slow.png");
    TextureLoader::LoadByQueue(url, std::make_shared<HttpTextureLoader>(), first.Callback(), CacheLevel::Cache_0);
    TextureLoader::LoadByQueue(url, std::make_shared<HttpTextureLoader>(), second.Callback(), CacheLevel::Cache_0);
    auto slowSource = std::make_shared<FakeSource>(false);
    TextureLoader::LoadByQueue("pic", slowSource, held.Callback(), CacheLevel::Cache_0);
    // Both requests must have reached the server, so that the stop interrupts running downloads
    // and not ones that have yet to begin. The server's gate holds their replies back.
    ASSERT_TRUE(m_Server.gate().WaitForArrivals(2));
    TextureLoader::StopAllTask();
    EXPECT_EQ(TextureLoader::TaskCount(), 0u);
    EXPECT_EQ(TextureLoader::LoaderCount(), 0u);
    slowSource->AnswerAll();
    // The extra frames give a late delivery the chance to appear before the calls are counted.
    RunFrames(3);
    for (const Answer* answer : {&first, &second, &held}) EXPECT_EQ(answer->calls, 0);

    // Reusing the stopped source shows that the stop cuts off the old callbacks only and not the
    // source itself.
    TextureLoader::LoadByQueue("pic2", slowSource, afterStop.Callback(), CacheLevel::Cache_0);
    slowSource->AnswerAll();
    EXPECT_EQ(afterStop.calls, 1) << "a load queued after the stop is answered";
    // The gate has to open before the next download, which would otherwise wait behind it too.
    m_Server.gate().Open();
    EXPECT_TRUE(Download(url)) << "nothing was cached: the next load downloads";
    // Two stopped requests and one completed one; a cached result would have left the count at
    // two.
    EXPECT_EQ(m_Server.hits(), 3);
}

TEST_F(TextureLoaderTest, PreloadLoadsOnePathPerFrameIntoTheCaches) {
    struct Item {
        fs::path picture;
    };
    const std::vector<Item> items{{WritePicture("a.png")}, {WritePicture("b.png")}, {WritePicture("c.png")}};
    TextureLoader::Preload<Item>(
        items, [](const Item& item) { return item.picture.string(); }, CacheLevel::Cache_0);
    fs::remove(items[2].picture);  // c's turn comes two frames later; by then it is gone
    RunFrames(3);
    // With all pictures gone, only the caches can still supply a and b. Removing c a second time
    // is harmless, as fs::remove just returns false for a missing file.
    for (const Item& item : items) fs::remove(item.picture);
    EXPECT_TRUE(LoadNow(items[0].picture.string(), m_Untouched));
    EXPECT_TRUE(LoadNow(items[1].picture.string(), m_Untouched));
    EXPECT_TRUE(m_Untouched->keys.empty()) << "a and b came from the cache";
    // The path no longer names a file, so the request goes on to the source. The null callback is
    // accepted; only the source's key list matters here.
    TextureLoader::Load(items[2].picture.string(), m_Untouched, nullptr, CacheLevel::Cache_0);
    EXPECT_EQ(m_Untouched->keys.size(), 1u) << "c was never cached";
}

}  // namespace
}  // namespace VadevFramework
