// The sample avatar end to end, as the host has it with no configuration:
// the local cloud as the build lays it out serves the sample catalogue and
// its style bundles, the catalogue manager fetches and downloads them, and
// the rig dresses the app's figure template in the default figures.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "avatar/figure/AvatarConfigMgr.h"
#include "avatar/figure/AvatarDataMgr.h"
#include "avatar/model/AvatarModel.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "framework/core/Container.h"
#include "framework/textures/TextureLoader.h"
#include "platform/cloud/LocalCloud.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "shell/download/HttpDownLoader.h"
#include "support/BundleFiles.h"
#include "support/EngineTest.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

// Reads the file byte for byte. A file that cannot be opened gives an empty string instead of an
// error.
std::string ReadSampleFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// SetUp builds the chain from the source outwards: data folder, model, cloud, endpoints, then the
// figure with its rig. TearDown takes it apart with the consumers first.
class SampleFigureTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::MainThreadDispatcher::Clear();
        Platform::MainThreadDispatcher::Instance();
        // The path is application-wide state, so the old value is kept here and put back in
        // TearDown.
        m_SavedDataPath = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(m_Data.path().string());
        VadevFramework::Container::RegistSingleton<Nimbo::IAvatarModel>(std::make_shared<Nimbo::AvatarModel>());
        m_Cloud = std::make_unique<Platform::LocalCloud>(NIMBO_LOCAL_CLOUD_DIR);
        ASSERT_TRUE(m_Cloud->Start());
        // The endpoints are made from the cloud's base URL, so the cloud has to be running first.
        // TearDown replaces them with an empty set.
        VadevFramework::NetworkModule::CloudEndpoints::Install(
            VadevFramework::NetworkModule::CloudEndpoints::Local(m_Cloud->BaseUrl()));
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
        // Registers InitInfo/maleInit and InitInfo/femaleInit, each read from the .json file of
        // the same name.
        for (const char* sex : {"male", "female"})
            Engine::Resources::Add(std::string("InitInfo/") + sex + "Init",
                                   std::make_shared<Engine::TextAsset>(ReadSampleFile(
                                       std::string(NIMBO_ASSETS_DIR "/Resources/InitInfo/") + sex + "Init.json")));

        auto bundle =
            Engine::AssetBundle::LoadFromFile(NimboTest::PackageDir() + "/AssetBundle/avatarfigure.assetbundle");
        ASSERT_TRUE(bundle);
        auto figure = bundle->LoadAsset<Engine::Prefab>("AvatarFigure");
        // Passing false gives up the bundle but keeps what was loaded from it. The prefab is still
        // needed for the Instantiate below.
        bundle->Unload(false);
        ASSERT_TRUE(figure);
        m_Figure = Engine::Object::Instantiate(figure);
        // The figure stays inactive while the rig is added and given its three renderers, so the
        // rig never runs on an active figure without them.
        m_Figure->SetActive(false);
        m_Rig = m_Figure->AddComponent<Nimbo::AvatarConfigMgr>();
        m_Rig->SetAvatarRender(Skin("Body"));
        m_Rig->SetLower_jaw_teeth(Skin("Lower_jaw_teeth"));
        m_Rig->SetTongue(Skin("Tongue"));
        m_Figure->SetActive(true);
    }
    void TearDown() override {
        // Downloads and the texture loader stop before the cloud that serves them is destroyed.
        Nimbo::HttpDownLoader::Instance().StopDownLoad();
        VadevFramework::TextureLoader::Shutdown();
        m_Cloud.reset();
        VadevFramework::NetworkModule::CloudEndpoints::Install({});
        Engine::Application::SetPersistentDataPath(m_SavedDataPath);
        EngineTest::TearDown();
    }

    // Gives null both when the node is missing and when it carries no skinned renderer.
    Engine::SkinnedMeshRenderer* Skin(const std::string& name) const {
        Engine::Transform* found = m_Figure->transform()->Find(Nimbo::AvatarConfigMgr::kGeometryPath + name);
        return found ? found->gameObject()->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
    }
    // The name of the model worn on the holder, or empty.
    std::string Worn(const std::string& holder) const {
        // The holder must name a node under the geometry path.
        const Engine::Transform* at = m_Figure->transform()->Find(Nimbo::AvatarConfigMgr::kGeometryPath + holder);
        // Children that are no longer alive are passed over, so a model already taken off does not
        // count as worn.
        for (int i = 0; i < at->childCount(); ++i)
            if (at->GetChild(i)->gameObject()->IsAlive()) return at->GetChild(i)->gameObject()->name();
        return {};
    }

    NimboTest::TempFolder m_Data;
    NimboTest::LogCapture m_Log;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    Engine::GameObject* m_Figure = nullptr;
    Nimbo::AvatarConfigMgr* m_Rig = nullptr;
    std::string m_SavedDataPath;
};

TEST_F(SampleFigureTest, TheDefaultFiguresOfBothSexesDressFromTheLocalCloud) {
    Nimbo::AvatarDataMgr& data = Nimbo::AvatarDataMgr::Instance();
    data.Init();
    std::shared_ptr<Nimbo::AvatarBean> bean;
    // The answer is caught by reference in a local, and the frames run below until the callback
    // has filled it.
    data.GetResourceRequest("sample-token", [&](std::shared_ptr<Nimbo::AvatarBean> got) { bean = std::move(got); });
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return bean != nullptr; }));
    EXPECT_EQ(Nimbo::HttpDownLoader::Instance().ResConfigInfos().size(), 9u) << "every style bundle is downloaded";
    // An MD5 in hex is 32 characters long. A style without a file URL has nothing to check, so its
    // MD5 must be empty.
    for (const auto& [id, style] : data.GetStylesItemMap())
        EXPECT_EQ(style->FileMd5.size(), style->FileUrl.empty() ? 0u : 32u) << "the cloud gives the MD5 of " << id;

    struct Case {
        const char* sex;
        float girlShape;
        const char* hair;
        const char* cloth;
    };
    // Both cases dress the same figure in turn. The female pass therefore also shows replacement:
    // hair_01 gives way to hair_02 and the girl shape goes from 0 to 100.
    for (const Case& c : {Case{"male", 0, "hair_01", "cloth_01"}, Case{"female", 100, "hair_02", "cloth_02"}}) {
        data.SetSelfSex(c.sex);
        m_Rig->UpdateAvatar(data.GetSelfAvatarInfo().get());
        // Only the hair is waited for. The clothes, pants and shoes are checked straight after it,
        // so they must be on by the same frame.
        ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return Worn("Hair_GRP").starts_with(c.hair); })) << c.sex;
        EXPECT_TRUE(Worn("Cloth_GRP").starts_with(c.cloth)) << c.sex;
        EXPECT_TRUE(Worn("Pants_GRP").starts_with("pants_01")) << c.sex;
        EXPECT_TRUE(Worn("Shoes_GRP").starts_with("shoes_01")) << c.sex;
        // Worn gives an empty name when the holder has no living child.
        EXPECT_EQ(Worn("Glasses_GRP"), "") << "no glasses";
        Engine::SkinnedMeshRenderer* body = m_Rig->avatarRender();
        EXPECT_EQ(body->GetBlendShapeWeight(body->sharedMesh()->GetBlendShapeIndex("BS_Girl.Body")), c.girlShape);
        EXPECT_EQ(body->GetBlendShapeWeight(body->sharedMesh()->GetBlendShapeIndex("BS_Eye.01")), 100);
        // Slot 1 holds the eyebrow material. The material and its picture may arrive in later
        // frames, so the wait asks for both.
        ASSERT_TRUE(NimboTest::RunFramesUntil([&] {
            const auto eyebrow = body->sharedMaterials().at(1);
            return eyebrow && eyebrow->mainTexture();
        })) << "the eyebrow picture comes from the local cloud";
        // Slot 2 must hold a material even though neither figure is expected to have a beard, as
        // an empty slot would fail here.
        EXPECT_TRUE(body->sharedMaterials().at(2)) << "without a beard the slot shows the body";
    }
    // The capture is a fixture member, so these two checks cover SetUp and the dressing of both
    // sexes.
    EXPECT_FALSE(m_Log.Contains("骨骼绑定错误")) << "every model's bones are the figure's";
    EXPECT_FALSE(m_Log.Contains("does not match its MD5"));
}

}  // namespace
