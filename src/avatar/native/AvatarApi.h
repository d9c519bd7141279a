#pragma once

#include <cstdint>

namespace Nimbo {

// The lip-sync processor of the native library "avatar", loaded by that name
// at the first call of any entry point and kept for the process. Each entry
// point mirrors the library's C function of the same name. When the library
// or one of its functions cannot be found, the failure is logged once and
// every call answers as a processor that was never made: avatarCreate 0,
// the statuses -1, nothing done. Main thread only.
class AvatarApi {
public:
    AvatarApi() = delete;

    static std::int64_t avatarCreate();
    static std::int32_t r2brookInit(const char* modelPath, const char* symbolPath, const char* staPath,
                                    std::int32_t batch_size);
    static std::int32_t r2brookSetDataFormat(const char* format, const char* type);
    static std::int32_t brookProcess(std::int32_t frame_size, std::int32_t channels, const std::int8_t* data,
                                     std::int32_t size, float* phonemeResult, std::int32_t phonemeResultSize,
                                     float* bsResults, std::int32_t bsResultsSize);
    static void avatarDestory();

    // Whether the library and all its entry points were found (loads it).
    static bool IsAvailable();
};

}  // namespace Nimbo
