/*
 * Checks how a marker changes a control's look when the ray enters or leaves and when it is
 * selected. Each test builds one control that has all the parts a marker may use, with one switch
 * on, so a change on a wrong part shows up as well. Pointer events go to the hover component,
 * selections go straight to the marker, and the whole look is read back as one line of text. The
 * control has to be built before any other helper is used.
 */
#include "avatar/editor/marker/AvatarUIOnHoverEvent.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/EventData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "ui/hover/UIOnHoverEvent.h"

namespace Nimbo {
namespace {

using Engine::CanvasGroup;
using Engine::GameObject;
using Engine::RectTransform;

// One value for each of the marker's six switches; Build() turns on exactly the matching one.
enum class MarkerKind { OwnImage, InnerImage, Font, FontAndImage, HoverGroup, Tick };

// A control with every part a marker may look for ("Image", "Text",
// "Select", "Hor" and an image of its own), its marker woken with the kind's
// switch on and the three pictures set (the selected one only when asked).
class AvatarUIOnHoverEventTest : public NimboTest::EngineTest {
public:
    void Build(MarkerKind kind, bool withSelectPicture = true) {
        root = GameObject::Create<RectTransform>("Control");
        // Kept inactive while the parts are added and the switches and pictures set, so the marker
        // wakes to a complete control. Woken earlier, it could look for children that are not
        // there yet.
        root->SetActive(false);
        hover = root->AddComponent<VadevFramework::UIOnHoverEvent>();
        ownImage = root->AddComponent<Engine::Image>();
        innerImage = Child("Image")->AddComponent<Engine::Image>();
        text = Child("Text")->AddComponent<Engine::Text>();
        select = Child("Select")->AddComponent<CanvasGroup>();
        hor = Child("Hor")->AddComponent<CanvasGroup>();
        // Both groups start hidden, so one that shows up in Look() was turned on after the build.
        select->SetAlpha(0);
        hor->SetAlpha(0);
        marker = root->AddComponent<AvatarUIOnHoverEvent>();
        marker->m_NormalImg = normal;
        marker->m_HoverImg = hovered;
        if (withSelectPicture) marker->m_SelectImg = selected;
        marker->isCurImageSelect = kind == MarkerKind::OwnImage;
        marker->isInsideImageSelect = kind == MarkerKind::InnerImage;
        marker->isFontSelect = kind == MarkerKind::Font;
        marker->isFontAndImageSelect = kind == MarkerKind::FontAndImage;
        marker->isInsideImageCGSelect = kind == MarkerKind::HoverGroup;
        marker->isShapeAndColorSelect = kind == MarkerKind::Tick;
        root->SetActive(true);
    }
    GameObject* Child(const std::string& name) {
        GameObject* child = GameObject::Create<RectTransform>(name);
        child->transform()->SetParent(root->transform(), false);
        return child;
    }
    void Enter() { hover->OnPointerEnter(data); }
    void Exit() { hover->OnPointerExit(data); }
    // A sprite that is neither null, normal nor hovered is reported as selected, which holds as
    // long as the fixture's three sprites are the ones in use.
    std::string Picture(const Engine::Image* image) const {
        const auto& sprite = image->sprite();
        return !sprite ? "none" : sprite == normal ? "normal" : sprite == hovered ? "hover" : "selected";
    }
    // What the control shows: both pictures, the text's weight and the two groups.
    std::string Look() const {
        // Both pictures are always named; bold, Select and Hor are added only when on. A plain
        // control thus reads "own none, inner none".
        return "own " + Picture(ownImage) + ", inner " + Picture(innerImage) +
               (text->fontStyle() == Engine::FontStyle::Bold ? ", bold" : "") +
               (select->alpha() > 0 ? ", Select" : "") + (hor->alpha() > 0 ? ", Hor" : "");
    }

    std::shared_ptr<Engine::Sprite> normal = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> hovered = std::make_shared<Engine::Sprite>();
    std::shared_ptr<Engine::Sprite> selected = std::make_shared<Engine::Sprite>();
    Engine::PointerEventData data;
    GameObject* root = nullptr;
    VadevFramework::UIOnHoverEvent* hover = nullptr;
    Engine::Image* ownImage = nullptr;
    Engine::Image* innerImage = nullptr;
    Engine::Text* text = nullptr;
    CanvasGroup* select = nullptr;
    CanvasGroup* hor = nullptr;
    AvatarUIOnHoverEvent* marker = nullptr;
};

struct MarkerCase {
    MarkerKind kind;
    // Holds a pointer to the setter that belongs to the kind; the marker is passed as the first
    // argument.
    std::function<void(AvatarUIOnHoverEvent&, bool)> setSelect;
    const char* hovered;   // the look while the ray is on the control
    const char* selected;  // the look once selected, with the ray on it, over it again and gone
};

// For the OwnImage row: entering gives "own hover", selecting gives "own selected", and that must
// survive leaving, entering and leaving again. Deselected, one more pass of the ray must not bring
// the selected picture back.
TEST_F(AvatarUIOnHoverEventTest, HoverShowsPerKindAndASelectedControlKeepsItsLookUnderTheRay) {
    const MarkerCase cases[] = {
        {MarkerKind::OwnImage, &AvatarUIOnHoverEvent::SetSelectImg, "own hover, inner none",
         "own selected, inner none"},
        {MarkerKind::InnerImage, &AvatarUIOnHoverEvent::SetSelectImg, "own none, inner hover",
         "own none, inner selected"},
        {MarkerKind::Font, &AvatarUIOnHoverEvent::SetFontSelect, "own none, inner none, bold",
         "own none, inner none, bold, Select"},
        {MarkerKind::FontAndImage, &AvatarUIOnHoverEvent::SetFontAndImageSelect, "own none, inner hover, bold",
         "own none, inner selected, bold"},
        {MarkerKind::HoverGroup, &AvatarUIOnHoverEvent::SetInsideImageSelect, "own none, inner none, Hor",
         "own none, inner none, Hor"},
    };
    for (const MarkerCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // Builds a new control for each row, so no selection carries over from the row before.
        Build(c.kind);
        Enter();
        EXPECT_EQ(Look(), c.hovered);
        c.setSelect(*marker, true);  // a tap selects it under the ray
        EXPECT_TRUE(marker->IsSelect());
        // Taken while the ray is still on the control. The look must be the same after it leaves,
        // which matters most for HoverGroup, where hovered and selected look alike and only
        // staying on tells them apart.
        const std::string selectedLook = Look();
        Exit();
        EXPECT_EQ(Look(), selectedLook);
        Enter();
        Exit();
        EXPECT_EQ(Look(), c.selected);
        c.setSelect(*marker, false);
        EXPECT_FALSE(marker->IsSelect());
        Enter();
        Exit();
        // The lower-case word matches the picture's name and not the "Select" group, which is
        // spelled with a capital.
        EXPECT_EQ(Look().find("selected"), std::string::npos) << Look();
        EXPECT_EQ(Look().find("bold"), std::string::npos) << Look();
    }
}

TEST_F(AvatarUIOnHoverEventTest, TickSelectsOnlyWhenHorIsNotAlreadyShownAsAsked) {
    Build(MarkerKind::Tick);
    Enter();
    EXPECT_EQ(Look(), "own none, inner none");  // a tick shows nothing on hover
    // Hor is turned on from outside, so it already has the state the next call asks for. That call
    // then does nothing, and the marker stays unselected although Hor is visible.
    hor->SetAlpha(1);                           // shown, though not selected
    marker->SetShapeAndColorSelect(true);
    EXPECT_FALSE(marker->IsSelect());
    EXPECT_EQ(Look(), "own none, inner none, Hor");
    marker->SetShapeAndColorSelect(false);
    EXPECT_FALSE(marker->IsSelect());
    EXPECT_EQ(Look(), "own none, inner none");
    // Hor was hidden by the call before, so this time the request differs from what is shown and
    // the selection is taken.
    marker->SetShapeAndColorSelect(true);
    EXPECT_TRUE(marker->IsSelect());
    EXPECT_EQ(Look(), "own none, inner none, Hor");
}

TEST_F(AvatarUIOnHoverEventTest, SetSelectImgWithoutASelectedPictureChangesNothing) {
    Build(MarkerKind::OwnImage, false);
    // One pass of the ray puts the normal picture on the image, which had none before, so the look
    // expected below is "own normal".
    Enter();
    Exit();
    marker->SetSelectImg(true);
    EXPECT_FALSE(marker->IsSelect());
    EXPECT_EQ(Look(), "own normal, inner none");
    // A selected control would keep its look here. Changing to the hover picture shows that the
    // refused selection left no trace.
    Enter();  // still follows the ray
    EXPECT_EQ(Look(), "own hover, inner none");
}

}  // namespace
}  // namespace Nimbo
