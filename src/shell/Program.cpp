/*
 * Logs a line, then creates an object named "AppManager" and attaches the AppManager component.
 */
#include "shell/Program.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "shell/AppManager.h"

namespace Nimbo {

void Program::Main() {
    Engine::Debug::Log("Program Main");
    Engine::GameObject::Create("AppManager")->AddComponent<AppManager>();
}

}  // namespace Nimbo
