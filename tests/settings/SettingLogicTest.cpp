/*
 * Checks that saved settings reach the running game: the eye filter on the tagged main camera and
 * the screen brightness. Each test first deletes both saved keys, then calls the restore functions
 * of SettingLogic before and after a value is saved, so default and saved value are seen in turn.
 * Brightness goes through an interface bound in the container, whose test class notes what it is
 * given.
 */
#include "settings/SettingLogic.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "framework/core/Container.h"
#include "platform/save/SaveSystem.h"
#include "settings/EyeProtection.h"
#include "shell/device/BrightnessSetting.h"
#include "shell/device/IBrightnessInfo.h"
#include "shell/device/SystemBrightness.h"
#include "support/EngineTest.h"

namespace Nimbo {
namespace {

// The list is static because the container makes the object and the test never holds it; it
// therefore outlives a test and has to be cleared before use.
class NotedBrightness : public IBrightnessInfo {
public:
    float Brightness() override { return Set().empty() ? 0 : Set().back(); }
    void SetBrightness(float value) override { Set().push_back(value); }
    static std::vector<float>& Set() {
        static std::vector<float> set;
        return set;
    }
};

class SettingLogicTest : public NimboTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::SaveSystem::Instance().DeleteKey(SettingLogic::kEyeProtectionKey);
        Platform::SaveSystem::Instance().DeleteKey(BrightnessSetting::kKey);
    }
    static Engine::GameObject* MainCamera() {
        Engine::GameObject* object = Engine::GameObject::Create("Main Camera");
        object->SetTag(Engine::Camera::kMainCameraTag);
        object->AddComponent<Engine::Camera>();
        return object;
    }
};

TEST_F(SettingLogicTest, TheEyeFilterOnTheMainCameraFollowsTheSavedSwitch) {
    SettingLogic::RestoreEyeProtection();  // no main camera: nothing to place it on
    Engine::GameObject* camera = MainCamera();
    SettingLogic::RestoreEyeProtection();
    EyeProtection* filter = camera->GetComponent<EyeProtection>();
    ASSERT_TRUE(filter);
    EXPECT_FLOAT_EQ(filter->Color_blue, 0.8f);
    EXPECT_FLOAT_EQ(filter->Color_red, 1);
    EXPECT_FALSE(filter->enabled()) << "off unless saved on";
    SettingLogic::SetEyeProtectionValue(true);
    SettingLogic::RestoreEyeProtection();
    EXPECT_EQ(camera->GetComponent<EyeProtection>(), filter) << "the one filter is found again";
    EXPECT_TRUE(filter->enabled());
}

TEST_F(SettingLogicTest, RestoringTheSettingsAppliesTheSavedBrightness) {
    VadevFramework::Container::Regist<IBrightnessInfo, NotedBrightness>();
    SystemBrightness::Reset();
    NotedBrightness::Set().clear();
    SettingLogic::RestoreSetting();
    // Saving alone must not touch the device: the list expected below has one entry per restore,
    // 1.0 from the first with no key and 0.4 from the second, and none from this call.
    BrightnessSetting::SetValue(0.4f);
    SettingLogic::RestoreSetting();
    EXPECT_EQ(NotedBrightness::Set(), (std::vector<float>{1.0f, 0.4f})) << "full brightness when nothing is saved";
    SystemBrightness::Reset();
}

}  // namespace
}  // namespace Nimbo
