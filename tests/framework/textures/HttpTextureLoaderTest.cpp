/*
 * Loads pictures from a PictureServer through HttpTextureLoader and checks the callbacks' calls
 * and the server's hits. A download is answered during a later frame, so the tests run frames
 * until the answer has come; an empty URL and StopLoad are answered inside the call itself. A
 * failure is reported by a callback without a texture, so a waiting caller gets its answer either
 * way.
 */
#include "framework/textures/HttpTextureLoader.h"

#include <gtest/gtest.h>

#include "platform/threading/MainThreadDispatcher.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/PictureServer.h"
#include "support/TextureAnswer.h"

namespace VadevFramework {
namespace {

using Engine::Texture2D;

using Answer = NimboTest::TextureAnswer;

class HttpTextureLoaderTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        NimboTest::EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
    }

    // Members are destroyed in reverse order, so the loader goes first, while the log and the
    // server still exist.
    NimboTest::PictureServer m_Server;
    NimboTest::LogCapture m_Log;
    HttpTextureLoader m_Loader;
};

TEST_F(HttpTextureLoaderTest, RequestsForOneUrlShareOneDownloadAndAreAnsweredInOrder) {
    std::vector<int> order;
    std::shared_ptr<Texture2D> first, second;
    m_Loader.Load(m_Server.Url("/icon.png"), [&](std::shared_ptr<Texture2D> t) {
        order.push_back(1);
        first = t;
    });
    m_Loader.Load(m_Server.Url("/icon.png"), [&](std::shared_ptr<Texture2D> t) {
        order.push_back(2);
        second = t;
    });
    EXPECT_TRUE(order.empty()) << "a download answers in a later frame";
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->width(), 16);
    EXPECT_EQ(first->height(), 8);
    // The second request came before any frame ran and joined the first download, which is why
    // both callers hold the same texture object.
    EXPECT_EQ(m_Server.hits(), 1);
}

TEST_F(HttpTextureLoaderTest, FailedDownloadsAreLoggedAndAnsweredWithNothing) {
    Answer answers[3];
    const char* paths[] = {"/missing.png", "/garbage.png", "/truncated.png"};
    for (int i = 0; i < 3; ++i) m_Loader.Load(m_Server.Url(paths[i]), answers[i].Callback());
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return answers[0].calls && answers[1].calls && answers[2].calls; }));
    for (const Answer& answer : answers) {
        EXPECT_EQ(answer.calls, 1);
        EXPECT_FALSE(answer.texture);
    }
    EXPECT_EQ(m_Log.Count("## Uni Error ## Cls:HttpTextureLoader Func:LoadImage Info:"), 3u);
    EXPECT_TRUE(m_Log.Contains("## Uni Error ## Cls:HttpTextureLoader Func:LoadImage Info:HTTP status 404"));

    Answer empty;
    m_Loader.Load("", empty.Callback());
    EXPECT_EQ(empty.calls, 1);
    EXPECT_FALSE(empty.texture);
}

TEST_F(HttpTextureLoaderTest, StopLoadAnswersEveryWaitingCallerAndTheUrlCanLoadAgain) {
    Answer a, b, later;
    m_Loader.Load(m_Server.Url("/slow.png"), a.Callback());
    m_Loader.Load(m_Server.Url("/slow.png"), b.Callback());
    // Waits until the request has reached the server, so that StopLoad meets a download under way
    // rather than one not yet begun.
    ASSERT_TRUE(m_Server.gate().WaitForArrivals(1));
    m_Loader.StopLoad();
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
    EXPECT_FALSE(a.texture);
    EXPECT_FALSE(b.texture);

    // Opened only after the stop, so the held-back first request can go on; the counts of a and b
    // at the end show that its answer reaches neither.
    m_Server.gate().Open();
    m_Loader.Load(m_Server.Url("/slow.png"), later.Callback());
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return later.calls > 0; }));
    EXPECT_TRUE(later.texture);
    EXPECT_EQ(m_Server.hits(), 2) << "a new download, not the stopped one";
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 1);
}

TEST_F(HttpTextureLoaderTest, DownloadGoesOnWhenItsSourceIsDestroyed) {
    Answer answer;
    auto loader = std::make_unique<HttpTextureLoader>();
    loader->Load(m_Server.Url("/icon.png"), answer.Callback());
    // No frame has run since Load, so the answer is still due when the loader goes and has to come
    // without it.
    loader.reset();
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return answer.calls > 0; }));
    EXPECT_TRUE(answer.texture);
}

}  // namespace
}  // namespace VadevFramework
