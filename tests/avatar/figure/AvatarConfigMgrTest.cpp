/*
 * Tests the rig component and the catalogue manager behind it, from the fetched reply to the
 * dressed figure. Fetch serves a catalogue from a local cloud, initialises the manager and waits
 * for its callback; after that the manager and the shared model hold the records. The rig turns a
 * figure's refs into blend shape weights and hair models, and also plays lip sync frames on the
 * body, tongue and teeth. Other tests cover the defaults of each sex, the upload and the JSON
 * files. Several outcomes are visible only in the log, which the fixture records.
 */
#include "avatar/figure/AvatarConfigMgr.h"

#include <gtest/gtest.h>

#include <fstream>

#include "avatar/figure/AvatarBonesMgr.h"
#include "avatar/figure/AvatarDataMgr.h"
#include "avatar/records/AvatarJson.h"
#include "avatar/support/AvatarCatalogueJson.h"
#include "avatar/support/AvatarFigureFixture.h"
#include "avatar/support/AvatarStyleModels.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Resources.h"
#include "platform/cloud/LocalCloud.h"
#include "shell/cloud/CloudEndpoints.h"
#include "shell/cloud/NetworkUtility.h"
#include "support/FrameWait.h"

namespace {

using Nimbo::AvatarDataMgr;
using Nimbo::RefsItem;

// The rig on the sample figure, with the catalogue manager fetching from a
// local cloud whose files folder holds the style bundles.
class AvatarConfigMgrTest : public NimboTest::AvatarFigureFixture {
protected:
    // The order matters: the base fixture supplies the figure, body and model used below, and the
    // cloud must have started before its address can be installed as the endpoint.
    void SetUp() override {
        AvatarFigureFixture::SetUp();
        m_Cloud = std::make_unique<Platform::LocalCloud>(m_CloudData.path().string());
        ASSERT_TRUE(m_Cloud->Start());
        VadevFramework::NetworkModule::CloudEndpoints::Install(
            VadevFramework::NetworkModule::CloudEndpoints::Local(m_Cloud->BaseUrl()));
        VadevFramework::NetworkModule::NetworkUtility::SetMode(VadevFramework::NetworkModule::NetworkMode::Release);
        // The two defaults differ only in the eye style, 101 for male and 102 for female, so one
        // style id tells which default a figure was given.
        Engine::Resources::Add("InitInfo/maleInit", std::make_shared<Engine::TextAsset>(Figure({{1, 101, {}}})));
        Engine::Resources::Add("InitInfo/femaleInit", std::make_shared<Engine::TextAsset>(Figure({{1, 102, {}}})));
        // The figure is switched off while the rig is added, so the rig has its body, teeth and
        // tongue by the time the figure becomes active again.
        m_Figure->SetActive(false);
        m_Rig = m_Figure->AddComponent<Nimbo::AvatarConfigMgr>();
        m_Rig->SetAvatarRender(m_Body);
        m_Rig->SetLower_jaw_teeth(m_Model->Lower_jaw_teeth());
        m_Rig->SetTongue(m_Model->Tongue());
        m_Figure->SetActive(true);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the cloud stops, the endpoints that named it are
        // cleared, and the base fixture goes last.
        m_Cloud.reset();
        VadevFramework::NetworkModule::CloudEndpoints::Install({});
        AvatarFigureFixture::TearDown();
    }

    static std::string Figure(const std::vector<RefsItem>& refs) {
        Nimbo::AvatarInfo figure;
        figure.Refs = refs;
        return Nimbo::AvatarJson::Write(figure);
    }
    // Serves the reply with the hair bundles in the files folder; Init and fetch.
    std::shared_ptr<Nimbo::AvatarBean> Fetch(nlohmann::json reply) {
        // The root path ends in files/, the folder under which the bundles are written below, so
        // the catalogue's relative paths lead to them.
        reply["Data"]["rootPath"] = "{{base}}/files/";
        m_CloudData.Write("avatar/figures.json", reply.dump());
        for (const char* asset : {"style7_01", "style7_02"})
            m_CloudData.Write(std::string("files/avatar/") + asset + ".bundle",
                              NimboTest::AvatarStyleModels::StyleModel(asset, {"Head"}));
        // Init comes before the request, and after SetUp has registered the default figures as
        // resources.
        AvatarDataMgr::Instance().Init();
        // Kept apart from the bean, because a failed load also calls back, with a null bean.
        // Waiting for the bean itself would make a failure look like a missing answer.
        bool called = false;
        std::shared_ptr<Nimbo::AvatarBean> got;
        AvatarDataMgr::Instance().GetResourceRequest("token", [&](std::shared_ptr<Nimbo::AvatarBean> bean) {
            called = true;
            got = std::move(bean);
        });
        // The callback writes to locals of this method, so the method has to wait for it before
        // returning.
        EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return called; }));
        return got;
    }
    // Looks up the shape's index by name in the rig's table. An unknown name throws instead of
    // reading some other weight.
    float Weight(const std::string& shape) const { return m_Body->GetBlendShapeWeight(m_Rig->bsDic().at(shape)); }

    NimboTest::TempFolder m_CloudData;
    std::unique_ptr<Platform::LocalCloud> m_Cloud;
    Nimbo::AvatarConfigMgr* m_Rig = nullptr;
};

TEST_F(AvatarConfigMgrTest, TheRigDressesTheFigureFromTheFetchedCatalogueAndItsBundles) {
    auto bean = Fetch(NimboTest::AvatarCatalogueJson());
    ASSERT_TRUE(bean);
    EXPECT_EQ(m_Model->AvatarBean(), bean);
    EXPECT_EQ(AvatarDataMgr::Instance().GetElementList(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(std::ifstream(m_Data.File("resource.txt")).good());
    EXPECT_EQ(AvatarDataMgr::Instance().GetSelfAvatarInfo()->Refs, (std::vector<RefsItem>{{1, 101, {}}}))
        << "a wearer without a saved figure starts from the male default";
    EXPECT_EQ(m_Rig->bsDic().size(), 52u + 1 + 15) << "lip sync, the sex shape, the face styles";
    // The 52 lip sync shapes take the indices 0 to 51, so the sex shape is the first one after
    // them, at 52.
    EXPECT_EQ(m_Rig->bsDic().at("BS_Girl.Body"), 52);

    Nimbo::AvatarInfo figure;
    figure.Sex = "female";
    // The unknown style 999 stands between two good refs on purpose: the hair after it must still
    // appear, which shows that a bad ref is skipped and does not end the update.
    figure.Refs = {{1, 102, {}}, {7, 999, 7001}, {7, 701, 7001}};
    m_Rig->UpdateAvatar(&figure);
    EXPECT_TRUE(m_Log.Contains("Given styleId 999 not contain."));
    EXPECT_EQ(Weight("BS_Girl.Body"), 100);
    EXPECT_EQ(Weight("BS_Eye.02"), 100);
    Engine::GameObject* hair = m_Figure->transform()->Find("AvatarTrans/Avatar/Geometry/Hair_GRP")->gameObject();
    // The weights above are set at once, but the hair model arrives in a later frame and has to be
    // waited for.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return hair->transform()->childCount() == 1; }))
        << "the ref after the unknown style is applied";
    auto* skin = hair->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->material().GetColor("_EmissionColor"), glm::vec4(1.2f)) << "white hair at 1.2 intensity";
    // The model's bone is the Head of this figure's own skeleton, so the hair follows the figure
    // and not the bones it was loaded with.
    EXPECT_EQ(skin->GetBone(0), m_Figure->transform()->Find("AvatarTrans/Avatar/Root/Hips/Spine/Chest/Neck/Head"));
    EXPECT_EQ(skin->gameObject()->layer(), 0) << "the rig's models keep their layers";

    // Emptied so that the message checked next can only come from the call with null.
    m_Log.Clear();
    m_Rig->UpdateAvatar(nullptr);
    EXPECT_TRUE(m_Log.Contains("Avatar Info is null"));
    ASSERT_TRUE(Nimbo::AvatarBonesMgr::Instance().HasBones(m_Figure));
    Engine::Object::Destroy(m_Figure);  // freed at the end of the frame
    EXPECT_FALSE(Nimbo::AvatarBonesMgr::Instance().HasBones(m_Figure)) << "its bone map goes with the rig";
}

TEST_F(AvatarConfigMgrTest, ACatalogueWithoutBundlesStillReportsItsEnd) {
    auto reply = NimboTest::AvatarCatalogueJson();
    // Only the bundle paths are emptied and the pictures keep theirs, so the reply is valid but
    // gives the download nothing to do. The end must be reported all the same.
    for (auto& group : reply["Data"]["element"])
        for (auto& element : group)
            for (auto& style : element["styles"])
                if (style["fileUrl"].get<std::string>().ends_with(".bundle")) style["fileUrl"] = "";
    auto bean = Fetch(reply);
    EXPECT_TRUE(bean) << "the completion comes with the reply";
    EXPECT_TRUE(m_Log.Contains("download finish"));
}

TEST_F(AvatarConfigMgrTest, ACatalogueBreakingItsInvariantsIsAFailedLoad) {
    auto reply = NimboTest::AvatarCatalogueJson();
    // Gives the shoes the id that the eyes already have. Ids are the keys of the element map, so a
    // repeated one makes the whole catalogue fail.
    reply["Data"]["element"]["clothesElements"]["shoesElement"]["id"] = 1;
    EXPECT_FALSE(Fetch(reply));
    // A rejected catalogue leaves nothing half loaded: neither the model's bean nor the element
    // map is filled.
    EXPECT_FALSE(m_Model->AvatarBean());
    EXPECT_TRUE(AvatarDataMgr::Instance().GetElementMap().empty());
    EXPECT_TRUE(m_Log.Contains("## Uni Error ## Cls:AvatarDataMgr Func:GetResourceRequest Info:the catalogue has "
                               "element 1 twice"));
}

TEST_F(AvatarConfigMgrTest, ALipSyncFrameSetsTheWeightsTheMeshHas) {
    const int shapes = m_Body->sharedMesh()->blendShapeCount();
    // The frame is eight values longer than the mesh has shapes, and the surplus must be ignored.
    // Values of 0 to 1 become weights of 0 to 100 and are held to that range: 1.5 gives 100, -0.2
    // gives 0 and 0.5 gives 50.
    std::vector<float> frame(static_cast<std::size_t>(shapes) + 8, 0.5f);
    frame[0] = 1.5f;
    frame[1] = -0.2f;
    m_Rig->SetBlendShapeAnim(frame);
    EXPECT_EQ(m_Body->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(m_Body->GetBlendShapeWeight(1), 0);
    EXPECT_EQ(m_Body->GetBlendShapeWeight(shapes - 1), 50);
    // The same frame drives the tongue and the lower teeth as well, by the same indices.
    EXPECT_EQ(m_Model->Tongue()->GetBlendShapeWeight(0), 100);
    EXPECT_EQ(m_Model->Lower_jaw_teeth()->GetBlendShapeWeight(51), 50);

    // The text form follows the same scale, so "0.25" gives 25 and "2" is held at 100. "loud" and
    // "nan" are skipped and leave the weights of the frame before, 0 and 50.
    m_Rig->SetBlendShapeAnim(std::vector<std::string>{"0.25", "loud", "nan", "2"});
    EXPECT_EQ(m_Body->GetBlendShapeWeight(0), 25);
    EXPECT_EQ(m_Body->GetBlendShapeWeight(1), 0) << "a text that is no number is skipped";
    EXPECT_EQ(m_Body->GetBlendShapeWeight(2), 50);
    EXPECT_EQ(m_Body->GetBlendShapeWeight(3), 100);
}

TEST_F(AvatarConfigMgrTest, TheFigureTakesACopyOfTheDefaultOfItsSex) {
    ASSERT_TRUE(Fetch(NimboTest::AvatarCatalogueJson()));
    int changes = 0;
    AvatarDataMgr::Instance().OnDataChange = [&] { ++changes; };
    struct Case {
        const char* sex;
        int eyeStyle;
    };
    // The sex is compared with its letter case: "Female" is not "female" and gets the male
    // default, style 101.
    for (const Case& c : {Case{"female", 102}, Case{"Female", 101}, Case{"male", 101}}) {
        AvatarDataMgr::Instance().SetSelfSex(c.sex);
        EXPECT_EQ(AvatarDataMgr::Instance().GetSelfAvatarInfo()->Refs.at(0).StyleId, c.eyeStyle) << c.sex;
    }
    // Setting the sex reports a change each time, even for the last call, where the refs were the
    // male default already.
    EXPECT_EQ(changes, 3);
    // Edits the figure right after it took the male default, the moment at which shared refs would
    // spoil that default.
    AvatarDataMgr::Instance().UpdateStyleMap(1, 103);
    AvatarDataMgr::Instance().UpdateColorMap(7, 7001);
    EXPECT_EQ(AvatarDataMgr::Instance().GetBoyRefs(), (std::vector<RefsItem>{{1, 101, {}}}))
        << "editing the figure leaves the default as it was";
    // Choosing a colour for an element with no ref yet creates one whose style is absent.
    EXPECT_EQ(AvatarDataMgr::Instance().GetRefsByElementId(7), (RefsItem{7, {}, 7001}));
}

TEST_F(AvatarConfigMgrTest, TheUploadLogsTheSizeOfTheFigureNeverItsSnapshots) {
    ASSERT_TRUE(Fetch(NimboTest::AvatarCatalogueJson()));
    const std::string head = "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk";
    AvatarDataMgr::Instance().SetSelfHeadPic(head);
    // The body snapshot begins with the head's text, so a single search of the log finds either of
    // them.
    AvatarDataMgr::Instance().SetSelfBodyPic(head + "body");
    // Written before the upload, to compare both the logged size and the body received with the
    // same text.
    const std::string json = Nimbo::AvatarJson::Write(*AvatarDataMgr::Instance().GetSelfAvatarInfo());
    // Empty until the reply comes, so that an empty reply would still count as an answer.
    std::optional<std::string> reply;
    AvatarDataMgr::Instance().UploadAvatarInfo("token", [&](const std::string& text) { reply = text; });
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(*reply, R"({"code":0,"message":"ok","resultCode":"0"})");
    EXPECT_TRUE(m_Log.Contains(" upload url = (" + std::to_string(json.size()) + " bytes)"));
    for (const auto& line : m_Log.Lines()) EXPECT_EQ(line.text.find(head), std::string::npos) << line.text;
    const auto requests = m_Cloud->Requests();
    ASSERT_FALSE(requests.empty());
    // The snapshots are kept out of the log only. The request itself carries the whole figure.
    EXPECT_EQ(requests.back().body, json);
}

TEST_F(AvatarConfigMgrTest, SavedJsonReadsBackAsItsRecord) {
    AvatarDataMgr::SaveJson("figure.txt", Figure({{7, 701, 7001}}));
    EXPECT_TRUE(m_Log.Contains("fileUrl =  " + m_Data.File("figure.txt")));
    const auto read = AvatarDataMgr::LoadJsonFromFile<Nimbo::AvatarInfo>(m_Data.File("figure.txt"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Refs, (std::vector<RefsItem>{{7, 701, 7001}}));

    m_Data.Write("empty.txt", "");
    // Valid JSON whose refs is a number, so it fails on its content and not on its syntax.
    m_Data.Write("broken.txt", "{\"refs\":7}");
    EXPECT_FALSE(AvatarDataMgr::LoadJsonFromFile<Nimbo::AvatarInfo>(m_Data.File("empty.txt")));
    EXPECT_FALSE(AvatarDataMgr::LoadJsonFromFile<Nimbo::AvatarInfo>(m_Data.File("broken.txt")));
    EXPECT_TRUE(m_Log.Contains("refs: not a list"));
    // An empty, a malformed and a missing file all give an empty result and do not throw. The log
    // tells which it was.
    EXPECT_FALSE(AvatarDataMgr::LoadJsonFromFile<Nimbo::AvatarInfo>(m_Data.File("missing.txt")));
    EXPECT_TRUE(m_Log.Contains("Don't Find"));
}

}  // namespace
