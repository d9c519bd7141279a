/*
 * Checks how chosen styles and colours are recorded and put on the figure. UpdateStyleMap and
 * UpdateColorMap keep the choice in the figure's refs and return the merged ref, which UpdateStyle
 * then applies. Depending on the element, that sets a blend shape, a picture on a material slot or
 * a model under a holder. Pictures and bundles can arrive in later frames, so most tests look at
 * the figure both before and after running frames. LoadCatalogue must come first, as it fills the
 * records and shape names that the rest relies on.
 */
#include "avatar/figure/AvatarUpdateData.h"

#include <gtest/gtest.h>

#include "avatar/figure/AvatarBonesMgr.h"
#include "avatar/support/AvatarCatalogueJson.h"
#include "avatar/support/AvatarFigureFixture.h"
#include "avatar/support/AvatarStyleModels.h"
#include "engine/assets/Texture2D.h"
#include "framework/util/MD5.h"
#include "support/FrameWait.h"
#include "support/PictureServer.h"

namespace {

using Nimbo::AvatarUpdateData;
using Nimbo::RefsItem;

// Element ids of the sample catalogue.
constexpr int kEyeId = 1, kNoseId = 2, kEyebrowId = 6, kHairId = 7, kBeardId = 8, kGlassesId = 9, kClothId = 10;

class AvatarUpdateDataTest : public NimboTest::AvatarFigureFixture {
protected:
    AvatarUpdateData& Apply() { return AvatarUpdateData::Instance(); }
    // Goes by shape name, so a test does not depend on the order of shapes in the mesh. A name the
    // table does not have throws.
    float Weight(const std::string& shape) const { return m_Body->GetBlendShapeWeight(m_Model->BsDic().at(shape)); }
    std::shared_ptr<Engine::Material> Slot(int slot) const { return m_Body->sharedMaterials().at(slot); }
    int LiveChildren(const std::string& holder) const {
        int live = 0;
        const Engine::Transform* transform = Holder(holder)->transform();
        // A destroyed object can remain among the children until the frame ends, so only those
        // still alive are counted. This is what lets a test see a removal at once.
        for (int i = 0; i < transform->childCount(); ++i) live += transform->GetChild(i)->gameObject()->IsAlive();
        return live;
    }
    static std::string HairModel(const std::string& asset) {
        // Both bones exist in the sample figure's skeleton, so these models bind without a message
        // in the log.
        return NimboTest::AvatarStyleModels::StyleModel(asset, {"Head", "Neck"});
    }
};

TEST_F(AvatarUpdateDataTest, ChoicesKeepOneRefPerElementInTheOrderFirstChosen) {
    LoadCatalogue(NimboTest::AvatarCatalogueJson(), "male");
    // Each call returns the merged ref. Element 7 goes from style 701 alone to 701 with colour
    // 7001, and later to 702 with the colour kept.
    EXPECT_EQ(Apply().UpdateStyleMap(kHairId, 701), (RefsItem{kHairId, 701, std::nullopt}));
    EXPECT_EQ(Apply().UpdateColorMap(kHairId, 7001), (RefsItem{kHairId, 701, 7001}));
    // The colour comes first here, which makes a ref without a style that the next call completes.
    EXPECT_EQ(Apply().UpdateColorMap(kClothId, 10001), (RefsItem{kClothId, std::nullopt, 10001}));
    EXPECT_EQ(Apply().UpdateStyleMap(kClothId, 1001), (RefsItem{kClothId, 1001, 10001}));
    EXPECT_EQ(Apply().UpdateStyleMap(kHairId, 702), (RefsItem{kHairId, 702, 7001}));
    // Hair was changed last but stays in front, because a new choice rewrites the element's ref in
    // its place.
    const std::vector<RefsItem> expected = {{kHairId, 702, 7001}, {kClothId, 1001, 10001}};
    EXPECT_EQ(m_Model->AvatarInfo()->Refs, expected);
    EXPECT_EQ(Apply().GetRefsByElementId(kClothId), (RefsItem{kClothId, 1001, 10001}));
    // An element nobody has chosen for has no ref, and asking for it does not create one.
    EXPECT_FALSE(Apply().GetRefsByElementId(kEyeId));
}

TEST_F(AvatarUpdateDataTest, AFaceStyleSetsItsShapeAndClearsOnlyItsSisters) {
    LoadCatalogue(NimboTest::AvatarCatalogueJson(), "male");
    // Weights set by hand on two elements: Eye.01 must be cleared by the eye style below, while
    // Nose.02 must outlast it and go only when a nose style is set.
    m_Body->SetBlendShapeWeight(m_Model->BsDic().at("BS_Nose.02"), 100);
    m_Body->SetBlendShapeWeight(m_Model->BsDic().at("BS_Eye.01"), 60);
    Apply().UpdateStyle({kEyeId, 102, std::nullopt});
    EXPECT_EQ(Apply().currentName(), "BS_Eye.02");
    EXPECT_EQ(Weight("BS_Eye.02"), 100);
    EXPECT_EQ(Weight("BS_Eye.01"), 0);
    EXPECT_EQ(Weight("BS_Nose.02"), 100) << "another element's shape stays";
    Apply().UpdateStyle({kNoseId, 201, std::nullopt});
    EXPECT_EQ(Weight("BS_Nose.01"), 100);
    EXPECT_EQ(Weight("BS_Nose.02"), 0);
    EXPECT_EQ(Weight("BS_Eye.02"), 100);
}

TEST_F(AvatarUpdateDataTest, AMaleFigureKeepsItsBeardWhileAnotherPictureChanges) {
    NimboTest::PictureServer pictures;
    LoadCatalogue(NimboTest::AvatarCatalogueJson(), "male", pictures.Url("/"));
    Apply().UpdateStyle({kBeardId, 801, std::nullopt});
    EXPECT_EQ(Slot(2), m_BoyMat) << "the body shows until the beard picture arrives";
    EXPECT_EQ(Slot(0), m_BoyMat);
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return SlotPicture(2) != nullptr; }));
    // Keeps the material itself, so the checks below notice a replacement and not just a different
    // picture.
    const auto beard = Slot(2);
    EXPECT_EQ(beard->shader(), "Unlit/Transparent");

    Apply().UpdateStyle({kEyebrowId, 601, std::nullopt});
    EXPECT_EQ(Slot(2), beard);
    // Until its picture arrives the eyebrow slot shows the shared transparent material, whereas
    // the beard slot shows the body.
    EXPECT_EQ(Slot(1), m_Transparent);
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return SlotPicture(1) != nullptr; }));
    EXPECT_EQ(Slot(2), beard) << "each slot keeps its own picture";
    // The picture goes on a material of the slot's own. Written to the shared one, it would appear
    // wherever that material is used.
    EXPECT_NE(Slot(1), m_Transparent) << "the shared transparent material is not changed";
    EXPECT_FALSE(m_Transparent->mainTexture());

    Apply().UpdateStyle({kBeardId, 802, std::nullopt});
    // Changing to another beard shows the bare body again until the new picture is there, so the
    // old beard is not kept in the meantime.
    EXPECT_EQ(Slot(2), m_BoyMat);
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return SlotPicture(2) != nullptr; }));
}

TEST_F(AvatarUpdateDataTest, EveryPictureChangeOfAFemaleFigureShowsHerBodyOnSlotsZeroAndTwo) {
    LoadCatalogue(NimboTest::AvatarCatalogueJson(), "female");
    // Only the picture of style 601 is stored locally. Style 602 has none, which is what leads to
    // the default texture further down.
    StorePicture("avatar/eyebrow_01.png");
    Apply().UpdateStyle({kEyebrowId, 601, std::nullopt});
    // On a female figure the eyebrow change also sets slots 0 and 2 to her body, so slot 2 never
    // shows a beard.
    EXPECT_EQ(Slot(0), m_GirlMat);
    EXPECT_EQ(Slot(2), m_GirlMat);
    ASSERT_TRUE(SlotPicture(1)) << "a local picture arrives at once";
    Apply().UpdateStyle({kEyebrowId, 602, std::nullopt});
    EXPECT_TRUE(NimboTest::RunFramesUntil([&] { return SlotPicture(1) == m_Model->DefTexture2D(); }))
        << "a picture that cannot be loaded";
    EXPECT_EQ(Slot(0), m_GirlMat);
    EXPECT_EQ(Slot(2), m_GirlMat);
}

TEST_F(AvatarUpdateDataTest, AModelIsSwappedInOnTheFiguresBonesWithItsColour) {
    LoadCatalogue(NimboTest::AvatarCatalogueJson(), "male");
    // Tail is not a bone of the figure, to show what binding does with a name it cannot find.
    StoreBundle(701, NimboTest::AvatarStyleModels::StyleModel("style7_01", {"Head", "Neck", "Tail"}));
    Apply().UpdateStyleMap(kHairId, 701);
    // The style is recorded first, so the colour call returns a ref with both, 701 and 7001, and
    // the model arrives already coloured.
    Apply().UpdateStyle(Apply().UpdateColorMap(kHairId, 7001));
    EXPECT_EQ(LiveChildren("Hair_GRP"), 0) << "nothing before the bundle is read";
    RunFrames(2);
    ASSERT_EQ(LiveChildren("Hair_GRP"), 1);
    Engine::GameObject* model = Holder("Hair_GRP")->transform()->GetChild(0)->gameObject();
    // The layer has to be set on the model and on the objects below it, as the skin is a child
    // with a layer of its own.
    EXPECT_EQ(model->layer(), AvatarUpdateData::kFigureLayer);
    auto* skin = model->GetComponentInChildren<Engine::SkinnedMeshRenderer>();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->gameObject()->layer(), AvatarUpdateData::kFigureLayer);
    Engine::Transform* skeleton = m_Model->CurAvatarModel()->transform()->Find("Root");
    // The unknown bone leaves a null in its place. Dropping it would move the bones after it to
    // other indices, and a skin's weights refer to bones by index.
    const std::vector<Engine::Transform*> expected = {skeleton->Find("Hips/Spine/Chest/Neck/Head"),
                                                      skeleton->Find("Hips/Spine/Chest/Neck"), nullptr};
    EXPECT_EQ(skin->bones(), expected);
    EXPECT_TRUE(m_Log.Contains("骨骼绑定错误:Tail"));
    // The same colour 7001 is plain white here. Through the rig component it comes out at 1.2
    // intensity.
    EXPECT_EQ(skin->material().GetColor("_EmissionColor"), glm::vec4(1, 1, 1, 1));
}

TEST_F(AvatarUpdateDataTest, TheBoneMapIsBuiltOnceAndDroppedOnlyByRemoveBones) {
    LoadCatalogue(NimboTest::AvatarCatalogueJson(), "male");
    StoreBundle(701, NimboTest::AvatarStyleModels::StyleModel("style7_01", {"Head"}));
    StoreBundle(702, NimboTest::AvatarStyleModels::StyleModel("style7_02", {"Extra"}));
    Apply().UpdateStyle({kHairId, 701, std::nullopt});
    RunFrames(2);
    Engine::GameObject* avatar = m_Model->CurAvatarModel();
    EXPECT_TRUE(Nimbo::AvatarBonesMgr::Instance().HasBones(avatar));
    // The new bone joins the skeleton only after the first binding has built the map, so the
    // second model cannot find it although it is there.
    Engine::GameObject::Create("Extra")->transform()->SetParent(avatar->transform()->Find("Root"), false);
    Apply().UpdateStyle({kHairId, 702, std::nullopt});
    RunFrames(2);
    EXPECT_TRUE(m_Log.Contains("骨骼绑定错误:Extra")) << "the map of the first binding is reused";
    // Dropping the map makes the next binding build a new one. The call with null must simply do
    // nothing.
    Nimbo::AvatarBonesMgr::Instance().RemoveBones(avatar);
    Nimbo::AvatarBonesMgr::Instance().RemoveBones(nullptr);
    EXPECT_FALSE(Nimbo::AvatarBonesMgr::Instance().HasBones(avatar));
    // Clears the message of the first failed binding, which would otherwise make the last check
    // fail.
    m_Log.Clear();
    Apply().UpdateStyle({kHairId, 701, std::nullopt});
    RunFrames(2);
    Apply().UpdateStyle({kHairId, 702, std::nullopt});
    RunFrames(2);
    EXPECT_FALSE(m_Log.Contains("骨骼绑定错误")) << "a new map holds the new bone";
}

TEST_F(AvatarUpdateDataTest, AStyleWithoutAFileLeavesTheHolderEmpty) {
    auto reply = NimboTest::AvatarCatalogueJson();
    // Style 902 has no file, so it stands for wearing no glasses. The model of 901 must go without
    // a frame being run.
    reply["Data"]["element"]["clothesElements"]["glassElement"]["styles"][1]["fileUrl"] = "";
    LoadCatalogue(reply, "male");
    StoreBundle(901, NimboTest::AvatarStyleModels::StyleModel("style9_01", {"Head"}));
    Apply().UpdateStyle({kGlassesId, 901, std::nullopt});
    RunFrames(2);
    ASSERT_EQ(LiveChildren("Glasses_GRP"), 1);
    Apply().UpdateStyle({kGlassesId, 902, std::nullopt});
    EXPECT_EQ(LiveChildren("Glasses_GRP"), 0) << "at once";
}

TEST_F(AvatarUpdateDataTest, ABundleThatDoesNotMatchItsMd5ChangesNothing) {
    const std::string good = HairModel("style7_02");
    auto reply = NimboTest::AvatarCatalogueJson();
    auto& hairStyles = reply["Data"]["element"]["headElements"]["hairElement"]["styles"];
    // Style 701 gets the MD5 of other bytes, so its bundle cannot match, while 702 gets its true
    // MD5 in capitals.
    hairStyles[0]["fileMd5"] = VadevFramework::MD5::Get("other bytes");
    std::string upper = VadevFramework::MD5::Get(good);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    hairStyles[1]["fileMd5"] = upper;
    LoadCatalogue(reply, "male");
    StoreBundle(701, HairModel("style7_01"));
    StoreBundle(702, good);
    // The good bundle goes on first, so that there is a model which the rejected one must leave in
    // place.
    Apply().UpdateStyle({kHairId, 702, std::nullopt});
    RunFrames(2);
    ASSERT_EQ(LiveChildren("Hair_GRP"), 1) << "a matching MD5, in either letter case";
    Engine::GameObject* shown = Holder("Hair_GRP")->transform()->GetChild(0)->gameObject();

    Apply().UpdateStyle({kHairId, 701, std::nullopt});
    RunFrames(2);
    ASSERT_EQ(LiveChildren("Hair_GRP"), 1);
    // Compares the object itself: the old model must remain, not be removed and built again.
    EXPECT_EQ(Holder("Hair_GRP")->transform()->GetChild(0)->gameObject(), shown);
    EXPECT_TRUE(m_Log.Contains("## Uni Error ## Cls:AvatarUpdateData Func:UpdateStyle StyleId:701 "
                               "Info:the downloaded file does not match its MD5"));
}

TEST_F(AvatarUpdateDataTest, ASlowEarlierChoiceNeverReplacesALaterOne) {
    NimboTest::PictureServer pictures;
    auto reply = NimboTest::AvatarCatalogueJson();
    // The second hair and the second eyebrow have no file, so they take effect at once and
    // overtake the slower first choices.
    reply["Data"]["element"]["headElements"]["hairElement"]["styles"][1]["fileUrl"] = "";
    reply["Data"]["element"]["headElements"]["eyebrowElement"]["styles"][0]["fileUrl"] = "icon.png";
    reply["Data"]["element"]["headElements"]["eyebrowElement"]["styles"][1]["fileUrl"] = "";
    LoadCatalogue(reply, "male", pictures.Url("/"));
    StoreBundle(701, HairModel("style7_01"));

    // The choice is recorded as well as applied, because a late result is judged against the refs:
    // by the time 701 is ready, they already say 702.
    Apply().UpdateStyle(Apply().UpdateStyleMap(kHairId, 701));     // its bundle is read in a later frame
    Apply().UpdateStyle(Apply().UpdateStyleMap(kHairId, 702));     // no bundle: at once
    Apply().UpdateStyle(Apply().UpdateStyleMap(kEyebrowId, 601));  // its picture comes over HTTP
    Apply().UpdateStyle(Apply().UpdateStyleMap(kEyebrowId, 602));  // no picture: at once
    // Makes sure that the picture was really asked for. Without this the test could pass before
    // the late answer had a chance to arrive.
    ASSERT_TRUE(NimboTest::RunFramesUntil([&] { return pictures.hits() > 0; }));
    // Leaves time for the old bundle and the old picture to come in, which is when they could
    // wrongly replace the later choices.
    RunFrames(10);
    EXPECT_EQ(LiveChildren("Hair_GRP"), 0) << "the figure shows the hair of its refs: none";
    EXPECT_EQ(Slot(1), m_Transparent) << "and the eyebrow of its refs: no picture";
    EXPECT_EQ(Apply().GetRefsByElementId(kHairId)->StyleId, 702);
}

}  // namespace
