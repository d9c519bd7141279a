/*
 * Reads the saved display settings and applies them to the camera's filter, the 3DoF manager and
 * the device brightness. RestoreSetting leaves the eye-protection filter out, so that needs its
 * own call.
 */
#include "settings/SettingLogic.h"

#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "platform/save/SaveSystem.h"
#include "settings/EyeProtection.h"
#include "shell/device/BrightnessSetting.h"
#include "shell/device/SystemBrightness.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {

bool SettingLogic::EyeProtectionValue() {
    return Platform::SaveSystem::Instance().Load<bool>(kEyeProtectionKey, false);
}

void SettingLogic::SetEyeProtectionValue(bool value) {
    Platform::SaveSystem::Instance().Save(kEyeProtectionKey, value);
}

void SettingLogic::RestoreEyeProtection() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    Engine::GameObject* object = camera->gameObject();
    EyeProtection* filter = object->GetComponent<EyeProtection>();
    // An existing filter is reused, so repeated calls do not stack a second one on the camera. Red
    // and green are left as they are; a new filter has them at 1.
    if (!filter) filter = object->AddComponent<EyeProtection>();
    filter->Color_blue = kEyeProtectionBlue;
    filter->SetEnabled(EyeProtectionValue());
}

void SettingLogic::RestoreThreeDof() { VadevFramework::ThreeDofManager::Instance().InitThreeDof(); }

void SettingLogic::RestoreSetting() {
    SystemBrightness::SetValue(BrightnessSetting::Value());
    RestoreThreeDof();
}

}  // namespace Nimbo
