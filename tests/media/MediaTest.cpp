#include "media/MediaTest.h"

#include <algorithm>
#include <filesystem>

#include "engine/canvas/Canvas.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/rendering/Camera.h"
#include "framework/core/Container.h"
#include "framework/events/EventFlag.h"
#include "framework/events/ids/ViewEventID.h"
#include "framework/tables/TDLanguage.h"
#include "media/MediaClasses.h"
#include "media/capture/ScreenRecordManager.h"
#include "media/capture/ScreenshotManager.h"
#include "platform/java/JavaCallRecord.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/android/AndroidUtils.h"
#include "shell/toast/IToastModel.h"
#include "shell/toast/Toast.h"
#include "ui/manager/UIManager.h"

namespace NimboTest {

void MediaTest::SetUp() {
    ScreenTest::SetUp();
    m_SavedPersistent = Engine::Application::persistentDataPath();
    Engine::Application::SetPersistentDataPath(m_Data.path().string());
    Engine::PlayerPrefs::Reload();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    Nimbo::AndroidUtils::Reset();
    Nimbo::Toast::Reset();
    m_Side.Start();
    VadevFramework::TDLanguageTable::Parse("key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t1\n");
    m_Voice = std::make_shared<VoiceWordsFake>();
    VadevFramework::Container::RegistSingleton<Nimbo::IOfflineVoiceCommandLogic>(m_Voice);

    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    eye->SetTag(Engine::Camera::kMainCameraTag);
    eye->AddComponent<Engine::Camera>();
    Engine::GameObject* flash = Engine::GameObject::Create<Engine::RectTransform>("Canvas");
    flash->transform()->SetParent(eye->transform(), false);
    m_Flash = flash->AddComponent<Engine::CanvasGroup>();
    m_Flash->SetAlpha(0);
    Engine::GameObject* screen = Engine::GameObject::Create<Engine::RectTransform>("ScreenUI");
    screen->SetTag("ScreenUI");
    screen->AddComponent<Engine::Canvas>();

    Restart();
    m_Events.Register(VadevFramework::ViewEventID::ShortcutScreenRecord,
                      VadevFramework::OnEvent::Bind<&MediaTest::OnShortcut>(this));
}

void MediaTest::ProvideClasses() { Nimbo::MediaClasses::Provide(); }

void MediaTest::TearDown() {
    m_Events.UnRegisterAll();
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::Destroy);
    RunFrames(1);
    m_Side.Stop();
    Nimbo::AndroidUtils::Reset();
    Nimbo::Toast::Reset();
    Platform::MainThreadDispatcher::Clear();
    ScreenTest::TearDown();  // destroys the panel, and with it a recording still being written
    Nimbo::ScreenshotManager::Instance().Reset();
    Nimbo::ScreenRecordManager::Instance().Reset();
    Engine::Application::SetPersistentDataPath(m_SavedPersistent);
    Engine::PlayerPrefs::Reload();
}

void MediaTest::Restart() {
    Engine::PlayerPrefs::Reload();
    Nimbo::ScreenshotManager::Instance().Reset();
    Nimbo::ScreenRecordManager::Instance().Reset();
}

void MediaTest::OnShortcut(int, const Engine::ObjectArray& param) {
    auto flag = VadevFramework::EventFlag(param, "MediaTest");
    m_Shortcut.push_back(flag ? (*flag ? "true" : "false") : "?");
}

std::string MediaTest::IconToast() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Nimbo::Toast::kIconToastView);
    if (!state || !state->active) return "";
    auto model = VadevFramework::Container::Resolve<Nimbo::IToastModel>();
    return Engine::EnumToString(model->Type()) + ":" + model->Content();
}

std::string MediaTest::TextToast() {
    auto state = VadevFramework::UIManager::Instance().State().StateOf(Nimbo::Toast::kToastView);
    if (!state || !state->active) return "";
    return VadevFramework::Container::Resolve<Nimbo::IToastModel>()->Content();
}

void MediaTest::RunSeconds(float seconds, float step) {
    const int frames = static_cast<int>(seconds / step + 0.5f);
    RunFrames(frames, step);
}

bool MediaTest::RunUntilSaved(int limit) {
    for (int i = 0; i < limit; ++i) {
        if (!FilesIn("DCIM/ScreenRecorder").empty()) return true;
        RunFrames(1, 0);
        std::this_thread::yield();
    }
    return false;
}

std::vector<std::string> MediaTest::FilesIn(const std::string& relative) const {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_Data.path() / relative, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::vector<std::string> MediaTest::JavaCalls(const std::string& method) const {
    std::vector<std::string> calls;
    for (const Platform::JavaCallRecord& call : m_Side.Calls())
        if (call.member == method) calls.push_back(call.args.dump());
    return calls;
}

}  // namespace NimboTest
