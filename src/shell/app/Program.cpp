#include "shell/app/Program.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "shell/app/AppManager.h"

namespace Nimbo {

void Program::Main() {
    Engine::Debug::Log("Program Main");
    Engine::GameObject::Create("AppManager")->AddComponent<AppManager>();
}

}  // namespace Nimbo
