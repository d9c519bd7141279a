/*
 * Drives the style and colour chooser inside the real editing group, not on its own. A catalogue
 * is bent and served with its thumbnails, the avatar command loads it, and the figure's edit
 * button opens the group that holds the chooser. Tests then tap entries or send avatar events, and
 * read back the listed and ticked ids, the refs the figure wears and the events noted on the way.
 * The group must be open before the chooser is fetched, so each test starts with the editing
 * helper.
 */
#include "avatar/chooser/AvatarStyleChoosePresenter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "avatar/chooser/AvatarStyleChooseView.h"
#include "avatar/chooser/ColorItem.h"
#include "avatar/chooser/ShapeItem.h"
#include "avatar/figure/AvatarUpdateData.h"
#include "avatar/records/AvatarRecords.h"
#include "avatar/support/AvatarFigureScreenTest.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/RawImage.h"
#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AvatarEventID.h"
#include "framework/textures/TextureLoader.h"
#include "support/FrameWait.h"
#include "support/LogCapture.h"
#include "support/TestImages.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;
using Ids = std::vector<int>;

constexpr int kEye = 1;
constexpr int kNose = 2;
// Thumbnails are encoded at this size and recognised by this width once loaded, so it has to
// differ from the width of the picture an entry shows while it waits.
constexpr int kThumbSize = 4;

class AvatarStyleChoosePresenterTest : public AvatarFigureScreenTest {
public:
    void SetUp() override {
        AvatarFigureScreenTest::SetUp();
        // The key 55 is the view id under which Chooser() later finds the held view, so the two
        // must agree.
        VadevFramework::Container::Regist<VadevFramework::IView, Nimbo::AvatarStyleChooseView>(Engine::Value(55));
        // Both events go to one handler, which tells them apart by id.
        for (AvatarEventID id : {AvatarEventID::RightColorHide, AvatarEventID::SetDefStyleSelect})
            m_Events.Register(id, OnEvent::Bind<&AvatarStyleChoosePresenterTest::Note>(this));
    }
    // The catalogue with the eye's styles of three sexes and three colours out of order.
    nlohmann::json BentCatalogue() const {
        nlohmann::json catalogue = Catalogue();
        nlohmann::json& eye = catalogue["Data"]["element"]["headElements"]["eyeElement"];
        // Copied before the array is emptied on the next line. The new styles keep all its other
        // fields and differ in id, sex and thumbnail alone.
        nlohmann::json style = eye["styles"][0];
        eye["styles"] = nlohmann::json::array();
        // Null and the empty string are both a style for either sex: 101 and 104 are expected in
        // the male and the female list alike, while 102 and 103 appear in one each.
        for (auto [id, sex] :
             {std::pair<int, nlohmann::json>{101, nullptr}, {102, "female"}, {103, "male"}, {104, ""}}) {
            style["id"] = id;
            style["sex"] = sex;
            style["thumbUrl"] = "avatar/thumb_" + std::to_string(id) + ".png";
            eye["styles"].push_back(style);
        }
        // The ids start with the highest, so a list in catalogue order cannot pass for a sorted
        // one. The texts cover six digits, eight digits with the alpha last, and a text that
        // cannot be read as a colour.
        eye["colors"] = {{{"id", 5003}, {"argb", "#FF0000"}},
                         {{"id", 5001}, {"argb", "#00FF0080"}},
                         {{"id", 5002}, {"argb", "no colour"}}};
        return catalogue;
    }
    // The editing group over `catalogue` for a saved figure of `sex`, every thumbnail served as a small PNG.
    void Editing(const nlohmann::json& bent, const char* sex = "male") {
        // Works on a copy, as the id and sex are changed. With an id set, loading ends on the
        // figure, whose edit button is tapped below; without one it would end on the sex choice.
        nlohmann::json catalogue = bent;
        catalogue["Data"]["id"] = 31;
        catalogue["Data"]["sex"] = sex;
        Serve(catalogue);
        const std::vector<std::uint8_t> png = EncodePng(kThumbSize, kThumbSize, 4);
        // Walks every style of every part, not just the eye's, because a test may switch to
        // another part. The files are in place before the command runs, so no request can come
        // ahead of its picture.
        for (const auto& group : catalogue["Data"]["element"])
            for (const auto& part : group)
                for (const auto& style : part["styles"]) {
                    const std::filesystem::path file =
                        m_CloudData.path() / "files" / style["thumbUrl"].get<std::string>();
                    // The thumbnail paths have a folder of their own, and an ofstream does not
                    // create folders.
                    std::filesystem::create_directories(file.parent_path());
                    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), png.size());
                }
        RunAvatarCommand();
        ASSERT_TRUE(RunUntilLoaded());
        View().BtnEdit()->m_TapEvent();
        // The four views of the editing group; 55 is the chooser.
        ASSERT_EQ(Shown(), "52 53 55 56");
    }
    // Needs view 55 to be held, so it is called after Editing(). The cast is to a reference and
    // throws if the held view is of another type.
    static Nimbo::AvatarStyleChooseView& Chooser() {
        return dynamic_cast<Nimbo::AvatarStyleChooseView&>(*VadevFramework::UIManager::Instance().State().HeldView(55));
    }
    // Ids come in list order. With `marked` they are the ticked entries alone, so comparing with
    // one id also proves that no other entry is ticked.
    static Ids StyleIds(bool marked = false) {
        Ids ids;
        for (const Nimbo::ShapeItem* item : Chooser().ShapeItemList())
            if (!marked || item->IsSelect()) ids.push_back(item->Id());
        return ids;
    }
    static Ids ColorIds(bool marked = false) {
        Ids ids;
        for (const Nimbo::ColorItem* item : Chooser().ColorItemList())
            if (!marked || item->IsSelect()) ids.push_back(item->Id());
        return ids;
    }
    static std::optional<Nimbo::RefsItem> Ref(int element) {
        return Nimbo::AvatarUpdateData::Instance().GetRefsByElementId(element);
    }
    // True for an empty list too, so the list's ids are checked before waiting on this. An entry
    // whose picture is no Texture, or has another width, still counts as waiting.
    static bool ThumbnailsArrived() {
        for (const Nimbo::ShapeItem* item : Chooser().ShapeItemList()) {
            const auto* texture = dynamic_cast<const Engine::Texture*>(item->Image()->texture().get());
            if (!texture || texture->width() != kThumbSize) return false;
        }
        return true;
    }
    void Note(int id, const Engine::ObjectArray& param) {
        std::string text =
            id == static_cast<int>(AvatarEventID::RightColorHide) ? "RightColorHide" : "SetDefStyleSelect";
        // As<bool>() gives null for another type, so the text gets a suffix only when the first
        // parameter is a bool.
        if (!param.empty())
            if (const bool* flag = param[0].As<bool>()) text += *flag ? "[true]" : "[false]";
        m_Sent.push_back(text);
    }
    // Hands the notes over and leaves the list empty, so each call covers just what was sent since
    // the last one.
    std::vector<std::string> TakeSent() { return std::exchange(m_Sent, {}); }

    VadevFramework::EventRegisterHelper m_Events{EventSystemManager::Instance()};
    std::vector<std::string> m_Sent;
};

// A figure's sex and the style ids it should be offered, in catalogue order.
struct SexCase {
    const char* sex;
    Ids listed;
};

class AvatarStyleChooseSexTest : public AvatarStyleChoosePresenterTest,
                                 public ::testing::WithParamInterface<SexCase> {};

TEST_P(AvatarStyleChooseSexTest, TheFigureSexesStylesAreListedWithThumbnailsAndTheWornOneTicked) {
    Editing(BentCatalogue(), GetParam().sex);
    // Nothing has picked a part yet, so this shows that the chooser opens on the eye.
    EXPECT_EQ(dynamic_cast<Nimbo::AvatarStyleChoosePresenter&>(*Chooser().Presenter()).ElementId(), kEye);
    EXPECT_EQ(StyleIds(), GetParam().listed);
    const std::optional<Nimbo::RefsItem> worn = Ref(kEye);
    // Stays empty when the figure has no eye style or wears one that its sex is not offered; then
    // no entry may be ticked.
    Ids expected;
    if (worn && worn->StyleId)
        for (int id : GetParam().listed)
            if (id == *worn->StyleId) expected.push_back(id);
    EXPECT_EQ(StyleIds(true), expected);
    EXPECT_TRUE(Chooser().StyleContentShown());
    EXPECT_FALSE(Chooser().ColorContentShown());
    EXPECT_TRUE(RunFramesUntil(ThumbnailsArrived, std::chrono::seconds(10)));
}

// From the four styles 101 (null), 102 (female), 103 (male) and 104 (empty), a male figure drops
// 102 and a female one drops 103.
INSTANTIATE_TEST_SUITE_P(Sexes, AvatarStyleChooseSexTest,
                         ::testing::Values(SexCase{"male", {101, 103, 104}}, SexCase{"female", {101, 102, 104}}));

TEST_F(AvatarStyleChoosePresenterTest, PressingAStyleTicksItAloneAndDressesTheFigure) {
    Editing(BentCatalogue());
    // The male list is 101, 103, 104, so this presses 104 and then 101. The second press shows
    // that the earlier tick is taken off and the ref is overwritten.
    for (std::size_t pressed : {std::size_t{2}, std::size_t{0}}) {
        Nimbo::ShapeItem* item = Chooser().ShapeItemList()[pressed];
        item->Tap()->m_TapEvent();
        EXPECT_EQ(StyleIds(true), Ids{item->Id()});
        ASSERT_TRUE(Ref(kEye) && Ref(kEye)->StyleId);
        EXPECT_EQ(*Ref(kEye)->StyleId, item->Id());
    }
}

TEST_F(AvatarStyleChoosePresenterTest, RightAfterOpeningTheColoursAreTheEyesSortedWithTheLowestTicked) {
    Editing(BentCatalogue());
    // With a chosen colour on the ref, that one would be ticked. Clearing it makes the chooser
    // fall back to the first colour after sorting, 5001.
    for (Nimbo::RefsItem& ref : m_Model->AvatarInfo()->Refs) ref.ColorId.reset();  // no colour chosen
    EventSystemManager::Instance().Send(AvatarEventID::EnterColor);
    EXPECT_FALSE(Chooser().StyleContentShown());
    EXPECT_TRUE(Chooser().ColorContentShown());
    EXPECT_EQ(ColorIds(), (Ids{5001, 5002, 5003}));
    EXPECT_EQ(ColorIds(true), Ids{5001});
    const auto& colors = m_Model->ElementMap().at(kEye)->Colors;
    EXPECT_EQ(colors.front()->Id, 5001);  // the catalogue's own list is sorted
    // Entry 0 is 5001, "#00FF0080": green FF gives 1.0 and alpha 80 is 128 of 255, about 0.502.
    const Engine::Color green = Chooser().ColorItemList()[0]->Image()->color();
    EXPECT_FLOAT_EQ(green.g, 1.0f);
    EXPECT_NEAR(green.a, 128.0f / 255.0f, 1e-4);
    EXPECT_EQ(Chooser().ColorItemList()[1]->Image()->color().a, 0.0f);  // no colour: transparent

    // Entry 2 is 5003, the highest id, so a tick on it cannot come from the fallback to the
    // lowest.
    Chooser().ColorItemList()[2]->Tap()->m_TapEvent();
    EXPECT_EQ(ColorIds(true), Ids{5003});
    ASSERT_TRUE(Ref(kEye) && Ref(kEye)->ColorId);
    EXPECT_EQ(*Ref(kEye)->ColorId, 5003);
    // Listed again, the chosen colour is the ticked one.
    Chooser().RecycleColor();
    // The colour list was just recycled, so this event has to fill it again. The ref now holds
    // 5003, which wins over the lowest id.
    EventSystemManager::Instance().Send(AvatarEventID::EnterColor);
    EXPECT_EQ(ColorIds(true), Ids{5003});
}

TEST_F(AvatarStyleChoosePresenterTest, APartWithoutColoursHidesTheColourTabAndShowsItsStyles) {
    Editing(BentCatalogue());
    // Despite the event's name, true means that the part has colours and the tab stays. The eye
    // sends it while the group opens.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"RightColorHide[true]"});
    EventSystemManager::Instance().Send(AvatarEventID::EnterColor);
    ASSERT_TRUE(Chooser().ColorContentShown());
    // The nose comes while the colours are showing. It has none, so the flag is false, and the
    // chooser also goes back to the styles and asks for the style tab to be marked.
    EventSystemManager::Instance().Send(AvatarEventID::UpdateStyle, Engine::ObjectArray{Engine::Value(kNose)});
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"RightColorHide[false]", "SetDefStyleSelect"}));
    EXPECT_TRUE(Chooser().StyleContentShown());
    EXPECT_FALSE(Chooser().ColorContentShown());
    EXPECT_EQ(StyleIds(), (Ids{201, 202}));
    EXPECT_TRUE(ColorIds().empty());
    EventSystemManager::Instance().Send(AvatarEventID::EnterStyle);  // listed already: the same entries
    EXPECT_EQ(StyleIds(), (Ids{201, 202}));
}

TEST_F(AvatarStyleChoosePresenterTest, AThumbnailArrivingAfterItsEntryWasReboundIsDropped) {
    Editing(BentCatalogue());
    Nimbo::ShapeItem* item = Chooser().ShapeItemList()[0];
    // Its thumbnail stays unset, so binding it starts no load that could change the picture and
    // hide the effect of the late one.
    Nimbo::StylesItem blank;
    blank.Id = 999;
    Nimbo::StylesItem late;
    late.Id = 998;
    late.Thumb = "avatar/thumb_late.png";  // never loaded before: it arrives in a later frame
    const std::vector<std::uint8_t> png = EncodePng(kThumbSize, kThumbSize, 4);
    // The file must be real: a failed load would also leave the placeholder and prove nothing. The
    // stream is a temporary, closed at the end of this statement, before the load is asked for.
    std::ofstream(m_CloudData.path() / "files" / late.Thumb, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Bind, recycle and bind again with no frame in between, so the first picture is still on its
    // way when the entry already belongs to 999.
    item->SetData(kEye, m_Model->AvatarBean()->Data->RootPath, late);
    item->SetRecycleData();
    item->SetData(kEye, m_Model->AvatarBean()->Data->RootPath, blank);  // no thumbnail of its own
    const auto placeholder = item->Image()->texture();
    // Waits until no task and no loader is left. Checked earlier, the placeholder would be there
    // simply because the picture had not come yet.
    ASSERT_TRUE(RunFramesUntil(
        [] {
            return VadevFramework::TextureLoader::TaskCount() == 0 && VadevFramework::TextureLoader::LoaderCount() == 0;
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(item->Image()->texture(), placeholder);
    EXPECT_EQ(item->Id(), 999);
}

TEST_F(AvatarStyleChoosePresenterTest, RequestsThatNameNoPartOrLackTheirIdsChangeNothing) {
    nlohmann::json catalogue = BentCatalogue();
    // Leaves the nose in the catalogue but without styles, for the last part of this test.
    catalogue["Data"]["element"]["headElements"]["noseElement"]["styles"] = nlohmann::json::array();
    Editing(catalogue);
    const Ids shown = StyleIds();
    const std::optional<Nimbo::RefsItem> worn = Ref(kEye);
    LogCapture log;
    // In turn: no parameter, a text for the part, a part without the chosen id, and a text for the
    // id. 103 is a style this male figure is offered, so reading "103" as a number could show up
    // in the ref.
    const Engine::ObjectArray hostile[] = {
        {}, {Engine::Value("1")}, {Engine::Value(1)}, {Engine::Value(1), Engine::Value("103")}};
    for (const Engine::ObjectArray& param : hostile) {
        EventSystemManager::Instance().Send(AvatarEventID::UpdateStyleMap, param);
        EventSystemManager::Instance().Send(AvatarEventID::UpdateColorMap, param);
    }
    EXPECT_EQ(Ref(kEye), worn);
    // No parameter, then a text where the part's number belongs. Both leave the eye's list
    // standing.
    EventSystemManager::Instance().Send(AvatarEventID::UpdateStyle);
    EventSystemManager::Instance().Send(AvatarEventID::UpdateStyle, Engine::ObjectArray{Engine::Value("2")});
    EXPECT_EQ(StyleIds(), shown);

    // A number that matches no part is treated differently from a malformed request: it is logged
    // and the lists are emptied, so asking for colours afterwards finds none.
    EventSystemManager::Instance().Send(AvatarEventID::UpdateStyle, Engine::ObjectArray{Engine::Value(99)});
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:AvatarStyleChoosePresenter Func:UpdateStyle"));
    EXPECT_TRUE(StyleIds().empty());
    EventSystemManager::Instance().Send(AvatarEventID::EnterColor);
    EXPECT_TRUE(ColorIds().empty());

    EventSystemManager::Instance().Send(AvatarEventID::UpdateStyle, Engine::ObjectArray{Engine::Value(kNose)});
    EXPECT_TRUE(StyleIds().empty());  // a part without styles lists none
    EventSystemManager::Instance().Send(AvatarEventID::HttpTextureError);
    EXPECT_EQ(LastToast(), "No network");
}

}  // namespace
}  // namespace NimboTest
