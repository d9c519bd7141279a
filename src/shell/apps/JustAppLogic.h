#pragma once

#include <optional>

#include "shell/apps/AppModel.h"

namespace Nimbo {

// The two most recently used apps of the desktop, each saved at once under
// its key in the default save file. Reading a key that was never saved
// gives an empty record; a saved null reads as nothing; a saved value that
// is not an app record is logged and reads as an empty record. Main thread
// only.
class JustAppLogic {
public:
    static constexpr const char* m_AppModelKey_1 = "AppModel_Key_1";
    static constexpr const char* m_AppModelKey_2 = "AppModel_Key_2";

    JustAppLogic() = delete;

    static std::optional<AppModel> AppModelValue_1();
    static void SetAppModelValue_1(const std::optional<AppModel>& value);
    static std::optional<AppModel> AppModelValue_2();
    static void SetAppModelValue_2(const std::optional<AppModel>& value);
};

}  // namespace Nimbo
