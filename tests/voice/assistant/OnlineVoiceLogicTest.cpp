/*
 * Runs the assistant's panel on its real template: events go in through the event manager or a
 * button's tap, and the effects are read from the panel's parts, the media player, the sphere's
 * state machine and the messages sent to the Android side. SetUp waits until the template has
 * loaded, because the helpers reach straight into its parts. The step tables are sequences and not
 * independent cases: a row starts from what the rows before it left, so moving or removing one
 * changes what later rows should expect.
 */
#include "voice/assistant/OnlineVoiceLogic.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/canvas/LayoutRebuilder.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/events/ids/VoiceEventID.h"
#include "framework/resources/ResManager.h"
#include "shell/registry/UIRegister.h"
#include "support/BundleFiles.h"
#include "support/LogCapture.h"
#include "voice/VoiceClasses.h"
#include "voice/VoiceTest.h"

namespace Nimbo {
namespace {

using VadevFramework::VoiceEventID;
using State = OnlineFSMSystem::StateID;
using Strings = std::vector<std::string>;

// Writes its object's name into a log each time the object's layout is rebuilt.
class LayoutRecorder : public Engine::MonoBehaviour, public Engine::ILayoutController {
public:
    // Nothing is recorded while this is null, so a rebuild that comes before the test has set it
    // leaves no trace.
    Strings* log = nullptr;
    void SetLayout() override {
        if (log) log->push_back(gameObject()->name());
    }
};

// The assistant panel over its shipped template "VoiceHelper".
class OnlineVoiceLogicTest : public NimboTest::VoiceTest {
protected:
    void SetUp() override {
        VoiceTest::SetUp();
        VoiceClasses::Provide();
        UIRegister::RegistAll();
        m_Logic = &OnlineVoiceLogic::Instance();
        // The template arrives over some frames, so up to 30 are run until the root exists. If it
        // does not, the fatal assertion keeps the test body from running with a null root.
        for (int i = 0; i < 30 && !m_Logic->Root(); ++i) RunFrames(1);
        ASSERT_NE(m_Logic->Root(), nullptr) << "the template loads";
        // Messages sent during set-up are counted as seen, so that TakeSent starts with the test's
        // own.
        m_SentSeen = m_Side.SentTexts().size();
    }

    // Takes any event enumeration, since the tests send both voice events and engine events.
    template <class Id>
    static void Send(Id id, const Engine::ObjectArray& param = {}) {
        VadevFramework::EventSystemManager::Instance().Send(id, param);
    }
    // Paths start below the panel's root. The helpers use the part they get directly, so a path
    // has to name a part that the template contains.
    Engine::Transform* Part(const std::string& path) const { return m_Logic->Root()->transform()->Find(path); }
    // Reads the part's own flag, not whether it can be seen: a part inside a hidden root still
    // counts as active.
    bool Active(const std::string& path) const { return Part(path)->gameObject()->activeSelf(); }
    // The parts shown, of: root, music, question, answer, the sphere item (the sphere's holder).
    std::string Visible() const {
        std::string shown;
        auto add = [&shown](bool on, const char* name) {
            if (on) shown += std::string(shown.empty() ? "" : " ") + name;
        };
        // The order of these lines fixes the order of the words in the expected strings.
        add(m_Logic->Root()->activeSelf(), "root");
        add(Active("BG/Music"), "music");
        add(Active("BG/QueTxt"), "question");
        add(Active("BG/AnsTxt"), "answer");
        add(Active("BG/Item"), "sphere");
        return shown;
    }
    std::string Text(const std::string& path) const { return Part(path)->GetComponent<Engine::Text>()->text(); }
    VadevFramework::UIOnHoverTap* Button(const std::string& name) const {
        return Part("BG/Music/HoverArea/" + name)->GetComponent<VadevFramework::UIOnHoverTap>();
    }
    // Which of the bundle's textures the image shows: "" for no sprite,
    // "other" for a texture not of the bundle.
    static std::string TextureOf(const Engine::Image* image) {
        if (!image->sprite()) return "";
        for (const char* name : {"PlayIcon", "PauseIcon", "DefaultCover"}) {
            // Asks the resource manager for the bundle's textures and compares by identity, so it
            // relies on getting the same texture object that the image shows. Equal pixels from
            // another file give "other".
            auto texture = VadevFramework::ResManager::Instance().GetAssetRelative<Engine::Texture2D>(
                OnlineVoiceLogic::m_ABPath, name);
            if (texture && image->sprite()->texture() == texture) return name;
        }
        return "other";
    }
    Engine::Image* PlayPauseIcon() const {
        return Part("BG/Music/HoverArea/PlayPauseBtn/Icon")->GetComponent<Engine::Image>();
    }
    Engine::MediaPlayer* Player() const { return Part("BG/Music")->GetComponent<Engine::MediaPlayer>(); }
    // Returns the messages since the previous take and moves the mark, so an empty result means
    // that nothing new was sent.
    Strings TakeSent() {
        Strings all = m_Side.SentTexts();
        Strings fresh(all.begin() + static_cast<std::ptrdiff_t>(m_SentSeen), all.end());
        m_SentSeen = all.size();
        return fresh;
    }

    OnlineVoiceLogic* m_Logic = nullptr;
    size_t m_SentSeen = 0;
};

TEST_F(OnlineVoiceLogicTest, VoiceEventsShowThePanelsPartsAndDriveTheSphere) {
    EXPECT_EQ(m_Logic->FSM()->CurrentStateID(), State::Disable) << "the machine starts disabled";
    struct Step {
        VoiceEventID event;
        Engine::ObjectArray param;
        std::string visible;
        State state;
    };
    // VoiceEnd hides the root but leaves its children's flags set, hence "question sphere" without
    // "root". TTSEnd clears everything when no audio was started, but goes back to the music item
    // after AudioPlay. The state belongs to the sphere alone: Disable hides the parts and leaves
    // it at Default, and the audio events do not change it either.
    const Step steps[] = {
        {VoiceEventID::VoiceAwake, {}, "root sphere", State::Default},
        {VoiceEventID::VoiceStart, {}, "root question sphere", State::Default},
        {VoiceEventID::Asr, {"what time is it", true}, "root question sphere", State::Default},
        {VoiceEventID::VoiceEnd, {}, "question sphere", State::DefaultOnce},
        {VoiceEventID::VoiceError, {-1, "lost"}, "question sphere", State::DefaultOnce},
        {VoiceEventID::TTSStart, {"It is noon"}, "root question answer sphere", State::Speaking},
        {VoiceEventID::TTSEnd, {}, "", State::Disable},
        {VoiceEventID::VoiceAwake, {}, "root sphere", State::Default},
        {VoiceEventID::Disable, {}, "", State::Default},
        {VoiceEventID::AudioPlay, {"http://music/1.mp3"}, "root music", State::Default},
        {VoiceEventID::TTSStart, {"Here it is"}, "root question answer sphere", State::Speaking},
        {VoiceEventID::TTSEnd, {}, "root music", State::Disable},
        {VoiceEventID::AudioInfo, {"Song", "Singer"}, "root music", State::Disable},
        {VoiceEventID::AudioPause, {}, "root music", State::Disable},
        {VoiceEventID::AudioResume, {}, "root music", State::Disable},
        {VoiceEventID::AudioStop, {}, "root", State::Disable},
    };
    for (const Step& step : steps) {
        Send(step.event, step.param);
        EXPECT_EQ(Visible(), step.visible) << Engine::EnumToString(step.event);
        EXPECT_EQ(m_Logic->FSM()->CurrentStateID(), step.state) << Engine::EnumToString(step.event);
    }
}

TEST_F(OnlineVoiceLogicTest, TextsFollowTheirEventsAndAShortAsrKeepsTheQuestion) {
    Send(VoiceEventID::Asr, {"play some music", false});
    EXPECT_EQ(Text("BG/QueTxt"), "play some music");
    // Asr takes its text only when a second parameter comes with it. With "half" alone the
    // question is still shown, but with the text it already had.
    Send(VoiceEventID::Asr, {"half"});
    EXPECT_EQ(Text("BG/QueTxt"), "play some music") << "one parameter shows the previous text";
    EXPECT_TRUE(Active("BG/QueTxt"));
    Send(VoiceEventID::TTSStart, {"Playing"});
    EXPECT_EQ(Text("BG/AnsTxt"), "Playing");

    Send(VoiceEventID::AudioPlay, {"http://music/1.mp3"});
    // A stream starts with a fixed title, no singer and no next button; these are filled in when a
    // full AudioInfo arrives.
    EXPECT_EQ(Text("BG/Music/TitleText"), "内容播放");
    EXPECT_EQ(Text("BG/Music/SingerNameText"), "");
    EXPECT_FALSE(Active("BG/Music/HoverArea/NextBtn"));
    EXPECT_EQ(Player()->MediaPath(), "http://music/1.mp3");
    EXPECT_TRUE(Player()->IsPlaying());
    EXPECT_TRUE(m_Logic->AudioPlaying());

    Send(VoiceEventID::AudioInfo, {"Song", "Singer"});
    EXPECT_EQ(Text("BG/Music/TitleText"), "内容播放") << "fewer than three parameters change no text";
    // The third parameter is the cover's file path, and only with it do the title, the singer and
    // the next button change.
    Send(VoiceEventID::AudioInfo, {"Song", "Singer", NimboTest::PackageDir() + "/android/icons/music.png"});
    EXPECT_EQ(Text("BG/Music/TitleText"), "Song");
    EXPECT_EQ(Text("BG/Music/SingerNameText"), "Singer");
    EXPECT_TRUE(Active("BG/Music/HoverArea/NextBtn"));
    auto* cover = Part("BG/Music/Icon")->GetComponent<Engine::Image>();
    ASSERT_NE(cover->sprite(), nullptr) << "the cover came from the file";
    // Kept to compare with after the next event, whose empty path cannot load: the same sprite
    // must still be there.
    auto loaded = cover->sprite();
    Send(VoiceEventID::AudioInfo, {"Song", "Singer", ""});
    EXPECT_EQ(cover->sprite(), loaded) << "a cover that does not load leaves the current one";

    Send(VoiceEventID::AudioStop);
    EXPECT_EQ(TextureOf(cover), "DefaultCover") << "back to the default cover";
    EXPECT_EQ(Text("BG/Music/TitleText"), "");
    EXPECT_EQ(Text("BG/Music/SingerNameText"), "");
    EXPECT_FALSE(Player()->IsPlaying());
    EXPECT_FALSE(m_Logic->AudioPlaying());
}

TEST_F(OnlineVoiceLogicTest, TheBundlesSpritesShowOnThePlayPauseButtonAndAsTheDefaultCover) {
    auto* cover = Part("BG/Music/Icon")->GetComponent<Engine::Image>();
    EXPECT_EQ(TextureOf(cover), "DefaultCover") << "the cover as loaded";
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* icon;
        const char* cover;
    };
    // A file outside the bundle, so TextureOf reports its cover as "other" and it cannot be
    // mistaken for the default one.
    const std::string coverFile = NimboTest::PackageDir() + "/android/icons/music.png";
    // The button shows what a tap would do: PauseIcon while playing, PlayIcon while paused.
    // Pausing and resuming leave the cover alone, whether the assistant, the wearer or the
    // application causes it. A new stream brings the default cover back until its own arrives, so
    // the previous song's picture does not stay. After the stop the cover is the default again and
    // the icon is still PauseIcon.
    const Step steps[] = {
        {"a stream plays", [] { Send(VoiceEventID::AudioPlay, {"http://music/1.mp3"}); }, "PauseIcon", "DefaultCover"},
        {"its cover arrives",
         [&coverFile] {
             Send(VoiceEventID::AudioInfo, {"Song", "Singer", coverFile});
         },
         "PauseIcon", "other"},
        {"the assistant pauses", [] { Send(VoiceEventID::AudioPause); }, "PlayIcon", "other"},
        {"the wearer plays", [this] { Button("PlayPauseBtn")->m_TapEvent(); }, "PauseIcon", "other"},
        {"the wearer pauses", [this] { Button("PlayPauseBtn")->m_TapEvent(); }, "PlayIcon", "other"},
        {"the assistant resumes", [] { Send(VoiceEventID::AudioResume); }, "PauseIcon", "other"},
        {"the application pauses", [] { Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {true}); },
         "PlayIcon", "other"},
        {"a new stream without its cover", [] { Send(VoiceEventID::AudioPlay, {"http://music/2.mp3"}); }, "PauseIcon",
         "DefaultCover"},
        {"the cover again",
         [&coverFile] {
             Send(VoiceEventID::AudioInfo, {"Song", "Singer", coverFile});
         },
         "PauseIcon", "other"},
        {"the stream stops", [] { Send(VoiceEventID::AudioStop); }, "PauseIcon", "DefaultCover"},
    };
    // The icon and the cover are both checked after each step, so a change to one that disturbs
    // the other shows up at the step that caused it.
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(TextureOf(PlayPauseIcon()), step.icon) << step.what;
        EXPECT_EQ(TextureOf(cover), step.cover) << step.what;
    }
}

TEST_F(OnlineVoiceLogicTest, ATextChangeRebuildsItsLabelThenThePanelAndTheMusicItemThePanel) {
    Strings rebuilt;
    // The recorders go on after the template has loaded, and all three write into one list, which
    // is what makes the order between label and panel visible.
    for (Engine::GameObject* part : {m_Logic->Root(), Part("BG/QueTxt")->gameObject(), Part("BG/AnsTxt")->gameObject()})
        part->AddComponent<LayoutRecorder>()->log = &rebuilt;
    // Read from the loaded object, so the expectations do not depend on the name that the template
    // gets when it is made.
    const std::string panel = m_Logic->Root()->name();
    struct Step {
        VoiceEventID event;
        Engine::ObjectArray param;
        Strings rebuilt;
    };
    // A new text rebuilds its own label first and the panel around it second. An Asr or TTSStart
    // that brings too few parameters rebuilds nothing. TTSEnd rebuilds the panel only when it
    // brings the music item back: the first one here has no audio and gives nothing, the second
    // one follows AudioPlay and gives the panel. AudioInfo rebuilds the panel even with one
    // parameter, which changes no text.
    const Step steps[] = {
        {VoiceEventID::VoiceAwake, {}, {}},
        {VoiceEventID::Asr, {"what time is it", true}, {"QueTxt", panel}},
        {VoiceEventID::Asr, {"half"}, {}},
        {VoiceEventID::TTSStart, {"It is noon"}, {"AnsTxt", panel}},
        {VoiceEventID::TTSStart, {}, {}},
        {VoiceEventID::TTSEnd, {}, {}},
        {VoiceEventID::AudioPlay, {"http://music/1.mp3"}, {panel}},
        {VoiceEventID::AudioInfo, {"Song"}, {panel}},
        {VoiceEventID::TTSEnd, {}, {panel}},
        {VoiceEventID::AudioStop, {}, {}},
    };
    for (const Step& step : steps) {
        // Cleared before the event, so that a step is compared with its own rebuilds alone.
        rebuilt.clear();
        Send(step.event, step.param);
        EXPECT_EQ(rebuilt, step.rebuilt) << Engine::EnumToString(step.event);
    }
}

TEST_F(OnlineVoiceLogicTest, ButtonsAndTheEndOfPlaybackReportToTheAssistant) {
    Send(VoiceEventID::AudioPlay, {"http://music/1.mp3"});
    // The same button serves both ways: a tap acts on the form it is in and then changes to the
    // other.
    Button("PlayPauseBtn")->m_TapEvent();
    EXPECT_FALSE(Player()->IsPlaying()) << "the playing form pauses";
    Button("PlayPauseBtn")->m_TapEvent();
    EXPECT_TRUE(Player()->IsPlaying()) << "the paused form plays";

    // Ends the stream as if it had played to its end, which the logic hears through its listener
    // on the player and reports once.
    Player()->FinishPlayback();
    EXPECT_EQ(TakeSent(), Strings{R"({"type":"VOICE_ONLINE","data":{"cmd":"reportAudioPlayOver"}})"});

    Send(VoiceEventID::AudioPlay, {"http://music/2.mp3"});
    // The tap sends the words for "next song" to the assistant as recognised text; it does not
    // pick another stream itself.
    Button("NextBtn")->m_TapEvent();
    EXPECT_EQ(TakeSent(), Strings{R"({"type":"VOICE_ONLINE","data":{"cmd":"asr2nlp","asr":"下一首"}})"});
    Player()->FinishPlayback();
    EXPECT_EQ(TakeSent(), Strings{}) << "the next button took the player's listeners off";

    // Starts from a playing stream with the sphere awake, so that the exit has both the music and
    // the sphere to clear. It sends its message, hides all the parts and disables the state
    // machine.
    Send(VoiceEventID::AudioPlay, {"http://music/3.mp3"});
    Send(VoiceEventID::VoiceAwake);
    Button("ExitBtn")->m_TapEvent();
    EXPECT_EQ(TakeSent(), Strings{R"({"type":"VOICE_ONLINE","data":{"cmd":"exitScene"}})"});
    EXPECT_EQ(Visible(), "");
    EXPECT_EQ(m_Logic->FSM()->CurrentStateID(), State::Disable);
}

TEST_F(OnlineVoiceLogicTest, TheSphereHiddenWithTheDesktopStaysHiddenThroughTheNextWakeUp) {
    // Two flags are at work: the wake-up switches the holder "BG/Item", while the desktop flag
    // switches "Sphere" inside it. The sphere can be seen only when both are on, so waking up
    // while the desktop is hidden does not bring it back.
    Send(VoiceEventID::ShowDesktop, {false});
    Send(VoiceEventID::VoiceAwake);
    EXPECT_TRUE(Active("BG/Item")) << "the wake-up shows the sphere item";
    EXPECT_FALSE(Active("BG/Item/Sphere"));
    Send(VoiceEventID::ShowDesktop, {true});
    EXPECT_TRUE(Active("BG/Item/Sphere"));
}

TEST_F(OnlineVoiceLogicTest, TheDesktopFlagAndTheApplicationPause) {
    Send(VoiceEventID::VoiceAwake);
    Send(VoiceEventID::ShowDesktop, {false});
    auto* group = m_Logic->Root()->GetComponent<Engine::CanvasGroup>();
    // The desktop flag hides the panel through its group's alpha and switches the sphere's object
    // separately, so both have to be checked in each direction.
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(Active("BG/Item/Sphere"));
    Send(VoiceEventID::ShowDesktop, {true});
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_TRUE(Active("BG/Item/Sphere"));
    {
        NimboTest::LogCapture log;
        // The parameter is text that cannot be read as true or false. It is logged and the last
        // good value, true, stays in force.
        Send(VoiceEventID::ShowDesktop, {"maybe"});
        EXPECT_TRUE(log.Contains("OnlineVoiceLogic.OnShowDeskTop: \"maybe\" is not a flag"));
        EXPECT_TRUE(m_Logic->DesktopShow()) << "an unreadable flag changes nothing";
    }

    Send(VoiceEventID::AudioPlay, {"http://music/1.mp3"});
    Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {true});
    EXPECT_FALSE(Player()->IsPlaying());
    Send(VadevFramework::EngineEventID::ON_APPLICATION_PAUSE, {false});
    EXPECT_FALSE(Player()->IsPlaying()) << "resuming does not restart playback";
    // The tap starts playback again instead of pausing, which shows that the application pause had
    // switched the button's form along with the player.
    Button("PlayPauseBtn")->m_TapEvent();
    EXPECT_TRUE(Player()->IsPlaying()) << "the button was in its paused form";
}

TEST_F(OnlineVoiceLogicTest, ADestroyedPanelLogicIsCalledBackByNothing) {
    Send(VoiceEventID::AudioPlay, {"http://music/1.mp3"});
    // Fetched before the logic is destroyed, because m_Logic must not be used afterwards. For the
    // same reason the parts below are looked up from this pointer and not through Part, Button or
    // Player, which all go through m_Logic.
    Engine::GameObject* panel = m_Logic->Root();
    // Destroys the logic's object alone; the panel, its player and its buttons live on and could
    // still call back into it.
    Engine::Object::DestroyImmediate(m_Logic->gameObject());
    Send(VoiceEventID::VoiceAwake);
    Send(VoiceEventID::AudioStop);
    auto* player = panel->transform()->Find("BG/Music")->GetComponent<Engine::MediaPlayer>();
    EXPECT_TRUE(player->IsPlaying()) << "the stop went unheard";
    // The logic has to take its listeners off the player when it goes, or the end of the stream
    // would call into a destroyed object.
    EXPECT_EQ(player->ListenerCount(), 0u);
    for (const char* name : {"PlayPauseBtn", "NextBtn", "ExitBtn"}) {
        auto* button = panel->transform()
                           ->Find(std::string("BG/Music/HoverArea/") + name)
                           ->GetComponent<VadevFramework::UIOnHoverTap>();
        // An empty tap event converts to false, so this checks that no handler of the logic is
        // left on the button.
        EXPECT_FALSE(button->m_TapEvent) << name;
    }
    // With no listener left, finishing the stream sends no report, unlike the same call while the
    // logic lives.
    player->FinishPlayback();
    EXPECT_EQ(TakeSent(), Strings{});
}

}  // namespace
}  // namespace Nimbo
