/*
 * Stores the shell's settings and applies them to the device. Brightness goes through
 * BrightnessSetting, while the interpupillary step and the eye-protection switch are read from and
 * written to the save system here. SetInterpupilValue and SetEyeProtectionValue only store;
 * SetInterpupil also moves the plug-in's distance, and the eye-protection switch reaches the
 * camera's filter through RestoreEyeProtection. RestoreSetting does not include that filter, so it
 * needs its own call.
 */
#include "settings/stored/SettingLogic.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "platform/save/SaveSystem.h"
#include "settings/stored/EyeProtection.h"
#include "settings/stored/StereoRender.h"
#include "shell/device/BrightnessSetting.h"
#include "shell/device/SystemBrightness.h"
#include "ui/threedof/ThreeDofManager.h"

namespace Nimbo {

float SettingLogic::BrightnessValue() { return BrightnessSetting::Value(); }

void SettingLogic::SetBrightnessValue(float value) { BrightnessSetting::SetValue(value); }

int SettingLogic::InterpupilValue() {
    return Platform::SaveSystem::Instance().Load<int>(kInterpupilKey, kDefaultInterpupil);
}

void SettingLogic::SetInterpupilValue(int value) { Platform::SaveSystem::Instance().Save(kInterpupilKey, value); }

bool SettingLogic::EyeProtectionValue() {
    return Platform::SaveSystem::Instance().Load<bool>(kEyeProtectionKey, false);
}

void SettingLogic::SetEyeProtectionValue(bool value) {
    Platform::SaveSystem::Instance().Save(kEyeProtectionKey, value);
}

void SettingLogic::SetInterpupil(int value) {
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        if (std::optional<float> distance = StereoRender::GetInterLensDistance()) {
            // Must be read before the new step is stored below, since the old step is the base of
            // the difference. With 5 stored, value 7 and a distance of 0.063, steps is 2 and the
            // plug-in gets 0.065.
            const int steps = value - InterpupilValue();
            StereoRender::SetInterLensDistance(*distance + static_cast<float>(steps) * kInterpupilStepMetres);
            StereoRender::ReloadDeviceParams();
        }
    }
    SetInterpupilValue(value);
}

void SettingLogic::RestoreEyeProtection() {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    Engine::GameObject* object = camera->gameObject();
    EyeProtection* filter = object->GetComponent<EyeProtection>();
    // Added only when absent, so repeated restores reuse the one filter.
    if (!filter) filter = object->AddComponent<EyeProtection>();
    filter->Color_blue = kEyeProtectionBlue;
    filter->SetEnabled(EyeProtectionValue());
}

void SettingLogic::RestoreThreeDof() { VadevFramework::ThreeDofManager::Instance().InitThreeDof(); }

void SettingLogic::RestoreSetting() {
    SystemBrightness::SetValue(BrightnessValue());
    RestoreThreeDof();
    // Passing the stored step back in makes the difference 0, so the plug-in keeps its distance
    // and only reloads; when no step was stored, this writes the default.
    SetInterpupil(InterpupilValue());
}

}  // namespace Nimbo
