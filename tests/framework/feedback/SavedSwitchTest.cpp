/*
 * Exercises a boolean switch kept as an integer in PlayerPrefs, first on a probe key and then
 * through the two feedback managers. A switch takes its value from its key when constructed, and
 * Set stores and saves a change at once. The checks reload the preferences before reading, so a
 * value that was only set in memory does not count as saved.
 */
#include "framework/feedback/SavedSwitch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/PlayerPrefs.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/feedback/VibratorManager.h"
#include "support/PackageFixture.h"

namespace VadevFramework {
namespace {

using Engine::PlayerPrefs;

class SavedSwitchTest : public NimboTest::PackageFixture {
protected:
    void SetUp() override {
        PackageFixture::SetUp();
        std::filesystem::create_directories(m_Scratch.path() / "data");
    }

    // The preferences as the next start of the app reads them.
    static int Saved(const std::string& key) {
        // Reload drops whatever was set but not saved, so the value read next comes from storage.
        // The default -1 marks an absent key, because the switch stores 0 or 1.
        PlayerPrefs::Reload();
        return PlayerPrefs::GetInt(key, -1);
    }
};

TEST_F(SavedSwitchTest, ReadsItsKeyWhenMadeAbsentMeaningOn) {
    EXPECT_TRUE(SavedSwitch("Probe_Key").Value());
    // Being non-zero is not enough to be on: -1 reads as off, while 3 reads as on.
    for (auto [stored, on] : {std::pair{0, false}, {-1, false}, {1, true}, {3, true}}) {
        PlayerPrefs::SetInt("Probe_Key", stored);
        EXPECT_EQ(SavedSwitch("Probe_Key").Value(), on) << stored;
    }
}

TEST_F(SavedSwitchTest, AChangeIsWrittenAndSavedAndARepeatWritesNothing) {
    SavedSwitch sw("Probe_Key");
    sw.Set(false);
    EXPECT_FALSE(sw.Value());
    EXPECT_EQ(Saved("Probe_Key"), 0);

    // This unsaved value is a probe: had the repeated Set(false) saved the preferences, the 7
    // would have been stored with them and survived the reload.
    PlayerPrefs::SetInt("Unsaved_Key", 7);
    sw.Set(false);
    EXPECT_EQ(Saved("Unsaved_Key"), -1);  // no save happened
    sw.Set(true);
    EXPECT_EQ(Saved("Probe_Key"), 1);
}

TEST_F(SavedSwitchTest, TheFeedbackSwitchesUseTheirKeys) {
    struct Case {
        const char* key;
        std::function<void(bool)> set;
        std::function<bool()> get;
    };
    const Case cases[] = {
        {"Sound_Effect_State_Key", [](bool on) { SoundEffectManager::Instance().SetIsSoundEffectEnable(on); },
         [] { return SoundEffectManager::Instance().IsSoundEffectEnable(); }},
        {"Vibrator_State_Key", [](bool on) { VibratorManager::Instance().SetIsVibrationEnable(on); },
         [] { return VibratorManager::Instance().IsVibrationEnable(); }},
    };
    for (const Case& c : cases) {
        // The managers are shared instances whose state is unknown here. Setting true first makes
        // the following false a real change, since a repeat writes nothing.
        c.set(true);
        c.set(false);
        EXPECT_FALSE(c.get()) << c.key;
        EXPECT_EQ(Saved(c.key), 0) << c.key;
        c.set(true);
        EXPECT_EQ(Saved(c.key), 1) << c.key;
    }
}

}  // namespace
}  // namespace VadevFramework
