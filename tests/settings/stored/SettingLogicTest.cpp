/*
 * Checks how SettingLogic stores and restores the eye filter, the brightness and the lens step,
 * and what the filter does to a drawn picture. Saved values outlive a test, so the fixtures delete
 * their keys. The lens tests run on a simulated Android phone and rest on one rule: a step moves
 * the lenses by its difference from the step stored last, so the stored step and the phone's
 * distance must stay in agreement. The picture tests compare one pixel drawn before and after the
 * filter is added.
 */
#include "settings/stored/SettingLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/rendering/Camera.h"
#include "framework/core/Container.h"
#include "framework/resources/ResManager.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/save/SaveSystem.h"
#include "settings/stored/EyeProtection.h"
#include "shell/device/BrightnessSetting.h"
#include "shell/device/IBrightnessInfo.h"
#include "shell/device/SystemBrightness.h"
#include "support/EngineTest.h"
#include "support/RenderScene.h"
#include "support/TempFolder.h"
#include "ui/settings/RaySettingMgr.h"

namespace Nimbo {
namespace {

// Keeps every brightness set, in order, and reports the last one, or 0 before the first. The list
// is static because the class is registered by type and the test holds no instance of it.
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
        Platform::SaveSystem::Instance().DeleteKey(SettingLogic::kInterpupilKey);
    }
    // The filter's shader bundle is opened under the platform's package root
    // and stays open: a later test, on another platform, opens it afresh.
    void TearDown() override {
        VadevFramework::ResManager::Instance().UnloadAll(true);
        EngineTest::TearDown();
    }
    // The tag is what makes this the main camera, the object on which RestoreEyeProtection()
    // places its filter.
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
    // The saved switch is applied by the restore that follows, which must reuse the filter already
    // on the camera.
    SettingLogic::SetEyeProtectionValue(true);
    SettingLogic::RestoreEyeProtection();
    EXPECT_EQ(camera->GetComponent<EyeProtection>(), filter) << "the one filter is found again";
    EXPECT_TRUE(filter->enabled());
}

TEST_F(SettingLogicTest, RestoringTheSettingsAppliesTheSavedBrightness) {
    VadevFramework::Container::Regist<IBrightnessInfo, NotedBrightness>();
    // Reset before and after, so that the recorder registered above is the one in use here and is
    // not carried into the next test.
    SystemBrightness::Reset();
    NotedBrightness::Set().clear();
    SettingLogic::RestoreSetting();
    BrightnessSetting::SetValue(0.4f);
    SettingLogic::RestoreSetting();
    // One entry for each restore: 1.0 with nothing saved, then the saved 0.4.
    EXPECT_EQ(NotedBrightness::Set(), (std::vector<float>{1.0f, 0.4f})) << "full brightness when nothing is saved";
    SystemBrightness::Reset();
}

// The settings on the phone: a data folder of their own, where the glasses'
// stereo plug-in keeps its lens distance, and a running Android side.
class SettingLogicOnAndroidTest : public SettingLogicTest {
protected:
    // Folder and platform are set before the base SetUp deletes the saved keys and before the
    // phone starts, since the plug-in reads its distance from that folder on starting.
    void SetUp() override {
        m_OldData = Engine::Application::persistentDataPath();
        Engine::Application::SetPersistentDataPath(m_Data.path().string());
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        SettingLogicTest::SetUp();
        m_Side.Start();
    }
    // Undoes SetUp in reverse. The base TearDown unloads the bundles while the platform is still
    // Android, the one they were opened under; only then do the platform and path go back.
    void TearDown() override {
        m_Side.Stop();
        SettingLogicTest::TearDown();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        Engine::Application::SetPersistentDataPath(m_OldData);
    }
    float Distance() const { return m_Side.Device().interLensDistance; }
    // The distance as a whole number of tenth millimetres, so sums of float steps compare exactly.
    long Tenths() const { return std::lround(Distance() * 10000); }
    int Calls(const std::string& method) const {
        int count = 0;
        for (const auto& call : m_Side.Calls()) count += call.member == method ? 1 : 0;
        return count;
    }

    NimboTest::TempFolder m_Data;
    std::string m_OldData;
    Platform::AndroidSide m_Side;
};

TEST_F(SettingLogicOnAndroidTest, AFreshInstallRestoresTheDefaults) {
    VadevFramework::Container::Regist<IBrightnessInfo, NotedBrightness>();
    SystemBrightness::Reset();
    NotedBrightness::Set().clear();
    Engine::PlayerPrefs::DeleteAll();
    // The ray value is also held in memory, so deleting the preferences alone would not bring back
    // its default of 1.
    VadevFramework::RaySettingMgr::Instance().Forget();
    Engine::GameObject* camera = MainCamera();
    // The expected move is zero, because the default step 5 is applied over an assumed step 5; the
    // parameters are reloaded all the same.
    const long before = Tenths();

    SettingLogic::RestoreEyeProtection();
    SettingLogic::RestoreSetting();

    EXPECT_EQ(NotedBrightness::Set(), std::vector<float>{1.0f}) << "full brightness";
    EXPECT_EQ(SettingLogic::InterpupilValue(), 5);
    EXPECT_EQ(Tenths(), before) << "step 5 again moves the lenses by nothing";
    EXPECT_EQ(m_Side.Device().stereoReloads, 1) << "and only reloads the parameters";
    EyeProtection* filter = camera->GetComponent<EyeProtection>();
    ASSERT_TRUE(filter);
    EXPECT_FLOAT_EQ(filter->Color_blue, 0.8f);
    EXPECT_FALSE(filter->enabled());
    EXPECT_FLOAT_EQ(VadevFramework::RaySettingMgr::Instance().IsRayValue(), 1);
    SystemBrightness::Reset();
}

TEST_F(SettingLogicOnAndroidTest, EachStepMovesTheLensesRelativeToTheStepStoredLast) {
    const long start = Tenths();
    struct Case {
        int step;
        long tenthsFromStart;
    };
    // Each move counts from the step before, starting at 5. Step 7 is +2, or 20 tenths; 4 is -3
    // from there, giving -10; 4 again adds nothing; 10 is +6, giving 50; and 0 is -10, giving -50.
    for (Case c : {Case{7, 20}, Case{4, -10}, Case{4, -10}, Case{10, 50}, Case{0, -50}}) {
        SettingLogic::SetInterpupil(c.step);
        EXPECT_EQ(Tenths() - start, c.tenthsFromStart) << c.step;
        EXPECT_EQ(SettingLogic::InterpupilValue(), c.step);
    }
    // Five calls give five reloads, the repeated step 4 included.
    EXPECT_EQ(m_Side.Device().stereoReloads, 5);
}

TEST_F(SettingLogicOnAndroidTest, TheLensDistanceOutlivesTheRunSoTheNextRestoreAgrees) {
    SettingLogic::SetInterpupil(8);
    const float moved = Distance();
    m_Side.Stop();
    // The distance is overwritten while the phone is stopped, so the earlier value can only come
    // back from the data folder.
    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.interLensDistance = 0.064f; });
    m_Side.Start();
    EXPECT_FLOAT_EQ(Distance(), moved) << "the plug-in read its distance from the data folder";
    // Step 8 over a stored 8 moves nothing. Had the distance been lost, the stored step would
    // claim a shift the lenses no longer had, and a restore would not make up for it.
    SettingLogic::RestoreSetting();
    EXPECT_FLOAT_EQ(Distance(), moved);
    EXPECT_EQ(m_Side.Device().stereoReloads, 2) << "one reload for each step applied";
}

TEST_F(SettingLogicTest, OffAndroidTheStepIsOnlyStored) {
    // The phone runs although the platform is not Android, so that a call to the stereo plug-in
    // would be recorded and fail the test.
    Platform::AndroidSide side;
    side.Start();
    SettingLogic::SetInterpupil(9);
    EXPECT_EQ(SettingLogic::InterpupilValue(), 9);
    for (const auto& call : side.Calls()) EXPECT_NE(call.className, "com.quorvel.glass.display.StereoRender");
    EXPECT_EQ(side.Device().stereoReloads, 0);
    side.Stop();
}

// The filter over a grey picture: through the shipped shader (the asset of
// the shader bundle, as the engine knows no "Unlit/EPmaterial" at first)
// the contrast factor changes the picture; without a shader it is copied
// unchanged.
class EyeProtectionTest : public NimboTest::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        VadevFramework::ResManager::Instance().UnloadAll(true);  // the shader bundle opened here, on this platform
        m_Camera = MakeCamera();
        m_Camera->gameObject()->SetTag(Engine::Camera::kMainCameraTag);
        AddImage(MakeCanvas(m_Camera), "Grey", Engine::Color{0.25f, 0.25f, 0.25f, 1}, {0, 0}, {kSize, kSize});
        // Drawn before the filter exists, as the reference for both tests, so it must stay ahead
        // of the restore below.
        m_Plain = PixelAt(*Draw(m_Camera), 32, 32);
        // Saved before restoring, so that the filter is switched on as it is added.
        Platform::SaveSystem::Instance().Save(SettingLogic::kEyeProtectionKey, true);
        SettingLogic::RestoreEyeProtection();
        m_Filter = m_Camera->gameObject()->GetComponent<EyeProtection>();
    }
    void TearDown() override {
        Platform::SaveSystem::Instance().DeleteKey(SettingLogic::kEyeProtectionKey);
        VadevFramework::ResManager::Instance().UnloadAll(true);
        RenderTest::TearDown();
    }
    // Draws with the same camera and reads the same pixel as m_Plain, so the filter is the only
    // difference between them.
    glm::ivec4 Filtered() { return PixelAt(*Draw(m_Camera), 32, 32); }

    Engine::Camera* m_Camera = nullptr;
    EyeProtection* m_Filter = nullptr;
    glm::ivec4 m_Plain{};
};

TEST_F(EyeProtectionTest, ThroughItsShaderTheContrastFactorChangesThePicture) {
    ASSERT_TRUE(m_Filter && m_Filter->enabled());
    ASSERT_TRUE(m_Filter->material()) << "the shader asset of the shader bundle";
    const glm::ivec4 filtered = Filtered();
    // The change must exceed 4 levels, clear of the single level the copy test allows for
    // rounding.
    EXPECT_GT(std::abs(filtered.r - m_Plain.r), 4) << NimboTest::PixelText(filtered);
}

TEST_F(EyeProtectionTest, WithoutAShaderThePictureIsCopiedUnchanged) {
    ASSERT_TRUE(m_Filter);
    // Shader and material are both cleared, while the filter stays enabled: the picture still
    // passes through it and must come out as it went in.
    m_Filter->briSatConShader = nullptr;
    m_Filter->briSatConMaterial = nullptr;
    EXPECT_FALSE(m_Filter->material());
    const glm::ivec4 copied = Filtered();
    for (int channel = 0; channel < 4; ++channel) EXPECT_NEAR(copied[channel], m_Plain[channel], 1) << channel;
}

}  // namespace
}  // namespace Nimbo
