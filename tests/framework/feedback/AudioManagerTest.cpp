/*
 * Checks sound playback through the audio manager: when a sound ends, what pausing, stopping and
 * the switches do to it, and how finished units are reused. Frames are stepped by a fixed amount,
 * so each end can be predicted exactly. A sound is due at its clip length plus a delay of 0.2 s
 * and ends in the first frame at or after that time. Tests hold unit ids rather than pointers,
 * because a unit is released at its end and its id then finds nothing.
 */
#include "framework/feedback/AudioManager.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "framework/events/EventSystemManager.h"
#include "framework/resources/ResManager.h"
#include "support/BundleFiles.h"
#include "support/LogCapture.h"
#include "support/PackageFixture.h"
#include "support/WavBytes.h"

namespace VadevFramework {
namespace {

using Engine::AudioSource;
using Engine::PlayerPrefs;
using Engine::Time;

constexpr float kStep = 0.125f;  // exact in binary, so due times compare exactly

// Each call as (unit id, unscaled time of the frame it came in).
struct TimedCalls {
    std::vector<std::pair<int, float>> calls;
    // The callback points at this recorder, so the recorder must outlive every call made through
    // it.
    Run<int> Listener() {
        return [this](int id) { calls.emplace_back(id, Time::unscaledTime()); };
    }
};

// A bus listener that keeps the unit id each event carried.
struct UnitEvents {
    std::vector<int> ids;
    void OnEvent(int /*key*/, const Engine::ObjectArray& param) {
        auto unit = param.at(0).AsObject<AudioUnit>();
        // An argument that holds no AudioUnit is recorded as 0, which no playing unit's id equals
        // in these tests.
        ids.push_back(unit ? unit->Id() : 0);
    }
};

// The package's audio bundle holds the clips "Half" (0.5 s), "One" (1 s) and
// "Two" (2 s); the resource manager has read the built manifest first, as
// at start-up.
class AudioManagerTest : public NimboTest::PackageFixture {
protected:
    void SetUp() override {
        // The path has to be set before the resource manager is first used, as it reads the
        // manifest from there.
        Engine::Application::SetStreamingAssetsPath(NimboTest::PackageDir());
        ResManager::Instance();
        PackageFixture::SetUp();
        NimboTest::WriteBundle(m_Scratch.File("package/AssetBundle/audio.assetbundle"),
                               {Clip("Half", 500), Clip("One", 1000), Clip("Two", 2000)});
    }
    void TearDown() override {
        PackageFixture::TearDown();
        // The resource manager outlives the test, so what it loaded is dropped here and the next
        // test starts without it.
        ResManager::Instance().UnloadAll(true);
    }

    static Engine::AssetBundleFormat::Entry Clip(std::string name, int milliseconds) {
        return {std::move(name), "AudioClip", NimboTest::WavBytes(milliseconds, 1000)};
    }
    static AudioManager& audio() { return AudioManager::Instance(); }
    // Cuts down to whole frames: 1.125 s is 9 frames of 0.125 s. A time that is not a multiple of
    // kStep would run short.
    static void Seconds(float seconds) { RunFrames(static_cast<int>(seconds / kStep), kStep); }
    // Gives null once the unit has been released, so check the id first where the sound may have
    // ended.
    static AudioSource* SourceOf(int id) {
        AudioUnit* unit = AudioUnit::Find(id);
        return unit ? unit->AudioSource() : nullptr;
    }
};

TEST_F(AudioManagerTest, AClipEndsOnceItsLengthAndTheDelayHavePassed) {
    TimedCalls ends;
    const int id = audio().PlaySound("One", false, ends.Listener());
    ASSERT_GT(id, 0);
    ASSERT_TRUE(SourceOf(id));
    EXPECT_TRUE(SourceOf(id)->isPlaying());
    // The end is due at 1.2 s. The ninth frame, at 1.125 s, is too early, and the tenth, at 1.25
    // s, fires it.
    Seconds(1.125f);
    EXPECT_TRUE(ends.calls.empty());
    Seconds(kStep);
    EXPECT_EQ(ends.calls, (std::vector<std::pair<int, float>>{{id, 1.25f}}));
    EXPECT_FALSE(audio().Stop(id));  // released at its end
    Seconds(3);
    EXPECT_EQ(ends.calls.size(), 1u);
}

TEST_F(AudioManagerTest, WithTheSoundSwitchOffAClipIsSilentButEndsOnTime) {
    // Written before the test first uses the manager, which takes its switches from the
    // preferences when it is created.
    PlayerPrefs::SetInt(AudioManager::SOUND_STATE_RECORD_KEY, 0);
    ASSERT_FALSE(audio().IsSoundEnable());
    TimedCalls ends;
    const int id = audio().PlaySound("One", false, ends.Listener());
    ASSERT_GT(id, 0);
    // The source never starts, so the end must come from the unit's own timer and not from the
    // source.
    EXPECT_FALSE(SourceOf(id)->isPlaying());
    Seconds(1.25f);
    EXPECT_EQ(ends.calls, (std::vector<std::pair<int, float>>{{id, 1.25f}}));
    EXPECT_FALSE(AudioUnit::Find(id));
}

TEST_F(AudioManagerTest, SwitchesAreKeptInPlayerPreferences) {
    const int id = audio().PlaySound("Two", true);
    audio().SetIsSoundEnable(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound_State_Key", -1), 0);
    // Switching sound off disables the source but keeps the unit, so the same id is heard again
    // when the switch comes back on.
    EXPECT_FALSE(SourceOf(id)->enabled());
    audio().SetIsSoundEnable(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Sound_State_Key", -1), 1);
    EXPECT_TRUE(SourceOf(id)->enabled());
    audio().SetIsMusicEnable(false);
    EXPECT_EQ(PlayerPrefs::GetInt("Music_State_Key", -1), 0);

    // A new manager reads them back.
    Engine::Object::Destroy(audio().gameObject());
    // The old manager had sound on, so reading false below can only come from the stored value.
    PlayerPrefs::SetInt("Sound_State_Key", 0);
    EXPECT_FALSE(audio().IsSoundEnable());
    EXPECT_FALSE(audio().IsMusicEnable());
}

TEST_F(AudioManagerTest, ALoopEndsEveryRoundFromItsFiringFrameUntilStopped) {
    TimedCalls ends;
    TimedCalls stops;
    const int id = audio().PlaySound("Half", true, ends.Listener());
    AudioUnit::Find(id)->SetOnStopListener(stops.Listener());
    Seconds(2.25f);
    // Each round takes 0.7 s counted from the frame that fired: 0.7 fires at 0.75, 1.45 at 1.5 and
    // 2.2 at 2.25. Counting from the due times instead would put the third end at 2.1, which fires
    // at 2.125.
    EXPECT_EQ(ends.calls, (std::vector<std::pair<int, float>>{{id, 0.75f}, {id, 1.5f}, {id, 2.25f}}));
    EXPECT_TRUE(SourceOf(id)->isPlaying());
    EXPECT_TRUE(audio().Stop(id));
    EXPECT_EQ(stops.calls.size(), 1u);
    Seconds(2);
    EXPECT_EQ(ends.calls.size(), 3u);
    // The unit was released by the first stop, so a second one finds nothing and the stop listener
    // is not called again.
    EXPECT_FALSE(audio().Stop(id));
    EXPECT_EQ(stops.calls.size(), 1u);
}

TEST_F(AudioManagerTest, APauseHoldsTheEndForTheTimeThatWasLeft) {
    TimedCalls ends;
    const int id = audio().PlaySound("Two", false, ends.Listener());
    // Of the 2.2 s in total, 1 s has passed. After the 3 s pause the remaining 1.2 s run from 4 s,
    // so the end is due at 5.2 and fires at 5.25.
    Seconds(1);
    ASSERT_TRUE(audio().Pause(id));
    EXPECT_FALSE(SourceOf(id)->isPlaying());
    Seconds(3);
    EXPECT_TRUE(ends.calls.empty());
    ASSERT_TRUE(audio().Resume(id));
    EXPECT_TRUE(SourceOf(id)->isPlaying());
    Seconds(1.125f);  // 1.2 s were left
    EXPECT_TRUE(ends.calls.empty());
    Seconds(kStep);
    EXPECT_EQ(ends.calls, (std::vector<std::pair<int, float>>{{id, 5.25f}}));
}

TEST_F(AudioManagerTest, AResumedLoopGoesBackToWholeRounds) {
    TimedCalls ends;
    const int id = audio().PlaySound("Half", true, ends.Listener());
    Seconds(0.5f);
    audio().Pause(id);
    audio().Pause(id);  // a second pause changes nothing
    Seconds(1);
    audio().Resume(id);  // 0.2 s left
    Seconds(1.75f);
    // Resumed at 1.5 s with 0.2 s left, the loop ends at 1.7, seen at 1.75. From there full rounds
    // of 0.7 s apply again: 2.45 fires at 2.5 and 3.2 at 3.25.
    EXPECT_EQ(ends.calls, (std::vector<std::pair<int, float>>{{id, 1.75f}, {id, 2.5f}, {id, 3.25f}}));
}

TEST_F(AudioManagerTest, ACustomEventCarriesTheUnitAtEachEnd) {
    UnitEvents events;
    const OnEvent listener = OnEvent::Bind<&UnitEvents::OnEvent>(&events);
    EventSystemManager::Instance().Register(42, listener);
    const int loud = audio().PlaySound("Half", true, {}, 42);
    // An id of -1 means no event is sent, so only the first loop shows up in the result.
    audio().PlaySound("Half", true, {}, -1);
    Seconds(1.5f);
    // The bus outlives this test while the listener points at a local, so it has to be taken off
    // before the test returns.
    EventSystemManager::Instance().UnRegister(42, listener);
    EXPECT_EQ(events.ids, (std::vector<int>{loud, loud}));
}

TEST_F(AudioManagerTest, ShootingANamePlaysItAgainOnTheSameUnit) {
    const int first = audio().PlaySoundShoot("One");
    ASSERT_GT(first, 0);
    Seconds(0.5f);
    // Shooting again while the unit plays moves its end from 1.2 s to 1.7 s after the first shot.
    EXPECT_EQ(audio().PlaySoundShoot("One"), first);
    Seconds(0.75f);  // past the first end (1.2 s): the second sound still plays
    ASSERT_TRUE(AudioUnit::Find(first));
    EXPECT_TRUE(SourceOf(first)->isPlaying());
    Seconds(0.5f);  // 1.2 s after the second
    EXPECT_FALSE(AudioUnit::Find(first));
    const int next = audio().PlaySoundShoot("One");
    // The unit was released, so the name gets a new unit with a later id instead of the remembered
    // one.
    EXPECT_GT(next, first);
}

TEST_F(AudioManagerTest, ASingletonSoundIsRefusedOrReplacedWhileItPlays) {
    const int first = audio().PlaySoundSingleton("Two", false);
    ASSERT_GT(first, 0);
    // With false as the second argument the playing sound wins and the call returns -1; with true
    // the old unit is released and a new one starts.
    EXPECT_EQ(audio().PlaySoundSingleton("Two", false), -1);
    const int second = audio().PlaySoundSingleton("Two", true);
    EXPECT_GT(second, first);
    EXPECT_FALSE(AudioUnit::Find(first));
    EXPECT_TRUE(audio().Stop(second));
    EXPECT_GT(audio().PlaySoundSingleton("Two", false), second);  // forgotten once stopped
}

TEST_F(AudioManagerTest, BadNamesAndUnknownIdsFailQuietlyExceptAMissingClip) {
    NimboTest::LogCapture log;
    // An empty name is turned away before any clip is looked up, so no error is logged.
    EXPECT_EQ(audio().PlaySound(""), -1);
    EXPECT_EQ(audio().PlaySoundShoot(""), -1);
    EXPECT_TRUE(log.Texts(Engine::LogType::Error).empty());
    TimedCalls ends;
    EXPECT_EQ(audio().PlaySound("Missing", false, ends.Listener()), -1);
    EXPECT_TRUE(log.Contains("No clip named Missing"));
    EXPECT_EQ(audio().PlaySoundSingleton("Missing", false), -1);
    EXPECT_TRUE(AudioUnit::Playing().empty());
    // Runs past any possible end to show that the failed play left no timer behind.
    Seconds(2);
    EXPECT_TRUE(ends.calls.empty());

    // Ids count upwards as sounds are played, so none here comes near this one.
    const int unknown = 1 << 30;
    EXPECT_FALSE(audio().Stop(unknown));
    EXPECT_FALSE(audio().Pause(unknown));
    EXPECT_FALSE(audio().Resume(unknown));
    EXPECT_FALSE(audio().SetVolume(unknown, 0.5f));
    EXPECT_FALSE(audio().SetPitch(unknown, 2));
    EXPECT_FALSE(audio().SetOnFinishListener(unknown, ends.Listener()));
    EXPECT_EQ(audio().GetBGID(), -1);
}

TEST_F(AudioManagerTest, AUnitComesBackFromThePoolWithItsSourceReset) {
    const int id = audio().PlaySound("Two");
    // Stays valid after the stop, because the unit returns to the pool with its source still
    // attached.
    AudioSource* source = SourceOf(id);
    ASSERT_TRUE(audio().SetVolume(id, 0.5f));
    ASSERT_TRUE(audio().SetPitch(id, 2));
    EXPECT_EQ(source->volume(), 0.5f);
    audio().Stop(id);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(source->clip());
    const int next = audio().PlaySound("One");
    // The same address proves reuse, without which the volume and pitch checks would say nothing
    // about the reset.
    EXPECT_EQ(SourceOf(next), source);
    EXPECT_EQ(source->volume(), 1.0f);
    EXPECT_EQ(source->pitch(), 1.0f);
}

TEST_F(AudioManagerTest, UnitsBeyondThePlayLimitGiveUpTheirSources) {
    audio().SetMaxPlaySoundCount(1);
    audio().PlaySound("One");
    audio().PlaySound("One");
    audio().PlaySound("One");
    auto live = [] {
        int count = 0;
        // Only live components count, so a source that has been destroyed but is still listed does
        // not add to the total.
        for (AudioSource* source : audio().gameObject()->GetComponents<AudioSource>()) count += source->IsAlive();
        return count;
    };
    // The limit does not stop sounds from playing together. It caps the units kept afterwards: of
    // three that end, one stays and two lose their sources.
    EXPECT_EQ(live(), 3);
    Seconds(1.25f);
    EXPECT_EQ(live(), 1);
}

TEST_F(AudioManagerTest, AListenerMayStopItsOwnUnitEvenWhenThePoolDeletesIt) {
    UnitEvents events;
    const OnEvent listener = OnEvent::Bind<&UnitEvents::OnEvent>(&events);
    EventSystemManager::Instance().Register(42, listener);
    audio().SetMaxPlaySoundCount(1);
    // Due at 1.2 s, it ends at 1.25. The second starts at 0.125, is due at 1.325 and ends at
    // 1.375, when the one cache place is taken, so its release deletes the unit.
    audio().PlaySound("One");  // ends first and fills the cache
    Seconds(kStep);
    int stops = 0;
    // The finish callback releases the very unit that is calling it. The unit must not use itself
    // after that, which is also why event 42 is never sent.
    const int id = audio().PlaySound(
        "One", false, [&](int ended) { EXPECT_TRUE(audio().Stop(ended)); }, 42);
    AudioUnit::Find(id)->SetOnStopListener([&](int stopped) {
        ++stops;
        audio().Stop(stopped);  // a second release while one runs does nothing
    });
    Seconds(1.5f);
    EventSystemManager::Instance().UnRegister(42, listener);
    EXPECT_EQ(stops, 1);
    EXPECT_TRUE(events.ids.empty());  // stopped before its end was sent
    EXPECT_FALSE(AudioUnit::Find(id));
}

TEST_F(AudioManagerTest, TheManagerReleasesItsUnitsAndItsBundleWhenItGoes) {
    TimedCalls stops;
    const int id = audio().PlaySound("Two", true);
    AudioUnit::Find(id)->SetOnStopListener(stops.Listener());
    auto openBundles = [] {
        int count = 0;
        for (const auto& bundle : Engine::AssetBundle::GetAllLoadedAssetBundles())
            count += bundle->name() == "audio.assetbundle";
        return count;
    };
    EXPECT_EQ(openBundles(), 1);
    // The manager must release its playing units before it goes: the stop listener runs once, the
    // id stops resolving and the bundle is closed.
    Engine::Object::Destroy(audio().gameObject());
    EXPECT_EQ(stops.calls.size(), 1u);
    EXPECT_FALSE(AudioUnit::Find(id));
    EXPECT_EQ(openBundles(), 0);
    Seconds(3);  // nothing fires for a manager that is gone
}

TEST_F(AudioManagerTest, TheShippedBundleHoldsTheSoundsTheShellPlays) {
    // Opens the bundle in the package directory itself, not the three-clip one that the fixture
    // writes to its scratch directory.
    auto bundle = Engine::AssetBundle::LoadFromFile(NimboTest::PackageDir() + "/" + AudioManager::kAudioBundlePath);
    ASSERT_TRUE(bundle);
    for (const char* name : {"BtnHover", "BtnClick", "Download", "LongPress", "Screenshot", "ScreenRecord", "Diamond1",
                             "Diamond2", "Diamond3"}) {
        auto clip = bundle->LoadAsset<Engine::AudioClip>(name);
        // Must hold before the length is read, and it names the sound whose clip is missing.
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.0f) << name;
    }
}

}  // namespace
}  // namespace VadevFramework
