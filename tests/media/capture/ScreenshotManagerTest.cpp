/*
 * Takes screenshots through the manager and checks the written JPEG, the flash layer, the
 * countdown overlay, the toasts and the stored hint mark. A Direct request has its picture within
 * two frames, a Wait request after a countdown of 3.6 s; a request made before that is refused
 * with a toast. A success shows an icon toast and, the first time, a text hint about two and a
 * half seconds later. The last test works without the fixture, on file names alone.
 */
#include "media/capture/ScreenshotManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/Text.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/util/TransformExtends.h"
#include "media/MediaTest.h"
#include "media/capture/CaptureFiles.h"
#include "shell/toast/Toast.h"

namespace NimboTest {
namespace {

using Nimbo::ScreenshotManager;
using Nimbo::ScreenshotType;

class ScreenshotManagerTest : public MediaTest {
protected:
    static ScreenshotManager& Manager() { return ScreenshotManager::Instance(); }
    std::vector<std::string> Pictures() { return FilesIn("DCIM/Screenshots"); }
    // Empty when the overlay or its box is missing or the box is inactive, so a number is read
    // only while it is on screen.
    static std::string Countdown() {
        Engine::GameObject* overlay = Engine::GameObject::Find(ScreenshotManager::kOverlayName);
        auto* box = VadevFramework::TransformExtends::Find<Engine::Transform>(overlay ? overlay->transform() : nullptr,
                                                                              "PnlMain/BG");
        if (!box || !box->gameObject()->activeSelf()) return "";
        return VadevFramework::TransformExtends::Find<Engine::Text>(box, "Text")->text();
    }
};

TEST_F(ScreenshotManagerTest, ADirectShotFlashesWritesTheJpegScansTheFolderAndShowsItsToasts) {
    Manager().Use(ScreenshotType::Direct);
    EXPECT_TRUE(Manager().IsShot());
    // The flash is at full in the frame of the request and gone again once the picture is taken.
    EXPECT_EQ(m_Flash->alpha(), 1);
    RunFrames(2);
    EXPECT_EQ(m_Flash->alpha(), 0);
    EXPECT_FALSE(Manager().IsShot());
    const auto pictures = Pictures();
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures[0].starts_with("Nimbo") && pictures[0].ends_with(".jpg") && pictures[0].size() == 5 + 18 + 4);
    std::ifstream file(m_Data.path() / "DCIM/Screenshots" / pictures[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // Decoding the file shows that a whole picture was written, not just a file of the right name;
    // its size is that of the screen.
    auto picture = Engine::TextureFromFileBytes(bytes);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture.value()->width(), 1920);
    EXPECT_EQ(picture.value()->height(), 1080);
    EXPECT_EQ(MediaScans(), (std::vector<std::string>{(m_Data.path() / "DCIM/Screenshots").string()}));
    EXPECT_EQ(IconToast(), "finish:ScreenshotTip");
    RunSeconds(2.6f);
    EXPECT_EQ(TextToast(), "ScreenshotOneTip");
    // The stored 1 marks the hint as given.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(ScreenshotManager::kInfoKey), 1);
}

TEST_F(ScreenshotManagerTest, ASecondRequestDuringACaptureIsRefused) {
    // Two Direct requests in one frame.
    Manager().Use(ScreenshotType::Direct);
    // The first request is still waiting for its frame, so this one is refused and adds no second
    // picture.
    Manager().Use(ScreenshotType::Direct);
    EXPECT_EQ(IconToast(), "warning:ScreenshotRepeatTip");
    RunFrames(2);
    EXPECT_EQ(Pictures().size(), 1u);

    // Wait, then Direct 2 s later: one picture, at 3.6 s.
    Manager().Use(ScreenshotType::Wait);
    // The ticks come 0.9 s apart: 3 shows from 0.9 s, 2 from 1.8 s and 1 from 2.7 s, and the
    // readings at 1.0, 2.0 and 2.8 s fall just after them.
    RunSeconds(1.0f);
    EXPECT_EQ(Countdown(), "3");
    RunSeconds(1.0f);
    EXPECT_EQ(Countdown(), "2");
    Manager().Use(ScreenshotType::Direct);
    EXPECT_EQ(IconToast(), "warning:ScreenshotRepeatTip");
    RunSeconds(0.8f);
    EXPECT_EQ(Countdown(), "1");
    // Still the picture of the first half: neither the running countdown nor the refused request
    // has added one.
    EXPECT_EQ(Pictures().size(), 1u);
    RunSeconds(0.95f);  // 3.75 s: four ticks, each due from the frame the last one fired in
    EXPECT_EQ(Countdown(), "");
    EXPECT_EQ(Pictures().size(), 2u);
    EXPECT_FALSE(Manager().IsShot());
}

TEST_F(ScreenshotManagerTest, AVoiceRequestShowsItsToast1point1SecondsLaterAndClearsTheFlag) {
    Nimbo::Toast::IsVoice = true;
    Manager().Use(ScreenshotType::Direct);
    // The picture does not wait for the voice delay; only the toast does, and the flag stays set
    // until it appears.
    RunSeconds(1.0f);
    EXPECT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(IconToast(), "");
    EXPECT_TRUE(Nimbo::Toast::IsVoice);
    RunSeconds(0.2f);
    EXPECT_EQ(IconToast(), "finish:ScreenshotTip");
    EXPECT_FALSE(Nimbo::Toast::IsVoice);
    RunSeconds(3.0f);
    // The old toast is put away first, so the one read below can only come from the new shot.
    Nimbo::Toast::HideIconToast();
    RunFrames(30);
    Manager().Use(ScreenshotType::Direct);  // by button: at once
    RunFrames(2);
    EXPECT_EQ(IconToast(), "finish:ScreenshotTip");
}

TEST_F(ScreenshotManagerTest, TheHintComesOnceEvenAcrossARestart) {
    Manager().Use(ScreenshotType::Direct);
    RunFrames(2);
    // Both shots succeed before the hint is due, so each could have scheduled one; a single hint
    // must come out of the two.
    Manager().Use(ScreenshotType::Direct);  // a second picture before the hint shows
    RunFrames(2);
    RunSeconds(2.6f);
    EXPECT_EQ(TextToast(), "ScreenshotOneTip");
    Nimbo::Toast::Hide();
    RunSeconds(0.5f);
    EXPECT_EQ(TextToast(), "");  // not a second time

    Restart();
    EXPECT_TRUE(Manager().IsShotInfoEnable());
    Manager().Use(ScreenshotType::Direct);
    RunFrames(2);
    // Longer than the hint's delay, so a hint that was scheduled after the restart would be on
    // screen by now.
    RunSeconds(3.0f);
    EXPECT_EQ(TextToast(), "");
}

TEST_F(ScreenshotManagerTest, AFolderThatCannotBeMadeShowsAnErrorAndLeavesTheNextShotFree) {
    // A plain file named DCIM makes it impossible to create DCIM/Screenshots beneath it.
    m_Data.Write("DCIM", "a file where the folder would be");
    Manager().Use(ScreenshotType::Direct);
    RunFrames(2);
    // The failure has to release the shot as a success does, or the later requests would be
    // refused as repeats.
    EXPECT_FALSE(Manager().IsShot());
    EXPECT_EQ(IconToast(), "error:ScreenshotFailTip");
    EXPECT_TRUE(MediaScans().empty());
    RunSeconds(3.0f);
    EXPECT_EQ(TextToast(), "");  // no hint
    // The hint is not marked as given, so it is left for a later shot that succeeds.
    EXPECT_FALSE(Manager().IsShotInfoEnable());

    std::filesystem::remove(m_Data.path() / "DCIM");
    Manager().Use(ScreenshotType::Direct);
    RunFrames(2);
    EXPECT_EQ(Pictures().size(), 1u);
    EXPECT_EQ(IconToast(), "finish:ScreenshotTip");
}

TEST(CaptureFiles, NamesAFileByTheLocalTimeToTheTenThousandthOfASecond) {
    struct Case {
        int microseconds;
        const char* name;
    };
    // The microseconds are divided by 100 and cut, not rounded, then padded to four digits: 123456
    // gives 1234, 99 gives 0000, and 999999 gives 9999 without carrying into the next second.
    const Case cases[] = {
        {123456, "Nimbo202403031405091234.jpg"},
        {99, "Nimbo202403031405090000.jpg"},
        {100, "Nimbo202403031405090001.jpg"},
        {999999, "Nimbo202403031405099999.jpg"},
    };
    std::tm local{};
    local.tm_year = 2024 - 1900;
    // Months count from zero, so 2 is March.
    local.tm_mon = 2;
    local.tm_mday = 3;
    local.tm_hour = 14;
    local.tm_min = 5;
    local.tm_sec = 9;
    // Has mktime work out daylight saving itself, so the name reads 14:05:09 whatever the
    // machine's time zone.
    local.tm_isdst = -1;
    const auto second = std::chrono::system_clock::from_time_t(std::mktime(&local));
    for (const Case& c : cases)
        EXPECT_EQ(Nimbo::CaptureFiles::FileName(second + std::chrono::microseconds(c.microseconds), ".jpg"), c.name);
}

}  // namespace
}  // namespace NimboTest
