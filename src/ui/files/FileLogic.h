#pragma once

#include <cstdint>
#include <string>

namespace VadevFramework {

// Texts of the file lists.
class FileLogic {
public:
    FileLogic() = delete;

    // A byte count as "512.0B", "1.5KB", "2.0MB", "3.1GB": one decimal and
    // the largest unit (up to GB) the size reaches 1024 of the one below.
    static std::string ByteSize2String(std::int64_t byteSize);
};

}  // namespace VadevFramework
