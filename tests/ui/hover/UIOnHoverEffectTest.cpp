#include "ui/hover/UIOnHoverEffect.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/feedback/AudioManager.h"
#include "framework/feedback/SoundEffectManager.h"
#include "framework/feedback/VibratorManager.h"
#include "platform/touch/GestureSource.h"
#include "support/EngineTest.h"
#include "ui/hover/UIOnHoverTap.h"
#include "ui/support/RecordingShellCalls.h"

namespace VadevFramework {
namespace {

using Platform::GestureKind;
using Platform::GestureSource;

// The package's audio bundle holds "BtnHover" and "BtnClick".
class UIOnHoverEffectTest : public NimboTest::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        GestureSource::Reset();
        Engine::PlayerPrefs::DeleteAll();
        // The tests turn these switches off on shared manager instances, so each test begins by
        // turning them on explicitly.
        SoundEffectManager::Instance().SetIsSoundEffectEnable(true);
        VibratorManager::Instance().SetIsVibrationEnable(true);
        calls = NimboTest::RecordingShellCalls::Install();
        Engine::GameObject* button = Engine::GameObject::Create<Engine::RectTransform>("Button");
        tap = button->AddComponent<UIOnHoverTap>();
        effect = button->AddComponent<UIOnHoverEffect>();
        // The effect needs its Start before a tap can reach it, so one frame runs before any test
        // body.
        RunFrames(1);  // Start
    }
    void TearDown() override {
        ShellCallsHolder::Install(nullptr);
        GestureSource::Reset();
        EngineTest::TearDown();
    }
    // The clips started since the last call, by name.
    std::vector<std::string> Played() {
        // Reads the names first and stops every source afterwards, so a clip is reported once and
        // the next call sees only newer ones. Sources that have already finished are not listed.
        std::vector<std::string> names;
        for (auto* source : AudioManager::Instance().GetComponents<Engine::AudioSource>())
            if (source->isPlaying() && source->clip()) names.push_back(source->clip()->name());
        for (auto* source : AudioManager::Instance().GetComponents<Engine::AudioSource>()) source->Stop();
        return names;
    }
    // Enters and leaves through the tap component alone. The effect's own OnPointerEnter is not
    // called, which is why "BtnHover" does not appear next to "BtnClick" in the tap test.
    void TapOnButton() {
        tap->OnPointerEnter(pointer);
        GestureSource::Feed({1, GestureKind::SimpleTap});
        // A fed gesture is delivered during a frame, so the frame must run before the pointer
        // leaves.
        RunFrames(1);
        tap->OnPointerExit(pointer);
    }

    std::shared_ptr<NimboTest::RecordingShellCalls> calls;
    UIOnHoverTap* tap = nullptr;
    UIOnHoverEffect* effect = nullptr;
    Engine::PointerEventData pointer;
};

TEST_F(UIOnHoverEffectTest, PlaysItsSoundsOnlyWhenNamedAndSwitchedOn) {
    effect->OnPointerEnter(pointer);
    effect->OnPointerExit(pointer);  // "" plays nothing
    EXPECT_EQ(Played(), std::vector<std::string>{"BtnHover"});

    // A name made only of spaces counts as no name, just like the empty one.
    effect->exitAudioName = "  ";
    effect->OnPointerExit(pointer);
    // Enter has a named sound, so these two attempts are silent only because of a switch: first
    // the global one, then the effect's own. One Played() call at the end covers them and the
    // blank exit name.
    SoundEffectManager::Instance().SetIsSoundEffectEnable(false);
    effect->OnPointerEnter(pointer);
    SoundEffectManager::Instance().SetIsSoundEffectEnable(true);
    effect->SlefIsEffectEnable = false;
    effect->OnPointerEnter(pointer);
    EXPECT_TRUE(Played().empty());
}

// The effect's flag governs both results, while the vibration switch and a length of 0 ms suppress
// only the vibration and leave the click.
TEST_F(UIOnHoverEffectTest, ATapVibratesThenClicksAsTheSwitchesSay) {
    struct Case {
        bool effectOn;
        bool vibrationOn;
        int milliseconds;
        bool vibrates;
        bool clicks;
    } cases[] = {
        {true, true, 100, true, true},
        {true, false, 100, false, true},
        {true, true, 0, false, true},
        {false, true, 100, false, false},
    };
    for (const Case& c : cases) {
        calls->lines.clear();
        effect->SlefIsEffectEnable = c.effectOn;
        effect->milliseconds = c.milliseconds;
        VibratorManager::Instance().SetIsVibrationEnable(c.vibrationOn);
        TapOnButton();
        // The first argument is the case's length and the second a fixed 100, so the first case
        // expects "StartOneShock(100, 100)". Without vibration the recorder must hold no line at
        // all.
        EXPECT_EQ(calls->lines,
                  c.vibrates ? std::vector<std::string>{"StartOneShock(" + std::to_string(c.milliseconds) + ", 100)"}
                             : std::vector<std::string>{});
        EXPECT_EQ(Played(), c.clicks ? std::vector<std::string>{"BtnClick"} : std::vector<std::string>{});
    }
}

}  // namespace
}  // namespace VadevFramework
