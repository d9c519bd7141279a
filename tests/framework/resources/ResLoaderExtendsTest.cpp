#include "framework/resources/ResLoaderExtends.h"

#include <gtest/gtest.h>

#include "engine/assets/PrefabNode.h"
#include "engine/core/Application.h"
#include "framework/resources/DepResModule.h"
#include "framework/resources/FakeBundleLoader.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"

namespace VadevFramework {
namespace {

using Engine::Application;
using Calls = std::vector<std::string>;

class DeskTopView : public IResLoader {
public:
    std::shared_ptr<IAssetBundleLoader> AssetBundleLoader() const override { return m_Loader; }
    void SetAssetBundleLoader(std::shared_ptr<IAssetBundleLoader> loader) override { m_Loader = std::move(loader); }

private:
    std::shared_ptr<IAssetBundleLoader> m_Loader;
};

class CardView : public DeskTopView {
public:
    static inline const ResInfoAttribute kResInfo{"AssetBundle/cards.assetbundle", "Card", false,
                                                  AssetLocation::PersistentDataPath};
    const ResInfoAttribute* ResInfo() const override { return &kResInfo; }
};

// Carries its base's descriptor.
class SmallCardView : public CardView {};

class SampleCardView : public DeskTopView {
public:
    static inline const ResInfoAttribute kResInfo{"AssetBundle/sample.assetbundle", "SampleCard"};
    const ResInfoAttribute* ResInfo() const override { return &kResInfo; }
};

// What the template callback was given.
struct TemplateAnswer {
    int calls = 0;
    std::string abPath, assetName;
    std::shared_ptr<Engine::Prefab> prefab;

    ResLoaderExtends::TemplateCallback Record() {
        return [this](const std::string& path, const std::string& name, std::shared_ptr<Engine::Prefab> p) {
            ++calls;
            abPath = path;
            assetName = name;
            prefab = std::move(p);
        };
    }
};

class ResLoaderExtendsTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetStreamingAssetsPath("/pkg");
        Application::SetPersistentDataPath("/data");
        m_Fake->assets["/pkg/AssetBundle/desktopview.assetbundle:DeskTopView"] = m_Template;
        for (IResLoader* view : std::initializer_list<IResLoader*>{&m_Desk, &m_Card, &m_Small})
            view->SetAssetBundleLoader(m_Fake);
    }
    void TearDown() override {
        Application::SetStreamingAssetsPath(m_Streaming);
        Application::SetPersistentDataPath(m_Data);
        EngineTest::TearDown();
    }

    std::shared_ptr<FakeBundleLoader> m_Fake = std::make_shared<FakeBundleLoader>();
    std::shared_ptr<Engine::Prefab> m_Template = std::make_shared<Engine::Prefab>(Engine::Prefab::Node{});
    DeskTopView m_Desk;
    CardView m_Card;
    SmallCardView m_Small;
    std::string m_Streaming = Application::streamingAssetsPath();
    std::string m_Data = Application::persistentDataPath();
};

TEST_F(ResLoaderExtendsTest, AViewWithoutADescriptorLoadsItsNamesakeFromThePackage) {
    TemplateAnswer answer;
    ResLoaderExtends::GetObjByResInfo(&m_Desk, answer.Record());
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.abPath, "/pkg/AssetBundle/desktopview.assetbundle");
    EXPECT_EQ(answer.assetName, "DeskTopView");
    EXPECT_EQ(answer.prefab, m_Template);
    EXPECT_EQ(m_Fake->calls, Calls{"GetAsset /pkg/AssetBundle/desktopview.assetbundle:DeskTopView"});
}

TEST_F(ResLoaderExtendsTest, TheDescriptorOfTheClassOrItsBaseDecides) {
    for (IResLoader* view : std::initializer_list<IResLoader*>{&m_Card, &m_Small}) {
        m_Fake->calls.clear();
        TemplateAnswer answer;
        ResLoaderExtends::GetObjByResInfo(view, answer.Record(), ResLoadParam(true, AssetLocation::StreamingAssets));
        EXPECT_EQ(answer.calls, 1);  // the descriptor's "at once" wins over the parameter
        EXPECT_EQ(m_Fake->calls, Calls{"GetAsset file:///data/AssetBundle/cards.assetbundle:Card"});
    }
}

TEST_F(ResLoaderExtendsTest, TheParameterChoosesWhenThereIsNoDescriptor) {
    TemplateAnswer answer;
    ResLoaderExtends::GetObjByResInfo(&m_Desk, answer.Record(), ResLoadParam(true, AssetLocation::PersistentDataPath));
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(m_Fake->calls, Calls{"GetAssetAsync file:///data/AssetBundle/desktopview.assetbundle:DeskTopView"});
    m_Fake->Finish("file:///data/AssetBundle/desktopview.assetbundle:DeskTopView");
    EXPECT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.abPath, "file:///data/AssetBundle/desktopview.assetbundle");
    EXPECT_FALSE(answer.prefab);
}

TEST_F(ResLoaderExtendsTest, TheAsynchronousFormAlwaysLoadsOverFrames) {
    TemplateAnswer answer;
    ResLoaderExtends::GetObjAsyncByResInfo(&m_Card, answer.Record(), ResLoadParam::Default);
    EXPECT_EQ(m_Fake->calls, Calls{"GetAssetAsync file:///data/AssetBundle/cards.assetbundle:Card"});
    m_Fake->calls.clear();
    ResLoaderExtends::GetObjAsyncByResInfo(&m_Desk, answer.Record());
    EXPECT_EQ(m_Fake->calls, Calls{"GetAssetAsync /pkg/AssetBundle/desktopview.assetbundle:DeskTopView"});
    m_Fake->Finish("/pkg/AssetBundle/desktopview.assetbundle:DeskTopView");
    EXPECT_EQ(answer.prefab, m_Template);
}

TEST_F(ResLoaderExtendsTest, WithoutLoadersTheFormsDiffer) {
    TemplateAnswer none, asyncNone;
    ResLoaderExtends::GetObjByResInfo(nullptr, none.Record());
    EXPECT_EQ(none.calls, 1);
    EXPECT_EQ(none.abPath, "");
    EXPECT_EQ(none.assetName, "");
    EXPECT_FALSE(none.prefab);
    ResLoaderExtends::GetObjAsyncByResInfo(nullptr, asyncNone.Record());
    EXPECT_EQ(asyncNone.calls, 0);

    m_Desk.SetAssetBundleLoader(nullptr);
    TemplateAnswer noBundleLoader;
    ResLoaderExtends::GetObjByResInfo(&m_Desk, noBundleLoader.Record());
    EXPECT_EQ(noBundleLoader.calls, 1);
    EXPECT_EQ(noBundleLoader.assetName, "DeskTopView");
    EXPECT_FALSE(noBundleLoader.prefab);
    ResLoaderExtends::GetObjAsyncByResInfo(&m_Desk, noBundleLoader.Record());
    EXPECT_EQ(noBundleLoader.calls, 1);
}

TEST_F(ResLoaderExtendsTest, AnUnknownLocationLeavesThePathAsItIs) {
    std::string path = "AssetBundle/x.assetbundle";
    ResLoaderExtends::GenerateAbPath(static_cast<AssetLocation>(5), path, false);
    EXPECT_EQ(path, "AssetBundle/x.assetbundle");
}

TEST_F(ResLoaderExtendsTest, FindsATemplateInTheShippedPackage) {
    Application::SetStreamingAssetsPath(NimboTest::PackageDir());
    SampleCardView view;
    view.SetAssetBundleLoader(std::make_shared<DepResModule>(NimboTest::PackageDir() + "/AssetBundle/AssetBundle"));
    TemplateAnswer answer;
    ResLoaderExtends::GetObjAsyncByResInfo(&view, answer.Record());
    RunFrames(10);
    ASSERT_TRUE(answer.prefab);
    EXPECT_EQ(answer.prefab->root().children.size(), 2u);
}

}  // namespace
}  // namespace VadevFramework
