#pragma once

#include "shell/services/ISettingLogic.h"

namespace Nimbo {

// The saved settings as start-up resolves them from the container: each
// call goes to SettingLogic.
class SettingLogicFront : public ISettingLogic {
public:
    void RestoreEyeProtection() override;
    void RestoreThreeDof() override;
    void RestoreSetting() override;
};

}  // namespace Nimbo
