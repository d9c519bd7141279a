#include "Host.h"

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include "HostCloud.h"
#include "ScriptPlayer.h"
#include "ScriptReader.h"
#include "ViewsReport.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/textures/TextureLoader.h"
#include "platform/analytics/UsageAnalyticsSdkRecorder.h"
#include "platform/android/AndroidSide.h"
#include "shell/app/Program.h"
#include "voice/VoiceClasses.h"

namespace NimboHost {
namespace {

std::atomic<bool> s_QuitSignal{false};
std::atomic<bool> s_SuspendSignal{false};

extern "C" void OnQuitSignal(int) { s_QuitSignal = true; }
extern "C" void OnSuspendSignal(int) { s_SuspendSignal = true; }

constexpr int kDefaultFrameRate = 60;
// A frame step never exceeds this, so a long stall (a debugger, a suspended
// process) doesn't fire every timer at once.
constexpr float kMaximumStep = 1.0f / 3.0f;

bool ShouldStop() { return s_QuitSignal || Engine::Application::quitRequested(); }

}  // namespace

int Host::Run() {
    if (!PrepareFolders()) return 1;
    std::unique_ptr<ScriptReader> reader = OpenScript();
    if (!reader) return 1;
    HostCloud cloud;
    if (!cloud.Start(m_Options.cloud, m_Options.dataFolder, NIMBO_LOCAL_CLOUD_DIR)) return 1;
    s_QuitSignal = false;
    s_SuspendSignal = false;
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGTSTP, OnSuspendSignal);

    Platform::AndroidSide side;
    side.SetObserver([this](const Platform::JavaCallRecord& record) { Print(record.ToJsonLine()); });
    side.Start();
    auto analytics = std::make_shared<Platform::UsageAnalyticsSdkRecorder>();
    analytics->SetObserver(
        [this](const Platform::UsageAnalyticsSdkRecorder::Record& record) { Print(record.ToJsonLine()); });
    Platform::UsageAnalyticsSdk::Install(analytics);
    ScriptPlayer player(std::move(reader), side, [this] { Print(ViewsReport::JsonLine()); });

    Nimbo::VoiceClasses::Provide();
    Nimbo::Program::Main();
    Engine::FrameLoop::SendApplicationFocus(true);
    if (m_Options.frames)
        RunFrames(*m_Options.frames, player);
    else
        RunRealTime(player);

    Engine::FrameLoop::SendApplicationQuit();
    // As the engine does at quit: preferences and queued texture-cache
    // writes reach the disk before the process ends.
    Engine::PlayerPrefs::Save();
    VadevFramework::TextureLoader::Shutdown();
    Engine::FrameLoop::Shutdown();
    side.Stop();
    Platform::UsageAnalyticsSdk::Install(nullptr);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGTSTP, SIG_DFL);
    return 0;
}

bool Host::PrepareFolders() {
    std::error_code error;
    std::filesystem::create_directories(m_Options.dataFolder, error);
    if (error) {
        Engine::Debug::LogError("nimbo: cannot create the data folder " + m_Options.dataFolder + ": " +
                                error.message());
        return false;
    }
    Engine::Application::SetPersistentDataPath(m_Options.dataFolder);
    Engine::PlayerPrefs::Reload();
    Engine::Application::SetStreamingAssetsPath(NIMBO_ASSETS_DIR);
    return true;
}

// A script file, or standard input. Input from a file or a pipe is waited
// for in a run of fixed frames; a terminal's is taken as it comes.
std::unique_ptr<ScriptReader> Host::OpenScript() {
    if (!m_Options.script) {
        m_WaitForInput = m_Options.frames.has_value() && !::isatty(STDIN_FILENO);
        return std::make_unique<ScriptReader>(std::cin);
    }
    auto file = std::make_unique<std::ifstream>(*m_Options.script);
    if (!*file) {
        Engine::Debug::LogError("nimbo: cannot read the script " + *m_Options.script);
        return nullptr;
    }
    m_WaitForInput = m_Options.frames.has_value();
    return std::make_unique<ScriptReader>(std::move(file));
}

void Host::RunFrames(long frames, ScriptPlayer& player) {
    const float step = 1.0f / kDefaultFrameRate;
    for (long frame = 0; frame < frames && !ShouldStop(); ++frame) {
        SuspendIfAsked();
        player.DeliverDue(m_WaitForInput, &ShouldStop);
        Engine::FrameLoop::RunFrame(step);
        player.FrameRan();
    }
}

void Host::RunRealTime(ScriptPlayer& player) {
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
        Engine::FrameLoop::RunFrame(step < kMaximumStep ? step : kMaximumStep);
        player.FrameRan();
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(period));
    }
}

void Host::SuspendIfAsked() {
    if (!s_SuspendSignal.exchange(false)) return;
    Engine::FrameLoop::SendApplicationFocus(false);
    Engine::FrameLoop::SendApplicationPause(true);
    std::raise(SIGSTOP);
    Engine::FrameLoop::SendApplicationPause(false);
    Engine::FrameLoop::SendApplicationFocus(true);
}

void Host::Print(const std::string& line) {
    std::lock_guard guard(m_OutputLock);
    m_Output << line << '\n' << std::flush;
}

}  // namespace NimboHost
