/*
 * Opens the three information pages over a language table made for the test and checks their
 * texts, their scroll position and their back button. The table gives each page its blocks and its
 * title, and the pages fill in their texts when they are entered. Pages are pushed on UIManager's
 * stack, so leaving one means popping it.
 */
#include "settings/info/ClausePagePresenter.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/tables/TDLanguage.h"
#include "settings/SettingsClasses.h"
#include "settings/info/ClausePageView.h"
#include "settings/info/ContactUsView.h"
#include "support/ScreenTest.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

using VadevFramework::UIManager;

// The no-break space U+00A0 as its two UTF-8 bytes.
constexpr const char* kNoBreak = "\xC2\xA0";

// The information pages over their shipped templates, with texts that
// hold spaces.
class InfoPageTest : public ScreenTest {
protected:
    void ProvideClasses() override { Nimbo::SettingsClasses::Provide(); }
    void SetUp() override {
        ScreenTest::SetUp();
        // "a b" has one space and "c  d" two, to show that each space is replaced and a pair is
        // not merged. The titles and the contact text have spaces too, which must stay as they
        // are.
        VadevFramework::TDLanguageTable::Parse(
            "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\n"
            "UserAgreementValue0\ta b\nUserAgreementValue1\tc  d\nUserAgreementValue2\te\n"
            "UserAgreementTitleValue\tThe terms\nPrivacyClauseValue0\tp q\nPrivacyClauseTitleValue\tThe policy\n"
            "ContactUsValue\tWrite to us\nContactUsTitleValue\tContact us\n");
    }
    void TearDown() override {
        UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
        RunFrames(1);
        ScreenTest::TearDown();
    }
    // The returned view belongs to UIManager. It stays usable after a Pop(), which only hides the
    // page.
    template <class T>
    T& Show(int id) {
        UIManager::Instance().Enter(id, VadevFramework::EnterOptions::PushStack);
        RunFrames(30);
        return dynamic_cast<T&>(*UIManager::Instance().State().HeldView(id));
    }
};

TEST_F(InfoPageTest, OnlyTheBlocksTakeNoBreakSpaces) {
    auto& agreement = Show<Nimbo::UserAgreementView>(30);
    EXPECT_EQ(agreement.Texts()[0]->text(), std::string("a") + kNoBreak + "b");
    EXPECT_EQ(agreement.Texts()[1]->text(), std::string("c") + kNoBreak + kNoBreak + "d");
    EXPECT_EQ(agreement.Texts()[2]->text(), "e");
    EXPECT_EQ(agreement.Title()->text(), "The terms");
    auto& privacy = Show<Nimbo::PrivacyClauseView>(31);
    EXPECT_EQ(privacy.Texts()[0]->text(), std::string("p") + kNoBreak + "q");
    EXPECT_EQ(privacy.Title()->text(), "The policy");
    auto& contact = Show<Nimbo::ContactUsView>(32);
    EXPECT_EQ(contact.Doc()->text(), "Write to us");
    EXPECT_EQ(contact.Title()->text(), "Contact us");
}

TEST_F(InfoPageTest, ReopeningTheAgreementShowsItFromTheTop) {
    // A page underneath, so that the Pop() below takes off the agreement and leaves something on
    // the stack.
    UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
    RunFrames(10);
    auto& agreement = Show<Nimbo::UserAgreementView>(30);
    agreement.UpdataPosY(400);
    // The 5 is a marker: if reopening set the whole position back, x would be 0 as well.
    agreement.Content()->SetLocalPosition({5, 400, 0});
    UIManager::Instance().Pop();
    RunFrames(30);
    ASSERT_FALSE(UIManager::Instance().State().StateOf(30)->active);
    Show<Nimbo::UserAgreementView>(30);
    EXPECT_FLOAT_EQ(agreement.Content()->localPosition().y, 0);
    EXPECT_FLOAT_EQ(agreement.Content()->localPosition().x, 5) << "only the height returns";
}

TEST_F(InfoPageTest, TheBackButtonPopsThePage) {
    UIManager::Instance().Enter(24, VadevFramework::EnterOptions::PushStack);
    RunFrames(10);
    for (int id : {30, 31, 32}) {
        UIManager::Instance().Enter(id, VadevFramework::EnterOptions::PushStack);
        RunFrames(30);
        auto view = UIManager::Instance().State().HeldView(id);
        // The contact page has its own view class, while the two clause pages share an interface,
        // so the button is reached by two different casts.
        auto* back = id == 32 ? dynamic_cast<Nimbo::ContactUsView&>(*view).BackButton()
                              : dynamic_cast<Nimbo::IClausePageView&>(*view).BackButton();
        ASSERT_TRUE(back) << id;
        // Fires the button's tap event directly, without a pointer or a gesture.
        back->m_TapEvent();
        RunFrames(30);
        auto state = UIManager::Instance().State().StateOf(id);
        // A page without a state counts as closed, just like a hidden one.
        EXPECT_FALSE(state && state->active) << id;
    }
}

}  // namespace
}  // namespace NimboTest
