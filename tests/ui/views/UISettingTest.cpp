/*
 * Checks the process-wide defaults that views use to load their templates, and that views follow
 * them when they change. The fixture puts a bare template into a fake bundle loader, which notes
 * its calls as text; tests install that loader, create a view and compare the notes. The defaults
 * have to be set before the view's Create, which starts the load.
 */
#include "ui/views/UISetting.h"

#include <gtest/gtest.h>

#include "engine/assets/Prefab.h"
#include "framework/resources/FakeBundleLoader.h"
#include "ui/views/SampleViews.h"

namespace VadevFramework::Samples {
namespace {

// A view without a descriptor: its template is BarePanelView in
// "AssetBundle/barepanelview.assetbundle". It looks up nothing.
class BarePanelView : public ViewBase<ISamplePanelPresenter> {
public:
    using ViewBaseCore::Root;

protected:
    void OnCreate() override {}
};

// A bundle loader of the test's own holding the bare panel's template, installed as the views' default; the settings
// are put back afterwards.
class UISettingTest : public SampleBundleTest {
protected:
    void SetUp() override {
        SampleBundleTest::SetUp();
        // A lone RectTransform is enough, as BarePanelView's OnCreate looks up no parts.
        auto prefab = Engine::Prefab::FromJson(nlohmann::json::parse(R"({"transform": {"type": "RectTransform"}})"),
                                               "BarePanelView");
        ASSERT_TRUE(prefab.ok());
        // The key is the bundle path, a colon and the asset name, the same form that appears in
        // the noted calls.
        loader->assets[kPath + ":BarePanelView"] = prefab.value();
    }
    void TearDown() override {
        // The settings are static and outlast the fixture, so a loader left installed would serve
        // the views of later tests.
        UISetting::SetDefaultAssetBundleLoader(nullptr);
        UISetting::SetDefaultAssetLoadParam(ResLoadParam::Default);
        UISetting::SetDefaultParentParam(ParentParam::Default);
        SampleBundleTest::TearDown();
    }

    // Declared with its value here, so it is ready before SetUp builds the asset key from it.
    const std::string kPath = NimboTest::PackageDir() + "/AssetBundle/barepanelview.assetbundle";
    std::shared_ptr<FakeBundleLoader> loader = std::make_shared<FakeBundleLoader>();
};

TEST_F(UISettingTest, TheDefaultsAreTheResourceManagerAtOnceFromThePackageUnderTheCanvas) {
    // Compares addresses: the default is the resource manager singleton itself, not another loader
    // like it.
    EXPECT_EQ(UISetting::DefaultAssetBundleLoader().get(), &ResManager::Instance());
    EXPECT_EQ(UISetting::DefaultAssetLocation(), AssetLocation::StreamingAssets);
    EXPECT_FALSE(UISetting::DefaultAssetLoadParam().async);
    EXPECT_EQ(UISetting::DefaultAssetLoadParam().location, AssetLocation::StreamingAssets);
    ASSERT_TRUE(UISetting::DefaultParentParam());
    EXPECT_EQ(UISetting::DefaultParentParam()->findType, FindType::FindWithName);
    EXPECT_EQ(UISetting::DefaultParentParam()->param, "Canvas");
}

TEST_F(UISettingTest, AViewLoadsThroughTheInstalledLoaderAndUnloadsItsBundleKeepingObjects) {
    UISetting::SetDefaultAssetBundleLoader(loader);
    UISetting::SetDefaultParentParam(std::nullopt);  // views still look for "Canvas"
    auto view = std::make_shared<BarePanelView>();
    EXPECT_EQ(view->AssetBundleLoader(), loader);
    view->Create({});
    // Matching the whole list proves one load followed by one unload; the false asks to keep the
    // objects already made from the bundle.
    EXPECT_EQ(loader->calls,
              (std::vector<std::string>{"GetAsset " + kPath + ":BarePanelView", "Unload " + kPath + " false"}));
    // Read after the unload, so the root has outlived its bundle.
    ASSERT_TRUE(view->Root());
    EXPECT_EQ(view->Root()->parent(), canvas->transform());
}

TEST_F(UISettingTest, TheDefaultLoadParameterCanMakeViewsLoadOverFrames) {
    UISetting::SetDefaultAssetBundleLoader(loader);
    // The first argument turns on loading over frames, which moves the view from GetAsset to
    // GetAssetAsync.
    UISetting::SetDefaultAssetLoadParam(ResLoadParam(true, AssetLocation::StreamingAssets));
    auto view = std::make_shared<BarePanelView>();
    bool created = false;
    view->Create([&created] { created = true; });
    // No unload is noted yet, as the asset has not arrived.
    EXPECT_EQ(loader->calls, (std::vector<std::string>{"GetAssetAsync " + kPath + ":BarePanelView"}));
    EXPECT_FALSE(created);
    // Delivers the asset by hand, and the view's creation completes within this call with no
    // frames run.
    loader->Finish(kPath + ":BarePanelView");
    EXPECT_TRUE(created);
}

}  // namespace
}  // namespace VadevFramework::Samples
