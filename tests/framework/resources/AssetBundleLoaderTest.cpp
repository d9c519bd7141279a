/*
 * Exercises a loader that keeps one task per bundle, found by file name alone, and answers
 * synchronous and asynchronous requests from it. The bundles are real files in a temporary folder.
 * A request for an open bundle is answered within the call, while a load in progress moves on only
 * when the test runs frames. Besides the answers, the tests read the engine's own list of open
 * bundles, which shows a file opened twice or left open.
 */
#include "framework/resources/AssetBundleLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Material.h"
#include "engine/assets/Prefab.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace VadevFramework {
namespace {

using Engine::AssetBundle;
using NimboTest::JsonAsset;
using BundlePtr = std::shared_ptr<AssetBundle>;

class AssetBundleLoaderTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_Card = m_Folder.File("a/cards.assetbundle");
        // Both files have the same name and so the same key; the shader of Glow, A or B, tells
        // which one was opened.
        NimboTest::WriteBundle(m_Card, {JsonAsset("Glow", "Material", {{"shader", "A"}}),
                                        JsonAsset("Card", "Prefab", nlohmann::json::object())});
        NimboTest::WriteBundle(m_Folder.File("b/cards.assetbundle"),
                               {JsonAsset("Glow", "Material", {{"shader", "B"}})});
    }

    void TearDown() override {
        // The read budget is engine-wide and one test changes it. Restoring it here also covers a
        // test that stops early at a failed ASSERT.
        AssetBundle::SetAsyncReadBytesPerFrame(m_ReadBytes);
        EngineTest::TearDown();
    }

    // Asks the engine and not the loader, so a second copy of a file counts even if the loader has
    // lost sight of it.
    static size_t OpenCopies(const std::string& name) {
        auto loaded = AssetBundle::GetAllLoadedAssetBundles();
        return std::count_if(loaded.begin(), loaded.end(), [&](const BundlePtr& b) { return b->name() == name; });
    }

    NimboTest::TempFolder m_Folder;
    std::string m_Card;
    AssetBundleLoader m_Loader;
    // Read as the fixture is constructed, before a test can change the value.
    std::size_t m_ReadBytes = AssetBundle::AsyncReadBytesPerFrame();
};

TEST_F(AssetBundleLoaderTest, TheKeyIsTheFileName) {
    EXPECT_EQ(AssetBundleLoader::GetAbKey("/pkg/AssetBundle/view.assetbundle"), "view.assetbundle");
    EXPECT_EQ(AssetBundleLoader::GetAbKey("view.assetbundle"), "view.assetbundle");
    // Nothing follows the last slash, so the key is empty. Requests with an empty key are answered
    // with nothing.
    EXPECT_EQ(AssetBundleLoader::GetAbKey("AssetBundle/"), "");
    EXPECT_EQ(AssetBundleLoader::GetAbKey(""), "");
}

TEST_F(AssetBundleLoaderTest, AnOpenBundleIsSharedAndCalledBackAtOnce) {
    BundlePtr bundle = m_Loader.LoadAssetBundle(m_Card);
    ASSERT_TRUE(bundle);
    BundlePtr answered;
    std::vector<float> progress;
    // The bundle is already open, so both callbacks run inside this call and no frame is needed.
    m_Loader.LoadAssetBundleAsync(
        m_Card, [&](const BundlePtr& b) { answered = b; }, [&](float p) { progress.push_back(p); });
    EXPECT_EQ(answered, bundle);
    EXPECT_EQ(progress, std::vector<float>{1}) << "reported before the callback returns";
    EXPECT_EQ(m_Loader.LoadAssetBundle(m_Card), bundle);
    EXPECT_EQ(OpenCopies("cards.assetbundle"), 1u);
}

TEST_F(AssetBundleLoaderTest, SameFileNameInAnotherFolderGetsTheFirstPathsBundleWithAnError) {
    NimboTest::LogCapture log;
    BundlePtr first = m_Loader.LoadAssetBundle(m_Card);
    EXPECT_EQ(m_Loader.LoadAssetBundle(m_Card), first);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty()) << "the same path again is no conflict";
    const std::string other = m_Folder.File("b/cards.assetbundle");
    // The key is the file name, so this path finds the task of the first one and gets its bundle;
    // the path checked below is still the one in folder a.
    BundlePtr second = m_Loader.LoadAssetBundle(other);
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->path(), m_Card);
    // The whole list is compared, so a second error would fail the test too.
    EXPECT_EQ(log.Texts(Engine::LogType::Error),
              std::vector<std::string>{"## Uni Error ## Cls:AssetBundleLoader Func:GetTask Info:" + other +
                                       " has the key of " + m_Card + ", whose bundle is used"});
}

TEST_F(AssetBundleLoaderTest, ConcurrentAsynchronousRequestsShareOneLoad) {
    std::vector<std::string> answers;
    std::vector<float> first, second;
    m_Loader.LoadAssetBundleAsync(
        m_Card, [&](const BundlePtr& b) { answers.push_back(b ? "first" : "none"); },
        [&](float p) { first.push_back(p); });
    // Finds the task already loading and only adds its callback to it.
    m_Loader.LoadAssetBundleAsync(
        m_Card, [&](const BundlePtr& b) { answers.push_back(b ? "second" : "none"); },
        [&](float p) { second.push_back(p); });
    EXPECT_TRUE(answers.empty());
    RunFrames(3);
    // Answered in the order of the requests.
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(first, std::vector<float>{1});
    // Progress goes to the request that started the load; one that joins later gets the answer
    // alone.
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(OpenCopies("cards.assetbundle"), 1u);
}

TEST_F(AssetBundleLoaderTest, ASynchronousRequestDuringAnAsynchronousLoadIsAnsweredOnArrival) {
    // Both callbacks are empty functions, so the load must not call them blindly.
    m_Loader.LoadAssetBundleAsync(m_Card, {}, {});
    // A synchronous request neither waits for the running load nor opens the file a second time:
    // it gets null, and the caller has to ask again later.
    EXPECT_FALSE(m_Loader.LoadAssetBundle(m_Card));
    EXPECT_FALSE(m_Loader.GetAsset<Engine::Material>(m_Card, "Glow"));
    RunFrames(3);
    BundlePtr open = m_Loader.LoadAssetBundle(m_Card);
    ASSERT_TRUE(open);
    EXPECT_EQ(OpenCopies("cards.assetbundle"), 1u);
}

TEST_F(AssetBundleLoaderTest, AssetsComeAsTheTypeAskedForOrNothing) {
    NimboTest::LogCapture log;
    auto glow = m_Loader.GetAsset<Engine::Material>(m_Card, "Glow");
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->shader(), "A");
    // The asset exists but has another type, which gives null just like an unknown name or a
    // missing file.
    EXPECT_FALSE(m_Loader.GetAsset<Engine::Prefab>(m_Card, "Glow"));
    EXPECT_FALSE(m_Loader.GetAsset<Engine::Material>(m_Card, "Nowhere"));
    EXPECT_FALSE(m_Loader.GetAsset<Engine::Material>(m_Folder.File("none.assetbundle"), "Glow"));
}

TEST_F(AssetBundleLoaderTest, AnAsynchronousAssetReportsTheBundleThenTheAsset) {
    NimboTest::WriteBundle(m_Folder.File("big.assetbundle"),
                           {JsonAsset("Glow", "Material", {{"shader", std::string(300, 'x')}})});
    // Half the file plus one byte per frame spreads the read over two frames. A file of 400 bytes
    // would be read as 201 and then 199, so a report comes before the bundle is complete.
    AssetBundle::SetAsyncReadBytesPerFrame(std::filesystem::file_size(m_Folder.File("big.assetbundle")) / 2 + 1);
    std::vector<float> progress;
    std::shared_ptr<Engine::Material> glow;
    std::shared_ptr<Engine::Prefab> wrongType;
    // Null is the expected answer, and wrongType is null from the start; only this flag tells an
    // answer from none.
    bool wrongTypeAnswered = false;
    m_Loader.GetAssetAsync<Engine::Material>(
        m_Folder.File("big.assetbundle"), "Glow", [&](std::shared_ptr<Engine::Material> m) { glow = std::move(m); },
        [&](float p) { progress.push_back(p); });
    // Joins the same bundle load and passes no progress callback.
    m_Loader.GetAssetAsync<Engine::Prefab>(m_Folder.File("big.assetbundle"), "Glow",
                                           [&](std::shared_ptr<Engine::Prefab> p) {
                                               wrongType = std::move(p);
                                               wrongTypeAnswered = true;
                                           });
    RunFrames(8);
    ASSERT_TRUE(glow);
    EXPECT_TRUE(wrongTypeAnswered);
    EXPECT_FALSE(wrongType);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_GT(progress[0], 0.0f);
    // The bundle fills the first half of the scale and the asset the second: a part-read bundle
    // lies below 0.5, the open bundle is 0.5 and the asset 1.
    EXPECT_LT(progress[0], 0.5f);
    EXPECT_EQ(progress[1], 0.5f);
    EXPECT_EQ(progress[2], 1.0f);
}

TEST_F(AssetBundleLoaderTest, UnloadingDropsTheTaskAndClosesTheBundle) {
    BundlePtr bundle = m_Loader.LoadAssetBundle(m_Card);
    // No task has this key, so the call changes nothing.
    m_Loader.Unload(m_Folder.File("never/loaded.assetbundle"), true);
    EXPECT_TRUE(bundle->isLoaded());
    m_Loader.Unload(m_Folder.File("b/cards.assetbundle"), false);  // same key
    // The test still holds the pointer, but the bundle behind it is closed: holding it does not
    // keep it loaded.
    EXPECT_FALSE(bundle->isLoaded());
    BundlePtr again = m_Loader.LoadAssetBundle(m_Card);
    ASSERT_TRUE(again);
    // The old object is still held, so its address cannot be reused and a different pointer proves
    // a new load.
    EXPECT_NE(again, bundle);
    m_Loader.UnloadAll(false);
    EXPECT_FALSE(again->isLoaded());
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

TEST_F(AssetBundleLoaderTest, ABundleUnloadedWhileItLoadsIsClosedWhenItArrives) {
    // Both ways of unloading have to deal with a load still in progress.
    for (bool unloadAll : {false, true}) {
        std::vector<std::string> answers;
        m_Loader.LoadAssetBundleAsync(m_Card, [&](const BundlePtr& b) { answers.push_back(b ? "bundle" : "none"); },
                                      {});
        if (unloadAll)
            m_Loader.UnloadAll(true);
        else
            m_Loader.Unload(m_Card, false);
        RunFrames(3);
        // The waiting callback is not dropped: it is called once, with null, and the bundle that
        // arrives late is closed.
        EXPECT_EQ(answers, std::vector<std::string>{"none"});
        EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
        ASSERT_TRUE(m_Loader.LoadAssetBundle(m_Card));
        EXPECT_EQ(OpenCopies("cards.assetbundle"), 1u);
        // The next pass must start with no open bundle, or its request would be answered at once.
        m_Loader.UnloadAll(false);
    }
}

// A host that ends while a bundle loads tears the load's routine down with
// the engine: a task dropped meanwhile goes with it, nothing holds it in a ring.
TEST_F(AssetBundleLoaderTest, ATaskDroppedWhileItLoadsGoesWithTheEnginesRoutines) {
    // Creates the task that the request below then uses. A weak_ptr lets the test watch it without
    // keeping it alive.
    std::weak_ptr<AssetBundleTask> task = m_Loader.GetTask(m_Card, true);
    m_Loader.LoadAssetBundleAsync(m_Card, [](const BundlePtr&) {}, {});
    ASSERT_TRUE(task.lock()->loading());
    // The loader lets go of the task here, which leaves the running load as its holder.
    m_Loader.UnloadAll(true);
    EXPECT_FALSE(task.expired()) << "the load holds it until the bundle arrives";
    // No frame has run, so the bundle never arrives. The task can end only because the routine
    // that holds it is torn down.
    ResetEngine();
    EXPECT_TRUE(task.expired());
}

TEST_F(AssetBundleLoaderTest, AnEmptyPathIsAnsweredWithNothingAndLeavesNoTask) {
    int answered = 0;
    // Null adds 1 and a bundle 100, so a total of 2 means that both requests were answered once,
    // with nothing.
    m_Loader.LoadAssetBundleAsync("", [&](const BundlePtr& b) { answered += b ? 100 : 1; }, {});
    m_Loader.GetAssetAsync<Engine::Material>("", "Glow",
                                             [&](std::shared_ptr<Engine::Material> m) { answered += m ? 100 : 1; });
    EXPECT_FALSE(m_Loader.LoadAssetBundle(""));
    RunFrames(2);
    EXPECT_EQ(answered, 2);
    // Two calls give two tasks, so a task with an empty key is not kept for later requests.
    EXPECT_NE(m_Loader.GetTask("", true), m_Loader.GetTask("", true));
}

TEST_F(AssetBundleLoaderTest, AFailedOpenIsTriedAgainByTheNextRequest) {
    const std::string later = m_Folder.File("later.assetbundle");
    NimboTest::LogCapture log;
    EXPECT_FALSE(m_Loader.LoadAssetBundle(later));
    BundlePtr answered;
    m_Loader.LoadAssetBundleAsync(later, [&](const BundlePtr& b) { answered = b; }, {});  // the task stays synchronous
    EXPECT_FALSE(answered);
    // The file appears only now. The next request opens it, so the earlier failures were not
    // remembered as the answer.
    NimboTest::WriteBundle(later, {});
    EXPECT_TRUE(m_Loader.LoadAssetBundle(later));
}

TEST_F(AssetBundleLoaderTest, ABundleTheEngineUnloadedIsOpenedAgain) {
    BundlePtr bundle = m_Loader.LoadAssetBundle(m_Card);
    // Closes the bundle without the loader being told. Its task may still point to the closed
    // bundle, so a pointer that is not null is no proof of an open one.
    AssetBundle::UnloadAllAssetBundles(false);
    BundlePtr again = m_Loader.LoadAssetBundle(m_Card);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isLoaded());
}

}  // namespace
}  // namespace VadevFramework
