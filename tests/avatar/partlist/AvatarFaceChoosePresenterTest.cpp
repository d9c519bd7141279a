/*
 * Taps the buttons of the avatar part list and sends its panel event, then checks which parts are
 * marked, which list and arrows show, and what is sent. The fixture enters the editing group from
 * a loaded figure, reaches the list as the view held under 52, and writes three avatar events as
 * short texts into one shared buffer. Entering the group already sends events, so a test that
 * compares what a tap sends first empties the buffer with TakeSent.
 */
#include "avatar/partlist/AvatarFaceChoosePresenter.h"

#include <gtest/gtest.h>

#include "avatar/partlist/AvatarFaceChooseView.h"
#include "avatar/records/AvatarRecords.h"
#include "avatar/support/AvatarFigureScreenTest.h"
#include "framework/core/Container.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/ids/AvatarEventID.h"
#include "support/LogCapture.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using Nimbo::AvatarFigurePart;
using VadevFramework::AvatarEventID;
using VadevFramework::EventSystemManager;
using VadevFramework::OnEvent;

class AvatarFaceChoosePresenterTest : public AvatarFigureScreenTest {
public:
    void SetUp() override {
        AvatarFigureScreenTest::SetUp();
        // The number here is the one List() looks the held view up by, and the first of the four
        // that Editing() expects to be shown.
        VadevFramework::Container::Regist<VadevFramework::IView, Nimbo::AvatarFaceChooseView>(Engine::Value(52));
        // One handler serves all three events and tells them apart by the id it is given, so the
        // buffer keeps their order across the ids.
        for (AvatarEventID id : {AvatarEventID::UpdateStyle, AvatarEventID::HalfBody, AvatarEventID::WholeBody})
            m_Events.Register(id, OnEvent::Bind<&AvatarFaceChoosePresenterTest::Note>(this));
    }
    // The editing group, entered from the figure alone.
    void Editing(const char* sex = "male") {
        // The figure has to be shown before its edit button can be tapped; the tap then adds the
        // other views of the group around it.
        LoadAlone(sex);
        FigureView().BtnEdit()->m_TapEvent();
        ASSERT_EQ(Shown(), "52 53 55 56");
    }
    static Nimbo::AvatarMyFigureView& FigureView() { return View(); }
    static Nimbo::AvatarFaceChooseView& List() {
        // The view is dereferenced and cast by reference, so a test may call this only once
        // Editing() has brought the list up. A view of another type throws std::bad_cast.
        return dynamic_cast<Nimbo::AvatarFaceChooseView&>(*VadevFramework::UIManager::Instance().State().HeldView(52));
    }
    // The parts whose markers are selected, in the list's order.
    static std::vector<AvatarFigurePart> Marked() {
        std::vector<AvatarFigurePart> marked;
        // Walks the enum values from 0 upward and skips a part without a marker. Expected vectors
        // must therefore be written in enum order, not in the order of the taps.
        for (int i = 0; i < Nimbo::kAvatarFigurePartCount; ++i)
            if (const auto* marker = List().PartTable(static_cast<AvatarFigurePart>(i)); marker && marker->IsSelect())
                marked.push_back(static_cast<AvatarFigurePart>(i));
        return marked;
    }
    // Takes the getter as a member pointer so that a table row can name its element. The id is
    // read from the model at the moment of the call, and the element must be there.
    std::string Id(std::shared_ptr<Nimbo::DetailElement> (Nimbo::IAvatarModel::*element)() const) const {
        return std::to_string(((*m_Model).*element)()->Id);
    }
    void Note(int id, const Engine::ObjectArray& param) {
        std::string text = id == static_cast<int>(AvatarEventID::UpdateStyle) ? "UpdateStyle"
                           : id == static_cast<int>(AvatarEventID::HalfBody)  ? "HalfBody"
                                                                              : "WholeBody";
        // A first parameter that is an int goes into brackets, as in "UpdateStyle[7]"; without one
        // the bare name is recorded, as for "HalfBody".
        if (!param.empty())
            if (const int* value = param[0].As<int>()) text += "[" + std::to_string(*value) + "]";
        m_Sent.push_back(text);
    }
    // Hands over the recorded texts and leaves the buffer empty, so the next call returns just
    // what was sent in between.
    std::vector<std::string> TakeSent() { return std::exchange(m_Sent, {}); }

    VadevFramework::EventRegisterHelper m_Events{EventSystemManager::Instance()};
    std::vector<std::string> m_Sent;
};

TEST_F(AvatarFaceChoosePresenterTest, ShownAfreshTheFaceListIsAtItsTopWithTheEyeChosen) {
    Editing();
    EXPECT_TRUE(List().FaceListShown());
    EXPECT_FALSE(List().ClothesListShown());
    EXPECT_EQ(List().ArrowsShown(), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(List().FaceContentY(), 0.0f);
    EXPECT_EQ(Marked(), std::vector<AvatarFigurePart>{AvatarFigurePart::Eye});
    EXPECT_TRUE(List().BeardShown());
    // The figure frames itself as it is shown first; the list's choice comes last.
    const std::vector<std::string> sent = TakeSent();
    // Stops the test before the two-from-the-end iterator below could point ahead of the first
    // entry.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(sent.end() - 2, sent.end()),
              (std::vector<std::string>{"UpdateStyle[" + Id(&Nimbo::IAvatarModel::ElementEye) + "]", "HalfBody"}));
}

TEST_F(AvatarFaceChoosePresenterTest, EachPartMarksItselfAloneInItsListAndTellsItsElementAndFraming) {
    using M = Nimbo::IAvatarModel;
    struct Case {
        AvatarFigurePart part;
        std::shared_ptr<Nimbo::DetailElement> (M::*element)() const;
        const char* framing;
    };
    // The order of the rows matters: shoes are the last clothes tapped and the eye comes after
    // them, which is what the closing check on both lists expects. The glasses are the first row
    // framed with the whole body.
    const Case cases[] = {
        {AvatarFigurePart::Nose, &M::ElementNose, "HalfBody"},
        {AvatarFigurePart::Mouth, &M::ElemenMouth, "HalfBody"},
        {AvatarFigurePart::FaceShape, &M::ElementFaceshape, "HalfBody"},
        {AvatarFigurePart::Ear, &M::ElementEar, "HalfBody"},
        {AvatarFigurePart::Eyebrow, &M::ElementEyebrow, "HalfBody"},
        {AvatarFigurePart::Hair, &M::ElementHair, "HalfBody"},
        {AvatarFigurePart::Beard, &M::ElementBeard, "HalfBody"},
        {AvatarFigurePart::Glass, &M::ElementGlass, "WholeBody"},
        {AvatarFigurePart::Upperclothes, &M::ElementUpperclothes, "WholeBody"},
        {AvatarFigurePart::Pants, &M::ElementPants, "WholeBody"},
        {AvatarFigurePart::Shoes, &M::ElementShoes, "WholeBody"},
        {AvatarFigurePart::Eye, &M::ElementEye, "HalfBody"},
    };
    Editing();
    TakeSent();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.part));
        List().PartButton(c.part)->m_TapEvent();
        // Comparing the whole vector also proves the order, element before framing, and that a tap
        // sends neither event twice.
        EXPECT_EQ(TakeSent(), (std::vector<std::string>{"UpdateStyle[" + Id(c.element) + "]", c.framing}));
        int markedInList = 0;
        // Beard is the last face part in the enum; a later value such as Shoes is looked up among
        // the clothes markers instead.
        const bool face = c.part <= AvatarFigurePart::Beard;
        // Counting the selected markers catches a former choice that was left selected, which
        // looking at the tapped part alone would miss.
        for (const auto& marker : face ? List().AvatarsEvent() : List().AvatarsClothesEvent())
            markedInList += marker->IsSelect() ? 1 : 0;
        EXPECT_EQ(markedInList, 1);
        EXPECT_TRUE(List().PartTable(c.part)->IsSelect());
    }
    // Each list keeps its own choice: shoes stay chosen among the clothes.
    EXPECT_EQ(Marked(), (std::vector<AvatarFigurePart>{AvatarFigurePart::Eye, AvatarFigurePart::Shoes}));
}

TEST_F(AvatarFaceChoosePresenterTest, AFemaleFigureHasNoBeardButTheArrowsStillCountEightRows) {
    Editing("female");
    EXPECT_FALSE(List().BeardShown());
    // The beard's marker stays in the list although its row is hidden, so the count is the same as
    // for a male figure.
    EXPECT_EQ(List().AvatarsEvent().size(), 8u);
    // One tap goes all the way: the content moves from 0 to 237 and the arrows change from down
    // only to up only. The pair holds the up arrow first.
    List().BtnItemDown()->m_TapEvent();
    EXPECT_EQ(List().FaceContentY(), 237.0f);
    EXPECT_EQ(List().ArrowsShown(), (std::array<bool, 2>{true, false}));
    List().BtnItemUp()->m_TapEvent();
    EXPECT_EQ(List().FaceContentY(), 0.0f);
    EXPECT_EQ(List().ArrowsShown(), (std::array<bool, 2>{false, true}));
}

TEST_F(AvatarFaceChoosePresenterTest, ClothesHideBothArrowsAndFaceComesBackAtItsTopWithTheEye) {
    Editing();
    // Scrolling down and choosing the hair first moves the list away from its starting state, so
    // the return to the top and to the eye further down is a real change.
    List().BtnItemDown()->m_TapEvent();
    List().PartButton(AvatarFigurePart::Hair)->m_TapEvent();
    TakeSent();
    // The parameter picks the list: false shows the clothes, true the face. The hidden face list
    // keeps its hair marked while the clothes open with the glasses chosen.
    EventSystemManager::Instance().Send(AvatarEventID::FaceOrClothesPanel, Engine::ObjectArray{Engine::Value(false)});
    EXPECT_TRUE(List().ClothesListShown());
    EXPECT_FALSE(List().FaceListShown());
    EXPECT_EQ(List().ArrowsShown(), (std::array<bool, 2>{false, false}));
    EXPECT_EQ(Marked(), (std::vector<AvatarFigurePart>{AvatarFigurePart::Hair, AvatarFigurePart::Glass}));
    EXPECT_EQ(TakeSent(),
              (std::vector<std::string>{"UpdateStyle[" + Id(&Nimbo::IAvatarModel::ElementGlass) + "]", "WholeBody"}));
    EventSystemManager::Instance().Send(AvatarEventID::FaceOrClothesPanel);  // no parameter: ignored
    EXPECT_TRUE(TakeSent().empty());
    EventSystemManager::Instance().Send(AvatarEventID::FaceOrClothesPanel, Engine::ObjectArray{Engine::Value(true)});
    EXPECT_TRUE(List().FaceListShown());
    EXPECT_EQ(List().FaceContentY(), 0.0f);
    EXPECT_EQ(List().ArrowsShown(), (std::array<bool, 2>{false, true}));
    // The eye has replaced the hair, while the glasses stay marked in the clothes list that is now
    // hidden.
    EXPECT_EQ(Marked(), (std::vector<AvatarFigurePart>{AvatarFigurePart::Eye, AvatarFigurePart::Glass}));
}

TEST_F(AvatarFaceChoosePresenterTest, APartTheCatalogueLacksIsMarkedAndFramedButNotListed) {
    Editing();
    TakeSent();
    // Without the catalogue there is no element to tell, so UpdateStyle is missing from what is
    // sent; the framing event and the marker do not depend on it.
    m_Model->SetAvatarBean(nullptr);
    LogCapture log;
    List().PartButton(AvatarFigurePart::Hair)->m_TapEvent();
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"HalfBody"});
    EXPECT_TRUE(log.Contains("## Uni Error ## Cls:AvatarFaceChoosePresenter Func:OnBtnPart"));
    EXPECT_EQ(Marked(), std::vector<AvatarFigurePart>{AvatarFigurePart::Hair});
}

}  // namespace
}  // namespace NimboTest
