/*
 * Passes each container call to the static functions of SettingLogic, so the front needs no state.
 */
#include "settings/SettingLogicFront.h"

#include "settings/stored/SettingLogic.h"

namespace Nimbo {

void SettingLogicFront::RestoreEyeProtection() { SettingLogic::RestoreEyeProtection(); }
void SettingLogicFront::RestoreThreeDof() { SettingLogic::RestoreThreeDof(); }
void SettingLogicFront::RestoreSetting() { SettingLogic::RestoreSetting(); }

}  // namespace Nimbo
