#include "Host.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FrameLoop.h"
#include "framework/TextureLoader.h"
#include "shell/Program.h"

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
    s_QuitSignal = false;
    s_SuspendSignal = false;
    std::signal(SIGINT, OnQuitSignal);
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGTSTP, OnSuspendSignal);

    Nimbo::Program::Main();
    Engine::FrameLoop::SendApplicationFocus(true);
    if (m_Options.frames)
        RunFrames(*m_Options.frames);
    else
        RunRealTime();

    Engine::FrameLoop::SendApplicationQuit();
    // Queued texture-cache writes reach the disk before the process ends.
    VadevFramework::TextureLoader::Shutdown();
    Engine::FrameLoop::Shutdown();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGTSTP, SIG_DFL);
    return 0;
}

bool Host::PrepareFolders() {
    std::error_code error;
    std::filesystem::create_directories(m_Options.dataFolder, error);
    if (error) {
        Engine::Debug::LogError("nimbo: cannot create the data folder " + m_Options.dataFolder + ": " + error.message());
        return false;
    }
    Engine::Application::SetPersistentDataPath(m_Options.dataFolder);
    Engine::Application::SetStreamingAssetsPath(NIMBO_ASSETS_DIR);
    return true;
}

void Host::RunFrames(long frames) {
    const float step = 1.0f / kDefaultFrameRate;
    for (long frame = 0; frame < frames && !ShouldStop(); ++frame) {
        SuspendIfAsked();
        Engine::FrameLoop::RunFrame(step);
    }
}

void Host::RunRealTime() {
    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    while (!ShouldStop()) {
        SuspendIfAsked();
        int rate = Engine::Application::targetFrameRate();
        auto period = std::chrono::duration<double>(1.0 / (rate > 0 ? rate : kDefaultFrameRate));
        auto now = Clock::now();
        float step = std::chrono::duration<float>(now - last).count();
        last = now;
        Engine::FrameLoop::RunFrame(step < kMaximumStep ? step : kMaximumStep);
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

}  // namespace NimboHost
