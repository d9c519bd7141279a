#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/rendering/NativeTextures.h"
#include "platform/android/AndroidSide.h"
#include "platform/android/WindowPicture.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

namespace Platform {
namespace {

const std::string kWindowClassName = "com.quorvel.glass.lucento.Window";
const std::string kWindowManager = "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager";

// The shell's message listener, keeping what the phone tells it (on the Java thread).
class WindowMessages : public JavaProxy {
public:
    WindowMessages() : JavaProxy(kWindowManager + "$OrrinSendMessageListener") {}
    JavaValue Invoke(const std::string& methodName, const JavaArgs& args) override {
        if (methodName != "onMessageReceive") return JavaProxy::Invoke(methodName, args);
        std::lock_guard guard(lock);
        messages.push_back(JavaArgAs<std::string>(args, methodName));
        return {};
    }
    std::mutex lock;
    std::vector<std::string> messages;
};

class WindowClassTest : public testing::Test {
protected:
    void SetUp() override { m_Side.Start(); }
    void TearDown() override {
        m_Side.Stop();
        Engine::NativeTextures::Reset();
    }
    // The picture handed over for the texture id, as width x height (0 x 0: none).
    static std::pair<int, int> PictureSize(std::int32_t id) {
        auto lock = Engine::NativeTextures::Lock();
        const Engine::NativeTextures::Picture* picture = Engine::NativeTextures::FindLocked(id);
        return picture ? std::pair{picture->width, picture->height} : std::pair{0, 0};
    }

    AndroidSide m_Side;
};

TEST_F(WindowClassTest, TheTextureIdComesAfterTheFirstPictureAndGoesWithTheWindow) {
    JavaObject window = JavaObject::New(kWindowClassName);
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), 0) << "no app runs yet";
    window.Call("openWindow", std::string("com.example.notes"));
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), 0) << "the call that draws the first picture";
    const std::int32_t id = window.Call<std::int32_t>("updateTexture");
    ASSERT_NE(id, 0);
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), id);
    EXPECT_EQ(PictureSize(id), (std::pair{270, 600})) << "a quarter of the phone's portrait screen";
    window.Call("closeWindow");
    EXPECT_EQ(PictureSize(id), (std::pair{0, 0}));
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), 0);
}

TEST_F(WindowClassTest, TheSizeFollowsTheAppsRotationAndTheShellHearsIt) {
    auto listener = std::make_shared<WindowMessages>();
    JavaClass(kWindowManager).CallStatic("init", listener);
    JavaObject window = JavaObject::New(kWindowClassName);
    window.Call("openWindow", std::string("com.example.notes"));
    EXPECT_EQ(window.Call<std::int32_t>("getWidth"), 1080);
    EXPECT_EQ(window.Call<std::int32_t>("getHeight"), 2400);
    m_Side.RotateApp("com.example.notes", 1);
    EXPECT_EQ(window.Call<std::int32_t>("getWidth"), 2400);
    EXPECT_EQ(window.Call<std::int32_t>("getHeight"), 1080);
    window.Call<std::int32_t>("updateTexture");
    const std::int32_t id = window.Call<std::int32_t>("updateTexture");
    EXPECT_EQ(PictureSize(id), (std::pair{600, 270}));
    m_Side.RotateApp("com.example.notes", 0);
    EXPECT_EQ(window.Call<std::int32_t>("getWidth"), 1080);
    m_Side.WaitIdle();
    std::lock_guard guard(listener->lock);
    EXPECT_EQ(
        listener->messages,
        (std::vector<std::string>{R"({"type":"ROTATION","data":{"PackageName":"com.example.notes","ROTATION":1}})",
                                  R"({"type":"ROTATION","data":{"PackageName":"com.example.notes","ROTATION":0}})"}));
}

TEST_F(WindowClassTest, TouchesTakeTwoFloatsAndThreeIntsAndEachWindowHasItsOwnDisplay) {
    JavaObject first = JavaObject::New(kWindowClassName);
    JavaObject second = JavaObject::New(kWindowClassName);
    first.Call("openWindow", std::string("com.example.notes"));
    second.Call("openWindow", std::string("com.example.music"));
    EXPECT_NE(first.Call<std::int32_t>("getDisplayId"), second.Call<std::int32_t>("getDisplayId"));
    EXPECT_NO_THROW(first.Call("TouchEvent", 0.5f, 0.5f, std::int32_t{10000}, std::int32_t{1}, std::int32_t{2}));
    EXPECT_THROW(first.Call("TouchEvent", 0.5, 0.5, std::int32_t{0}, std::int32_t{1}, std::int32_t{2}), JavaException);
    EXPECT_NO_THROW(first.Call("sendBackEvent"));
}

TEST(WindowPicture, TheGroundIsThePackagesColourAndTheTextIsDrawnOverIt) {
    const std::uint16_t ground = WindowPicture::Ground("com.example.notes");
    EXPECT_NE(ground, WindowPicture::Ground("com.example.music"));
    const auto pixels = WindowPicture::Draw("com.example.notes", 7, 40, 30);
    ASSERT_EQ(pixels.size(), 40u * 30u * 2u);
    std::uint16_t corner = 0;
    std::memcpy(&corner, pixels.data(), sizeof corner);
    EXPECT_EQ(corner, ground);
}

}  // namespace
}  // namespace Platform
