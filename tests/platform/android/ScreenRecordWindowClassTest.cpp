#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/rendering/NativeTextures.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaException.h"
#include "platform/java/JavaObject.h"

namespace Platform {
namespace {

constexpr const char* kScreenRecordWindow = "com.quorvel.glass.lucento.ScreenRecordWindow";

class ScreenRecordWindowClassTest : public testing::Test {
protected:
    void SetUp() override { m_Side.Start(); }
    void TearDown() override {
        m_Side.Stop();
        Engine::NativeTextures::Reset();
    }
    static bool HasPicture(std::intptr_t id) {
        auto lock = Engine::NativeTextures::Lock();
        return Engine::NativeTextures::FindLocked(id) != nullptr;
    }

    AndroidSide m_Side;
};

// The texture id comes with the second picture: the first call draws the
// first one and still answers 0; closing lets the picture go.
TEST_F(ScreenRecordWindowClassTest, UpdateTextureAnswersZeroUntilThePictureIsThere) {
    JavaObject window = JavaObject::New(kScreenRecordWindow);
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), 0) << "not open";
    window.Call("openWindow", std::string("2DLauncher"));
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), 0);
    const std::int32_t id = window.Call<std::int32_t>("updateTexture");
    ASSERT_NE(id, 0);
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), id);
    {
        auto lock = Engine::NativeTextures::Lock();
        const auto* picture = Engine::NativeTextures::FindLocked(id);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width * 2400, picture->height * 1080) << "the portrait screen's shape";
        EXPECT_EQ(picture->format, Engine::TextureFormat::RGB565);
    }
    window.Call("closeWindow");
    EXPECT_FALSE(HasPicture(id));
    EXPECT_EQ(window.Call<std::int32_t>("updateTexture"), 0);
    EXPECT_NE(JavaObject::New(kScreenRecordWindow).Call<std::int32_t>("getWidth"), 0);
}

TEST_F(ScreenRecordWindowClassTest, TheSizeFollowsThePhonesOrientation) {
    JavaObject window = JavaObject::New(kScreenRecordWindow);
    struct Case {
        bool landscape;
        std::int32_t width;
        std::int32_t height;
    };
    for (const Case& c : {Case{false, 1080, 2400}, Case{true, 2400, 1080}, Case{false, 1080, 2400}}) {
        m_Side.ChangeDevice([&](AndroidDevice& device) { device.appOrientations["2DLauncher"] = c.landscape ? 1 : 0; });
        EXPECT_EQ(window.Call<std::int32_t>("getWidth"), c.width);
        EXPECT_EQ(window.Call<std::int32_t>("getHeight"), c.height);
    }
    EXPECT_THROW(window.Call<std::int32_t>("getWidth", 1), JavaException) << "no such signature";
}

}  // namespace
}  // namespace Platform
