#pragma once

namespace Nimbo {

// The permission names of the Android side's permission calls, and the
// "type" of "PERMISSION_REQUEST_RESULT".
struct PermissionType {
    static constexpr const char* AUDIO_RECORD = "AUDIO_RECORD";
    static constexpr const char* SDCARD = "SDCARD";
    static constexpr const char* CAMERA = "CAMERA";
    static constexpr const char* ALL_FILES = "ALL_FILES";
    static constexpr const char* APP_INSTALL = "APP_INSTALL";
};

}  // namespace Nimbo
