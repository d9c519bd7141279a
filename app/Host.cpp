#include "Host.h"

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "DataFolderLock.h"
#include "HostCloud.h"
#include "HostMediaPlayers.h"
#include "HostPointer.h"
#include "HostSampleMedia.h"
#include "HostSignals.h"
#include "HostSounds.h"
#include "HostStore.h"
#include "ScriptPlayer.h"
#include "ScriptReader.h"
#include "StartScene.h"
#include "ViewsReport.h"
#include "avatar/AvatarClasses.h"
#include "browser/BrowserClasses.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PlatformTraits.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/textures/TextureLoader.h"
#include "home/HomeClasses.h"
#include "media/MediaClasses.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "platform/android/AndroidSide.h"
#include "platform/java/JavaCallRecord.h"
#include "settings/SettingsClasses.h"
#include "shell/app/Program.h"
#include "shell/entry/LauncherEntry.h"
#include "store/StoreClasses.h"
#include "voice/VoiceClasses.h"

namespace NimboHost {
namespace {

constexpr int kDefaultFrameRate = 60;
// A frame step never exceeds this, so a long stall (a debugger, a suspended
// process) doesn't fire every timer at once.
constexpr float kMaximumStep = 1.0f / 3.0f;

bool ShouldStop() { return HostSignals::QuitAsked() || Engine::Application::quitRequested(); }

// The host runs as the phone: the Android platform, whose package stands
// here as the unpacked package folder. The platform before the run comes
// back when it ends, however it ends.
struct AndroidScope {
    explicit AndroidScope(const std::string& packageFolder) {
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::Application::SetDataPath(packageFolder);
        // Its text fields take the host's own keyboard (type and press lines),
        // as a desktop's do, rather than waiting for a system keyboard.
        Engine::PlatformTraits::Set(Engine::PlatformTraits::Defaults(Engine::RuntimePlatform::LinuxPlayer));
    }
    ~AndroidScope() {
        Engine::PlatformTraits::Reset();
        Engine::Application::SetPlatform(m_Platform);
        Engine::Application::SetDataPath(m_DataPath);
    }
    AndroidScope(const AndroidScope&) = delete;
    AndroidScope& operator=(const AndroidScope&) = delete;

    Engine::RuntimePlatform m_Platform = Engine::Application::platform();
    std::string m_DataPath = Engine::Application::dataPath();
};

// Puts the default signal actions back when a run ends, however it ends.
struct SignalScope {
    SignalScope() { HostSignals::Install(); }
    ~SignalScope() { HostSignals::Restore(); }
    SignalScope(const SignalScope&) = delete;
    SignalScope& operator=(const SignalScope&) = delete;
};

}  // namespace

int Host::Run() {
    SignalScope signals;
    std::optional<DataFolderLock> lock;
    if (!PrepareFolders(lock)) return 1;
    AndroidScope android(m_Options.packageFolder);
    std::unique_ptr<ScriptReader> reader = OpenScript();
    if (!reader) return 1;
    HostCloud cloud;
    if (!cloud.Start(m_Options.cloud, m_Options.dataFolder, NIMBO_LOCAL_CLOUD_DIR)) return 1;

    Platform::AndroidSide side;
    side.SetObserver([this](const Platform::JavaCallRecord& record) { Print(record.ToJsonLine()); });
    side.Start();
    auto analytics = std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
    analytics->SetObserver(
        [this](const Platform::UsageAnalyticsSdkRecorder::Record& record) { Print(record.ToJsonLine()); });
    Platform::UsageAnalyticsSdk::Install(analytics);
    HostStore store([this](const std::string& line) { Print(line); });
    HostMediaPlayers mediaPlayers([this](const std::string& line) { Print(line); });
    HostSounds sounds([this](const std::string& line) { Print(line); });
    ScriptPlayer player(
        std::move(reader), m_Options.script ? "the script " + *m_Options.script : "standard input", side,
        [this] {
            Print(ViewsReport::JsonLine());
            Print(HostPointer::JsonLine());
        },
        [&store](const std::string& appId) { store.Tap(appId); });

    Nimbo::VoiceClasses::Provide();
    Nimbo::HomeClasses::Provide();
    Nimbo::MediaClasses::Provide();
    Nimbo::StoreClasses::Provide();
    Nimbo::BrowserClasses::Provide();
    Nimbo::AvatarClasses::Provide();
    Nimbo::SettingsClasses::Provide();
    Nimbo::Program::Main();
    StartScene::Build();
    Engine::FrameLoop::SendApplicationFocus(true);
    if (m_Options.frames)
        RunFrames(*m_Options.frames, player, mediaPlayers, sounds);
    else
        RunRealTime(player, mediaPlayers, sounds);

    store.Clear();
    Engine::FrameLoop::SendApplicationQuit();
    // As the engine does at quit: preferences and queued texture-cache
    // writes reach the disk before the process ends.
    const bool saved = Engine::PlayerPrefs::Save();
    VadevFramework::TextureLoader::Shutdown();
    Engine::FrameLoop::Shutdown();
    side.Stop();
    Platform::UsageAnalyticsSdk::Install(nullptr);
    if (!saved) Engine::Debug::LogError("nimbo: the preferences could not be saved at quit");
    return saved && !player.Failed() ? 0 : 1;
}

bool Host::PrepareFolders(std::optional<DataFolderLock>& lock) {
    std::error_code error;
    if (!std::filesystem::is_directory(m_Options.packageFolder, error)) {
        Engine::Debug::LogError("nimbo: the package folder " + m_Options.packageFolder + " is not a folder");
        return false;
    }
    // A folder made here is the owner's alone, so nobody else can plant
    // names in it.
    if (std::filesystem::create_directories(m_Options.dataFolder, error))
        std::filesystem::permissions(m_Options.dataFolder, std::filesystem::perms::owner_all, error);
    if (error) {
        Engine::Debug::LogError("nimbo: cannot create the data folder " + m_Options.dataFolder + ": " +
                                error.message());
        return false;
    }
    std::string busy;
    lock = DataFolderLock::Take(m_Options.dataFolder, busy);
    if (!lock) {
        Engine::Debug::LogError("nimbo: " + busy + "; exiting");
        return false;
    }
    Engine::Application::SetPersistentDataPath(m_Options.dataFolder);
    Engine::PlayerPrefs::Reload();
    if (m_Options.sampleMedia) CopySampleMedia(m_Options.dataFolder);
    Engine::Application::SetStreamingAssetsPath(m_Options.packageFolder);
    return true;
}

// A script file, or standard input. Input from a file or a pipe is waited
// for in a run of fixed frames; a terminal's is taken as it comes.
std::unique_ptr<ScriptReader> Host::OpenScript() {
    if (!m_Options.script) {
        m_WaitForInput = m_Options.frames.has_value() && !::isatty(STDIN_FILENO);
        return std::make_unique<ScriptReader>(std::cin);
    }
    const std::string& path = *m_Options.script;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        Engine::Debug::LogError("nimbo: cannot read the script " + path + ": it is a folder");
        return nullptr;
    }
    auto file = std::make_unique<std::ifstream>(path);
    if (!*file) {
        Engine::Debug::LogError("nimbo: cannot read the script " + path);
        return nullptr;
    }
    m_WaitForInput = m_Options.frames.has_value();
    return std::make_unique<ScriptReader>(std::move(file));
}

void Host::RunFrames(long frames, ScriptPlayer& player, HostMediaPlayers& mediaPlayers, HostSounds& sounds) {
    const float step = 1.0f / kDefaultFrameRate;
    for (long frame = 0; frame < frames && !ShouldStop(); ++frame) {
        SuspendIfAsked();
        player.DeliverDue(m_WaitForInput, &ShouldStop);
        if (player.Failed()) return;
        Engine::FrameLoop::RunFrame(step);
        mediaPlayers.AfterFrame();
        sounds.AfterFrame();
        player.FrameRan();
    }
}

void Host::RunRealTime(ScriptPlayer& player, HostMediaPlayers& mediaPlayers, HostSounds& sounds) {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!ShouldStop()) {
        SuspendIfAsked();
        int rate = Engine::Application::targetFrameRate();
        auto period = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
        auto now = Clock::now();
        float step = std::chrono::duration<float>(now - last).count();
        last = now;
        player.DeliverDue(false);
        if (player.Failed()) return;
        Engine::FrameLoop::RunFrame(step < kMaximumStep ? step : kMaximumStep);
        mediaPlayers.AfterFrame();
        sounds.AfterFrame();
        player.FrameRan();
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(period));
    }
}

void Host::SuspendIfAsked() {
    if (!HostSignals::SuspendPending()) return;
    Engine::FrameLoop::SendApplicationFocus(false);
    Engine::FrameLoop::SendApplicationPause(true);
    HostSignals::StopForSuspend();
    Engine::FrameLoop::SendApplicationPause(false);
    Engine::FrameLoop::SendApplicationFocus(true);
}

void Host::Print(const std::string& line) {
    std::lock_guard guard(m_OutputLock);
    m_Output << line << '\n' << std::flush;
    // A reader that went away (a closed pipe) ends the run like SIGTERM.
    if (!m_Output && !m_OutputLost) {
        m_OutputLost = true;
        Engine::Debug::LogError("nimbo: the output cannot be written (its reader has gone); quitting");
        HostSignals::AskQuit();
    }
}

}  // namespace NimboHost
