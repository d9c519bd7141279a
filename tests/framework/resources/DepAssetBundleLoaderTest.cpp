/*
 * Exercises a loader that reads from a manifest what each bundle needs and opens that first,
 * deepest first, before the bundle itself. Most tests set it over a fake that records each call as
 * text and leaves asynchronous requests open until the test reports progress or finishes them by
 * name. Order and timing are thus set by hand, without files or frames. Progress is split in two
 * at each level: dependencies fill the first half and the bundle's own load the second. The last
 * test repeats the main points over real files.
 */
#include "framework/resources/DepAssetBundleLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "framework/resources/AssetBundleLoader.h"
#include "framework/resources/FakeBundleLoader.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using BundlePtr = std::shared_ptr<Engine::AssetBundle>;
using Calls = std::vector<std::string>;

constexpr const char* kManifestPath = "pkg/AssetBundle/AssetBundle";

class DepAssetBundleLoaderTest : public NimboTest::EngineTest {
protected:
    // The loader under test over the fake, with this manifest read.
    std::shared_ptr<DepAssetBundleLoader> WithManifest(const nlohmann::json& bundles) {
        auto manifest = Engine::AssetBundleManifest::FromJson({{"bundles", bundles}}, "AssetBundleManifest");
        EXPECT_TRUE(manifest.ok());
        // The fake finds an asset under its bundle path and name joined by a colon; Finish and
        // Progress use the same form.
        m_Fake->assets[std::string(kManifestPath) + ":AssetBundleManifest"] = manifest.value();
        auto loader = std::make_shared<DepAssetBundleLoader>(m_Fake);
        loader->LoadManifestAssetBundle(kManifestPath);
        EXPECT_TRUE(loader->manifestLoaded());
        // Reading the manifest has been recorded too; after this the list holds just what the test
        // itself causes.
        m_Fake->calls.clear();
        return loader;
    }

    // Shared with the loader, so the fake and its open requests remain when a test drops the
    // loader.
    std::shared_ptr<FakeBundleLoader> m_Fake = std::make_shared<FakeBundleLoader>();
};

TEST_F(DepAssetBundleLoaderTest, OpensWhatABundleNeedsFirstFromItsOwnFolder) {
    // shader is needed by both view and widgets but opens once, ahead of both. Calls{} becomes an
    // empty JSON list, where a bare {} would be null.
    auto loader = WithManifest({{"view", {"widgets", "shader"}}, {"widgets", {"shader"}}, {"shader", Calls{}}});
    loader->LoadAssetBundle("pkg/AssetBundle/view");
    EXPECT_EQ(m_Fake->calls, (Calls{"LoadAssetBundle pkg/AssetBundle/shader", "LoadAssetBundle pkg/AssetBundle/widgets",
                                    "LoadAssetBundle pkg/AssetBundle/view"}));
    m_Fake->calls.clear();
    loader->GetAsset<Engine::Asset>("widgets", "Button");
    // The requested path has no folder, so neither has the dependency's. The dependency is opened
    // as a bundle, and the asset request itself goes on to the loader below.
    EXPECT_EQ(m_Fake->calls, (Calls{"LoadAssetBundle shader", "GetAsset widgets:Button"}));
}

TEST_F(DepAssetBundleLoaderTest, WithoutAManifestBundlesLoadAlone) {
    DepAssetBundleLoader loader(m_Fake);
    // The fake has no asset under this path, so the read yields no manifest and view is later
    // loaded without dependencies.
    loader.LoadManifestAssetBundle("missing/AssetBundle");
    EXPECT_FALSE(loader.manifestLoaded());
    m_Fake->calls.clear();
    loader.LoadAssetBundle("view");
    EXPECT_EQ(m_Fake->calls, Calls{"LoadAssetBundle view"});
}

TEST_F(DepAssetBundleLoaderTest, ACycleLoadsEachBundleOnce) {
    auto loader = WithManifest({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}});
    loader->LoadAssetBundle("a");
    // From a the walk reaches b and then c. What c needs, a, has already been visited, so c opens
    // first and the walk ends.
    EXPECT_EQ(m_Fake->calls, (Calls{"LoadAssetBundle c", "LoadAssetBundle b", "LoadAssetBundle a"}));
    m_Fake->calls.clear();
    loader->LoadAssetBundleAsync("a", {}, {});
    // b can finish before c, though it needs c: dependencies are requested together and only a
    // waits for them.
    m_Fake->Finish("b");
    m_Fake->Finish("c");
    EXPECT_EQ(m_Fake->calls, (Calls{"LoadAssetBundleAsync c", "LoadAssetBundleAsync b", "LoadAssetBundleAsync a"}));
}

TEST_F(DepAssetBundleLoaderTest, AsynchronousProgressIsDependenciesThenTheBundle) {
    auto loader = WithManifest({{"view", {"a", "b"}}, {"a", Calls{}}, {"b", Calls{}}});
    std::vector<float> progress;
    BundlePtr answered;
    bool called = false;
    loader->LoadAssetBundleAsync(
        "view",
        [&](const BundlePtr& b) {
            answered = b;
            called = true;
        },
        [&](float p) { progress.push_back(p); });
    // Each dependency's own (absent) dependencies are done at once.
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.25f}));
    m_Fake->Progress("a", 0.5f);  // loads: 0.5, 0 -> (0.25 * 0.5 + 0.5) * 0.5
    m_Fake->Finish("a");
    m_Fake->Progress("b", 1);  // loads: 0.5, 1
    // Finish adds no report and leaves a at 0.75. With b at 1 the average is 0.875, and half of it
    // 0.4375.
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.25f, 0.3125f, 0.4375f}));
    EXPECT_EQ(std::count(m_Fake->calls.begin(), m_Fake->calls.end(), "LoadAssetBundleAsync view"), 0);
    // The last open dependency: view is requested only now, so progress for it could not be
    // reported earlier.
    m_Fake->Finish("b");
    m_Fake->Progress("view", 0.5f);
    // The answer is null, so the flag and not the pointer shows that the callback ran.
    m_Fake->bundles["view"] = nullptr;
    m_Fake->Finish("view");
    EXPECT_EQ(progress.back(), 0.75f);
    EXPECT_TRUE(called);
}

TEST_F(DepAssetBundleLoaderTest, ABundleWithoutDependenciesReportsHalfBeforeItsLoad) {
    auto loader = WithManifest({{"view", Calls{}}});
    std::vector<float> progress;
    loader->GetAssetAsync<Engine::Asset>(
        "view", "Card", [](std::shared_ptr<Engine::Asset>) {}, [&](float p) { progress.push_back(p); });
    // With no dependencies the first half is complete at once. The asset's own 0.5 then gives 0.5
    // + 0.5 * 0.5 = 0.75.
    EXPECT_EQ(progress, std::vector<float>{0.5f});
    EXPECT_EQ(m_Fake->calls, Calls{"GetAssetAsync view:Card"});
    m_Fake->Progress("view:Card", 0.5f);
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.75f}));
}

TEST_F(DepAssetBundleLoaderTest, AFailedAsynchronousManifestReadStillCallsBack) {
    DepAssetBundleLoader loader(m_Fake);
    int called = 0;
    loader.LoadManifestAssetBundleAsync(kManifestPath, [&] { ++called; }, {});
    // No manifest was put into the fake, so the read ends with nothing. The callback must still
    // come, or a caller waiting for it would never go on.
    m_Fake->Finish(std::string(kManifestPath) + ":AssetBundleManifest");
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(loader.manifestLoaded());
}

TEST_F(DepAssetBundleLoaderTest, ALoaderThatIsGoneCallsNobodyBack) {
    auto loader = WithManifest({{"view", {"a"}}, {"a", Calls{}}});
    bool called = false;
    loader->LoadAssetBundleAsync("view", [&](const BundlePtr&) { called = true; }, {});
    // The request for a is still open in the fake. When it finishes, it must neither reach the
    // caller nor start the load of view.
    loader.reset();
    m_Fake->Finish("a");
    EXPECT_FALSE(called);
    EXPECT_EQ(std::count(m_Fake->calls.begin(), m_Fake->calls.end(), "LoadAssetBundleAsync view"), 0);
}

// Each bundle of a long chain is opened once, deepest first, in one pass.
TEST_F(DepAssetBundleLoaderTest, AChainTwentyThousandDeepLoadsEveryBundleOnceDeepestFirst) {
    // Deep enough that a walk calling itself for each bundle would nest twenty thousand calls.
    constexpr int kDepth = 20'000;
    nlohmann::json chain = nlohmann::json::object();
    // Each bundle needs the next one, b0 needs b1 and so on; the last, b19999, needs nothing.
    for (int i = 0; i < kDepth; ++i)
        chain["b" + std::to_string(i)] = i + 1 < kDepth ? Calls{"b" + std::to_string(i + 1)} : Calls{};
    auto loader = WithManifest(chain);
    loader->LoadAssetBundle("b0");
    ASSERT_EQ(m_Fake->calls.size(), static_cast<size_t>(kDepth));
    EXPECT_EQ(m_Fake->calls.front(), "LoadAssetBundle b" + std::to_string(kDepth - 1));
    // Call i opens bundle 19999 - i, so index 19998 is b1.
    EXPECT_EQ(m_Fake->calls[kDepth - 2], "LoadAssetBundle b1");
    EXPECT_EQ(m_Fake->calls.back(), "LoadAssetBundle b0");

    m_Fake->calls.clear();
    std::vector<float> progress;
    loader->LoadAssetBundleAsync("b0", {}, [&](float p) { progress.push_back(p); });
    // One call fewer than before: nothing has been finished, so b0 itself still waits.
    ASSERT_EQ(m_Fake->calls.size(), static_cast<size_t>(kDepth - 1));
    EXPECT_EQ(m_Fake->calls.front(), "LoadAssetBundleAsync b" + std::to_string(kDepth - 1));
    ASSERT_EQ(progress.size(), static_cast<size_t>(kDepth - 1));
    // One report came for each dependency. Each of them stands at 0.5, so the average is 0.5 and
    // the first half shows 0.25.
    EXPECT_EQ(progress.back(), 0.25f);
}

TEST_F(DepAssetBundleLoaderTest, AverageOfNothingIsZero) {
    // An empty list must not lead to a division by zero.
    EXPECT_EQ(DepAssetBundleLoader::Average({}), 0.0f);
    EXPECT_EQ(DepAssetBundleLoader::Average({0.5f, 1.0f}), 0.75f);
}

// The real bundle tasks below: a cycle in the manifest opens each file once,
// and unloading a bundle leaves what it needed open.
TEST_F(DepAssetBundleLoaderTest, OverRealBundlesEachFileOpensOnceAndDependenciesStayOpen) {
    NimboTest::TempFolder folder;
    NimboTest::WriteManifest(folder.File("AssetBundle"),
                             {{"a.assetbundle", {"b.assetbundle"}}, {"b.assetbundle", {"a.assetbundle"}}});
    NimboTest::WriteBundle(folder.File("a.assetbundle"), {});
    NimboTest::WriteBundle(folder.File("b.assetbundle"), {});
    DepAssetBundleLoader loader;
    loader.LoadManifestAssetBundle(folder.File("AssetBundle"));
    // The manifest's own bundle is closed before the open ones are counted, or the count below
    // would be 3 instead of 2.
    loader.Unload(folder.File("AssetBundle"), false);
    int answers = 0;
    // A bundle adds 1 and null 100, so exactly 1 means one answer, with a bundle.
    loader.LoadAssetBundleAsync(folder.File("a.assetbundle"), [&](const BundlePtr& b) { answers += b ? 1 : 100; }, {});
    RunFrames(6);
    EXPECT_EQ(answers, 1);
    // b needs a in turn, yet asking for it opens neither file again.
    EXPECT_TRUE(loader.LoadAssetBundle(folder.File("b.assetbundle")));
    EXPECT_EQ(Engine::AssetBundle::GetAllLoadedAssetBundles().size(), 2u);
    loader.Unload(folder.File("a.assetbundle"), false);
    auto open = Engine::AssetBundle::GetAllLoadedAssetBundles();
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->name(), "b.assetbundle");
}

}  // namespace
}  // namespace VadevFramework
