#include "shell/app/UISystem.h"

#include <memory>

#include "framework/events/ids/EngineEventID.h"
#include "shell/app/UIResSystem.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UISetting.h"

namespace Nimbo {
namespace {

using VadevFramework::EngineEventID;
using VadevFramework::OnEvent;

}  // namespace

void UISystem::Initialize() {
    VadevFramework::UISetting::SetDefaultAssetBundleLoader(std::make_shared<UIResSystem>());
    m_Listeners.Register(EngineEventID::ON_APPLICATION_QUIT, OnEvent::Bind<&UISystem::Release>(this));
}

void UISystem::Release(int, const Engine::ObjectArray&) {
    m_Listeners.UnRegister(EngineEventID::ON_APPLICATION_QUIT, OnEvent::Bind<&UISystem::Release>(this));
    VadevFramework::UIManager::Instance().QuitAll(VadevFramework::QuitOptions::None);
}

}  // namespace Nimbo
