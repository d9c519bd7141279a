#include "ui/files/FileLogic.h"

#include <cstdio>

namespace VadevFramework {

std::string FileLogic::ByteSize2String(std::int64_t byteSize) {
    static constexpr const char* kUnits[] = {"B", "KB", "MB", "GB"};
    double size = static_cast<double>(byteSize);
    size_t unit = 0;
    while (size >= 1024 && unit + 1 < std::size(kUnits)) {
        size /= 1024;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.1f%s", size, kUnits[unit]);
    return text;
}

}  // namespace VadevFramework
