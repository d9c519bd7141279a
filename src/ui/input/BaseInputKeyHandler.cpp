/*
 * Enabling adds this component to InputManager's polled list; disabling takes it out.
 */
#include "ui/input/BaseInputKeyHandler.h"

#include "ui/input/InputManager.h"

namespace VadevFramework {

void BaseInputKeyHandler::OnEnable() { InputManager::Add(this); }

void BaseInputKeyHandler::OnDisable() { InputManager::Remove(this); }

}  // namespace VadevFramework
