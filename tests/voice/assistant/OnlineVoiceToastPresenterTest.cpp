/*
 * Sets text on the model resolved from the container, enters view 28, and reads back what its
 * label shows. The second round changes the content while the view is closed, so it checks that
 * the text is read from the model at each entry and not only at the first.
 */
#include "voice/assistant/OnlineVoiceToastPresenter.h"

#include <gtest/gtest.h>

#include "engine/canvas/Text.h"
#include "engine/core/Object.h"
#include "framework/core/Container.h"
#include "shell/registry/UIRegister.h"
#include "ui/manager/UIManager.h"
#include "ui/text/LimitText.h"
#include "voice/VoiceClasses.h"
#include "voice/VoiceTest.h"

namespace Nimbo {
namespace {

class OnlineVoiceToastPresenterTest : public NimboTest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        VoiceClasses::Provide();
        UIRegister::RegistAll();
    }
    static std::string Shown() {
        // Anything but exactly one live label gives the marker text, so a label left over from the
        // closed view fails the comparison.
        auto labels = Engine::Object::FindObjectsOfType<VadevFramework::LimitText>();
        return labels.size() == 1 ? labels.front()->GetComponent<Engine::Text>()->text() : "(no one label)";
    }
};

TEST_F(OnlineVoiceToastPresenterTest, ShowsTheModelsContentEachTimeItShows) {
    auto model = VadevFramework::Container::Resolve<IVoiceToastModel>();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Content(), "") << "nothing sets it at first";
    model->SetContent("Listening");
    VadevFramework::UIManager::Instance().Enter(28);
    RunFrames(3);
    EXPECT_EQ(Shown(), "Listening");
    VadevFramework::UIManager::Instance().Quit(28);
    model->SetContent("Speaking");
    VadevFramework::UIManager::Instance().Enter(28);
    RunFrames(3);
    EXPECT_EQ(Shown(), "Speaking");
}

}  // namespace
}  // namespace Nimbo
