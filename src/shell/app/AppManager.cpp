#include "shell/app/AppManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "framework/events/EventSystemManager.h"
#include "framework/events/ids/EngineEventID.h"
#include "framework/tasks/Task.h"
#include "shell/app/AppEntry.h"

namespace Nimbo {
namespace {

VadevFramework::EventSystemManager& Bus() { return VadevFramework::EventSystemManager::Instance(); }

constexpr int kTargetFrameRate = 60;

}  // namespace

using VadevFramework::EngineEventID;

void AppManager::Awake() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    AppEntry::Initialize();
}

void AppManager::Start() {
    AppEntry::Entry();
    Engine::Application::SetTargetFrameRate(kTargetFrameRate);
    VadevFramework::Task::CreateTask(AppEntry::LaterEntry());
}

void AppManager::Update() { Bus().Send(EngineEventID::ON_UPDATE); }

void AppManager::FixedUpdate() { Bus().Send(EngineEventID::ON_FIXEDUPDATE); }

void AppManager::LateUpdate() { Bus().Send(EngineEventID::ON_LATEUPDATE); }

void AppManager::OnApplicationPause(bool pause) {
    Bus().Send(EngineEventID::ON_APPLICATION_PAUSE, Engine::ObjectArray{pause});
    if (pause) Engine::Resources::UnloadUnusedAssets();
}

void AppManager::OnApplicationFocus(bool focus) {
    Bus().Send(EngineEventID::ON_APPLICATION_FOCUS, Engine::ObjectArray{focus});
}

void AppManager::OnApplicationQuit() { Bus().Send(EngineEventID::ON_APPLICATION_QUIT); }

}  // namespace Nimbo
