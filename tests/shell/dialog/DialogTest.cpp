/*
 * Checks the shared dialog: its buttons, sprites, actions and its entry in the stack of back
 * handlers. Dialog::Show fills one reused view, so a later question must replace what the earlier
 * one left in it. The fixture puts a handler of a screen below into BackLogic first; the dialog
 * adds its own on top, and the back key is sent as an event that the stack answers. Counting the
 * handlers and the calls that reach ScreenBelow shows whether the dialog took the key and cleaned
 * up after itself.
 */
#include "shell/dialog/Dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/canvas/EventData.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/AndroidEventID.h"
#include "shell/navigation/BackLogic.h"
#include "support/ScreenTest.h"
#include "ui/hover/UIOnHoverEvent.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/SpriteTable.h"

namespace Nimbo {
namespace {

using VadevFramework::UIManager;

constexpr const char* kUse = "PnlMain/BG/Dialog/Button/UseButton";
constexpr const char* kCancel = "PnlMain/BG/Dialog/Button/CancelButton";

// A screen below the dialog whose back handler notes that it ran.
struct ScreenBelow {
    // Stays 0 as long as the dialog keeps the back key from the screen below.
    int backs = 0;
    void OnEsc() { ++backs; }
};

// The dialog over its shipped template, with sprite tables filled by the test.
class DialogTest : public NimboTest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BackLogic::Instance().Initialize();
        // After the clear, the pushed handler is the single entry. The tests' counts rest on this:
        // 2 with the dialog open, 1 once it is hidden.
        BackLogic::Instance().Clear();
        BackLogic::Instance().Push(BackLogic::Action::Bind<&ScreenBelow::OnEsc>(&m_Below));
    }
    void TearDown() override {
        // The stack holds a pointer to m_Below, so it is emptied before the fixture goes away.
        BackLogic::Instance().Clear();
        BackLogic::Instance().Release();
        ScreenTest::TearDown();
    }
    // Shows a question; the first one makes the view, whose buttons' tables
    // hold the template's three looks, the same in both.
    void Ask(const std::string& title, const std::string& cancel, bool isUseTitle, bool isUseBackEvent,
             bool isLeftDefine, bool isAllDefColor, IDialogModel::Action onUse = {}) {
        // The last argument, the cancel action, is left empty, so cancelling does whatever the
        // dialog does by default. The same holds for onUse when a test gives none.
        Dialog::Show(title, "doc", "OK", cancel, isUseTitle, isUseBackEvent, isLeftDefine, isAllDefColor, onUse, {});
        RunFrames(1);
        // The tables belong to the reused view, so they are read on the first question only.
        if (!m_Sprites.empty()) return;
        for (const char* look : {"Use", "Cancel", "Hover"}) {
            m_Sprites.push_back(Part(kUse)->GetComponent<VadevFramework::SpriteTable>()->Get(look));
            // A failed ASSERT leaves Ask but not the calling test.
            ASSERT_TRUE(m_Sprites.back()) << look;
            EXPECT_EQ(Part(kCancel)->GetComponent<VadevFramework::SpriteTable>()->Get(look), m_Sprites.back());
        }
    }
    static Engine::Transform* Part(const std::string& path) {
        Engine::GameObject* root = Engine::GameObject::Find("DialogView(Clone)");
        return root ? root->transform()->Find(path) : nullptr;
    }
    // A view without a state has not been opened and counts as hidden.
    static bool Shown() {
        auto state = UIManager::Instance().State().StateOf(49);
        return state && state->active;
    }
    // The sprite a button shows, by its name in the table.
    std::string SpriteOf(const char* button) const {
        // Compares sprite pointers, not pictures. "?" means a sprite outside the table and "none"
        // means no sprite, so a failed check says which it was.
        auto sprite = Part(button)->GetComponent<Engine::Image>()->sprite();
        for (size_t i = 0; i < m_Sprites.size(); ++i)
            if (sprite == m_Sprites[i]) return std::vector<std::string>{"Use", "Cancel", "Hover"}[i];
        return sprite ? "?" : "none";
    }
    // Calls the hover handlers directly, so no pointer position or hit test is involved.
    static void Pointer(const char* button, bool enter) {
        Engine::PointerEventData data;
        auto* hover = Part(button)->GetComponent<VadevFramework::UIOnHoverEvent>();
        if (enter)
            hover->OnPointerEnter(data);
        else
            hover->OnPointerExit(data);
    }
    // Fires the tap event itself; it works on a hidden button as well.
    static void Tap(const char* button) { Part(button)->GetComponent<VadevFramework::UIOnHoverTap>()->m_TapEvent(); }
    static void BackKey() {
        // Sent the way the key arrives from Android, as an event; the frame after it lets the view
        // close.
        VadevFramework::EventSystemManager::Instance().Send(VadevFramework::AndroidEventID::BackBtnDown);
        RunFrames(1);
    }
    static std::string Text(const std::string& path) { return Part(path)->GetComponent<Engine::Text>()->text(); }

    ScreenBelow m_Below;
    // The order Use, Cancel, Hover has to match the list of names in SpriteOf, which finds the
    // name by index.
    std::vector<std::shared_ptr<Engine::Sprite>> m_Sprites;
};

TEST_F(DialogTest, TwoButtonsInTheAskedOrderWithTheirSpritesAndTheBackKeyClosing) {
    // The flags in order: title on, back key on, use button not on the left, own colours for the
    // two buttons.
    Ask("Title", "No", true, true, false, false);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text("PnlMain/BG/Dialog/TitleTxt"), "Title");
    EXPECT_EQ(Text("PnlMain/BG/Dialog/DocTxt"), "doc");
    EXPECT_EQ(Text(std::string(kUse) + "/Text"), "OK");
    EXPECT_EQ(Text(std::string(kCancel) + "/Text"), "No");
    EXPECT_TRUE(Part("PnlMain/BG/Dialog/TitleTxt")->gameObject()->activeSelf());
    EXPECT_TRUE(Part(kCancel)->gameObject()->activeSelf());
    // Sibling index 1 of two buttons is the right-hand place, as isLeftDefine is false.
    EXPECT_EQ(Part(kUse)->GetSiblingIndex(), 1) << "use button last";
    EXPECT_EQ(SpriteOf(kUse), "Use");
    EXPECT_EQ(SpriteOf(kCancel), "Cancel");
    Pointer(kUse, true);
    EXPECT_EQ(SpriteOf(kUse), "Hover");
    Pointer(kUse, false);
    EXPECT_EQ(SpriteOf(kUse), "Use");
    Pointer(kCancel, true);
    EXPECT_EQ(SpriteOf(kCancel), "Hover");
    Pointer(kCancel, false);
    EXPECT_EQ(SpriteOf(kCancel), "Cancel");

    EXPECT_EQ(BackLogic::Instance().Handlers().size(), 2u) << "one entry of the dialog's own";
    BackKey();
    EXPECT_FALSE(Shown());
    // The key closed the dialog and went no further.
    EXPECT_EQ(m_Below.backs, 0);
    EXPECT_EQ(BackLogic::Instance().Handlers().size(), 1u) << "hiding took the dialog's entry away";
}

TEST_F(DialogTest, OneButtonIgnoresTheBackKeyAndShieldsTheScreenBelow) {
    // An empty cancel text makes it a one-button dialog. isLeftDefine puts the use button first,
    // and isAllDefColor gives it the cancel look.
    Ask("", "", false, true, true, true);
    EXPECT_FALSE(Part(kCancel)->gameObject()->activeSelf());
    EXPECT_FALSE(Part("PnlMain/BG/Dialog/TitleTxt")->gameObject()->activeSelf());
    EXPECT_EQ(Part(kUse)->GetSiblingIndex(), 0) << "use button first";
    EXPECT_EQ(SpriteOf(kUse), "Cancel") << "in the cancel button's colours";
    Pointer(kUse, true);
    EXPECT_EQ(SpriteOf(kUse), "Hover");
    // Leaving has to restore the look chosen for this question, not the button's usual "Use".
    Pointer(kUse, false);
    EXPECT_EQ(SpriteOf(kUse), "Cancel");
    // The back event is switched on, yet a dialog with one button stays open; it still swallows
    // the key.
    BackKey();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m_Below.backs, 0);
    // No action was given to Ask, so the tap runs the default.
    Tap(kUse);
    RunFrames(1);
    EXPECT_FALSE(Shown()) << "the default action closes";
    EXPECT_EQ(BackLogic::Instance().Handlers().size(), 1u);
}

TEST_F(DialogTest, ASecondQuestionShowsAtOnceWithItsOwnActionsAndBackEntry) {
    int used = 0;
    // The first question hides the title and the cancel button, so the second one has to turn both
    // on again in the same view.
    Ask("", "", false, false, false, false, [&] { used = 1; });
    // Shown while the first question is still open, without closing it in between.
    Dialog::Show("Update", "new doc", "Go", "Later", true, true, false, false, [&] { used = 2; }, {});
    RunFrames(1);
    EXPECT_EQ(Text("PnlMain/BG/Dialog/TitleTxt"), "Update");
    EXPECT_EQ(Text("PnlMain/BG/Dialog/DocTxt"), "new doc");
    EXPECT_TRUE(Part("PnlMain/BG/Dialog/TitleTxt")->gameObject()->activeSelf()) << "the title shows again";
    EXPECT_TRUE(Part(kCancel)->gameObject()->activeSelf()) << "so does the cancel button";
    Tap(kUse);
    RunFrames(1);
    EXPECT_EQ(used, 2) << "the new question's action";
    EXPECT_TRUE(Shown()) << "a given action does not close the dialog";
    // Two and not three: the second question replaced the first one's back entry instead of adding
    // another.
    EXPECT_EQ(BackLogic::Instance().Handlers().size(), 2u);
    // The first question had the back event off, so closing here shows that the second question's
    // setting counts.
    BackKey();
    EXPECT_FALSE(Shown()) << "the second question takes the back key";
}

TEST_F(DialogTest, HidingRemovesTheDialogsOwnEntryNotTheTopOne) {
    Ask("T", "No", true, true, false, false);
    ScreenBelow above;
    // Now the dialog's entry is in the middle of the stack, and removing whatever is on top would
    // take the wrong one.
    BackLogic::Instance().Push(BackLogic::Action::Bind<&ScreenBelow::OnEsc>(&above));
    Dialog::Quit();
    RunFrames(1);
    EXPECT_FALSE(Shown());
    // The entries left are the screen below and the one above.
    ASSERT_EQ(BackLogic::Instance().Handlers().size(), 2u);
    EXPECT_EQ(BackLogic::Instance().Handlers().back().Target(), &above) << "the entry above stays";
    // The dialog is already hidden here; this runs the default cancel action once more, with no
    // back entry of its own left to remove.
    Tap(kCancel);
}

}  // namespace
}  // namespace Nimbo
