/*
 * Shows the home screen and watches its top banner from two sides: the voice event sent on each
 * show and hide, and the sprites and fill the view sets from network states and a power level. The
 * event recorder has to be registered before the home is shown, because that first show already
 * sends one.
 */
#include "home/topbanner/TopBannerPresenter.h"

#include <gtest/gtest.h>

#include "framework/core/Container.h"
#include "framework/events/ids/VoiceEventID.h"
#include "home/HomeTest.h"
#include "home/topbanner/TopBannerView.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {
namespace {

class TopBannerPresenterTest : public HomeTest {
public:
    // A bool parameter is kept as its text, so a show reads "True" and a hide "False".
    void OnShowDesktop(int, const Engine::ObjectArray& param) { shown.push_back(param.at(0).ToString()); }
    std::vector<std::string> shown;
};

TEST_F(TopBannerPresenterTest, EveryShowAndHideTellsTheAssistantOnce) {
    m_Events.Register(VadevFramework::VoiceEventID::ShowDesktop,
                      VadevFramework::OnEvent::Bind<&TopBannerPresenterTest::OnShowDesktop>(this));
    ShowHome();
    EXPECT_EQ(shown, std::vector<std::string>{"True"});
    EXPECT_TRUE(VadevFramework::Container::Resolve<Nimbo::IRefreshModel>(0)->RefreshFlag());
    VadevFramework::UIManager::Instance().Quit(0);
    RunFrames(30);
    VadevFramework::UIManager::Instance().Enter(0);
    RunFrames(30);
    EXPECT_EQ(shown, (std::vector<std::string>{"True", "False", "True"}));
}

TEST_F(TopBannerPresenterTest, TheNetworkIconTakesOnlyTheThreeStates) {
    ShowHome();
    Engine::Transform* root = Engine::GameObject::Find("TopBannerView(Clone)")->transform();
    for (const std::string& path : Nimbo::TopBannerView::TemplatePaths()) EXPECT_NE(root->Find(path), nullptr) << path;
    auto view =
        std::dynamic_pointer_cast<Nimbo::TopBannerView>(VadevFramework::UIManager::Instance().State().HeldView(0));
    ASSERT_TRUE(view);
    auto* table = root->Find("PnlMain")->GetComponent<VadevFramework::SpriteTable>();
    view->SetWifiState(1);
    EXPECT_EQ(view->WifiStateIcon()->sprite(), table->Get("Mobile"));
    // Without this check the comparison above would also pass with two nulls, on a table that has
    // no Mobile sprite.
    ASSERT_NE(table->Get("Mobile"), nullptr);
    // The icon still holds Mobile from state 1, so a change by either value would show.
    view->SetWifiState(3);
    view->SetWifiState(-1);
    EXPECT_EQ(view->WifiStateIcon()->sprite(), table->Get("Mobile")) << "other states change nothing";
    view->SetWifiState(2);
    EXPECT_EQ(view->WifiStateIcon()->sprite(), table->Get("Wifi"));
    view->UpdatePower(0.4f);
    EXPECT_FLOAT_EQ(view->PowerFillImage()->fillAmount(), 0.4f);
}

}  // namespace
}  // namespace NimboTest
