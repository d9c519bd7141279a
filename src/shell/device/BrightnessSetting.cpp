/*
 * Loads and saves one float without clamping it or keeping a copy, so each read asks the save
 * system.
 */
#include "shell/device/BrightnessSetting.h"

#include "platform/save/SaveSystem.h"

namespace Nimbo {

float BrightnessSetting::Value() { return Platform::SaveSystem::Instance().Load<float>(kKey, 1.0f); }

void BrightnessSetting::SetValue(float value) { Platform::SaveSystem::Instance().Save(kKey, value); }

}  // namespace Nimbo
