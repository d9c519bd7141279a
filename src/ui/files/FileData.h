#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/files/FileType.h"

namespace VadevFramework {

// One file or media item of a list: its name for display (may be empty),
// full path, type, icon (a sprite name of the row's sprite table), size (a
// byte count for a file, an entry count for a folder, negative when not
// counted) and the action its row's tap runs with the full path (set by the
// list's owner).
struct FileData {
    std::string displayName;
    std::string fullPath;
    FileType fileType = FileType::Null;
    std::string icon;
    std::int64_t fileSize = -1;
    std::function<void(const std::string& fullPath)> OnClick;
};

}  // namespace VadevFramework
