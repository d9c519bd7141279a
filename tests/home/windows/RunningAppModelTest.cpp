#include "home/windows/RunningAppModel.h"

#include <gtest/gtest.h>

#include "engine/assets/Texture2D.h"
#include "engine/rendering/NativeTextures.h"
#include "home/windows/RunningAppListModel.h"
#include "home/windows/WindowsTest.h"

namespace NimboTest {
namespace {

using Nimbo::AppOrientation;
using Nimbo::RunningAppModel;

class RunningAppModelTest : public WindowsTest {
protected:
    void SetUp() override {
        WindowsTest::SetUp();
        record.SetPkgName("com.example.notes");
        record.InitApp();
        m_Side.ClearJournal();
    }
    void Refresh() {
        record.UpdateApp([this] { ++callbacks; });
    }
    RunningAppModel record;
    int callbacks = 0;
};

TEST_F(RunningAppModelTest, ARefreshBeforeThePictureMakesNoTextureCallsUpdateTwiceAndStillCallsBack) {
    Refresh();
    EXPECT_EQ(record.Texture(), nullptr);
    EXPECT_EQ(WindowCalls(), (std::vector<std::string>{"updateTexture", "updateTexture"}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(RunningAppModelTest, TheFirstPictureGetsAnExternalTextureOfThePhonesSize) {
    Refresh();
    m_Side.ClearJournal();
    Refresh();
    ASSERT_NE(record.Texture(), nullptr);
    EXPECT_EQ(WindowCalls(), (std::vector<std::string>{"updateTexture", "getWidth", "getHeight", "updateTexture"}));
    const Engine::Texture2D& texture = *record.Texture();
    EXPECT_EQ(texture.width(), 1080);
    EXPECT_EQ(texture.height(), 2400);
    EXPECT_EQ(texture.format(), Engine::TextureFormat::RGB565);
    EXPECT_EQ(texture.wrapMode(), Engine::TextureWrapMode::Clamp);
    EXPECT_EQ(texture.filterMode(), Engine::FilterMode::Bilinear);
    EXPECT_NE(texture.nativeTexture(), 0);
    EXPECT_EQ(callbacks, 2);
}

TEST_F(RunningAppModelTest, ARotationRemakesTheWrapperAtTheNewSizeAndReleasesTheOldOneButNotTheNativeTexture) {
    Refresh();
    Refresh();
    const std::shared_ptr<Engine::Texture2D> portrait = record.Texture();
    record.SetCurrentDir(AppOrientation::Portrait);  // the same orientation: nothing to remake
    Refresh();
    EXPECT_EQ(record.Texture(), portrait);

    m_Side.ChangeDevice([](Platform::AndroidDevice& device) { device.appOrientations["com.example.notes"] = 1; });
    record.SetCurrentDir(AppOrientation::LandScapeRight);
    Refresh();
    const std::shared_ptr<Engine::Texture2D> landscape = record.Texture();
    ASSERT_NE(landscape, portrait);
    EXPECT_EQ(landscape->width(), 2400);
    EXPECT_EQ(landscape->height(), 1080);
    EXPECT_EQ(landscape->nativeTexture(), portrait->nativeTexture());
    EXPECT_TRUE(portrait->isDestroyed()) << "the old wrapper is released";
    EXPECT_FALSE(landscape->isDestroyed());
    auto lock = Engine::NativeTextures::Lock();
    EXPECT_NE(Engine::NativeTextures::FindLocked(landscape->nativeTexture()), nullptr)
        << "the native texture is the phone's and goes on";
}

TEST_F(RunningAppModelTest, SingleModeSendsControlEachTimeAndCloseTakesThePhoneBackFirst) {
    record.SetSingle(true);
    record.SetSingle(true);
    record.CloseApp();
    const std::vector<std::string> seen = ControlAndClose();
    ASSERT_EQ(seen.size(), 4U);
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_NE(seen[0].find("\"type\":\"CONTROLAPP\""), std::string::npos) << seen[0];
    EXPECT_NE(seen[0].find("\"displayid\""), std::string::npos) << seen[0];
    EXPECT_EQ(seen[2], "{\"type\":\"UNCONTROLAPP\"}");
    EXPECT_EQ(seen[3], "closeWindow");
    EXPECT_FALSE(record.Single());
}

TEST_F(RunningAppModelTest, BackAndTouchesReachTheJavaWindowWithTheirValues) {
    record.BackApp();
    record.SendWindowMessage(0.25f, 0.5f, 10000, 1200, 540);
    EXPECT_EQ(WindowCalls(true), (std::vector<std::string>{"sendBackEvent", "TouchEvent [0.25,0.5,10000,1200,540]"}));
}

TEST_F(RunningAppModelTest, TheListFindsPackagesExactlyAndRemovesByIdentity) {
    Nimbo::RunningAppListModel list;
    list.RunNewApp("com.example.notes");
    list.RunNewApp("com.example.maps");
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.IsAppRunning("com.example.notes"));
    EXPECT_FALSE(list.IsAppRunning("com.example.Notes"));
    EXPECT_FALSE(list.RunningAppList()[0]->IsInit()) << "a new record is not opened";
    list.RemoveModel(list.RunningAppList()[0]);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.RunningAppList()[0]->PkgName(), "com.example.maps");
}

}  // namespace
}  // namespace NimboTest
