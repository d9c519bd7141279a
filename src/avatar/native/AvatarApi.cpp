#include "avatar/native/AvatarApi.h"

#include <dlfcn.h>

#include "framework/util/UniError.h"

namespace Nimbo {
namespace {

constexpr const char* kAvatarLibrary = "libavatar.so";

// The library's entry points, all found or none.
struct AvatarEntryPoints {
    std::int64_t (*avatarCreate)() = nullptr;
    std::int32_t (*r2brookInit)(const char*, const char*, const char*, std::int32_t) = nullptr;
    std::int32_t (*r2brookSetDataFormat)(const char*, const char*) = nullptr;
    std::int32_t (*brookProcess)(std::int32_t, std::int32_t, const std::int8_t*, std::int32_t, float*, std::int32_t,
                                 float*, std::int32_t) = nullptr;
    void (*avatarDestory)() = nullptr;
    bool found = false;
};

template <class F>
bool FindEntry(void* library, const char* name, F& entry) {
    entry = reinterpret_cast<F>(dlsym(library, name));
    if (!entry) {
        std::string info = "missing entry point ";
        info.append(name);
        VadevFramework::UniError::Log("AvatarApi", "Load", info);
    }
    return entry != nullptr;
}

AvatarEntryPoints LoadAvatarLibrary() {
    AvatarEntryPoints entries;
    void* library = dlopen(kAvatarLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* reason = dlerror();
        VadevFramework::UniError::Log("AvatarApi", "Load", reason ? reason : kAvatarLibrary);
        return entries;
    }
    entries.found = FindEntry(library, "avatarCreate", entries.avatarCreate) &&
                    FindEntry(library, "r2brookInit", entries.r2brookInit) &&
                    FindEntry(library, "r2brookSetDataFormat", entries.r2brookSetDataFormat) &&
                    FindEntry(library, "brookProcess", entries.brookProcess) &&
                    FindEntry(library, "avatarDestory", entries.avatarDestory);
    return entries;
}

const AvatarEntryPoints& Entries() {
    static const AvatarEntryPoints entries = LoadAvatarLibrary();
    return entries;
}

}  // namespace

bool AvatarApi::IsAvailable() { return Entries().found; }

std::int64_t AvatarApi::avatarCreate() { return IsAvailable() ? Entries().avatarCreate() : 0; }

std::int32_t AvatarApi::r2brookInit(const char* modelPath, const char* symbolPath, const char* staPath,
                                    std::int32_t batch_size) {
    return IsAvailable() ? Entries().r2brookInit(modelPath, symbolPath, staPath, batch_size) : -1;
}

std::int32_t AvatarApi::r2brookSetDataFormat(const char* format, const char* type) {
    return IsAvailable() ? Entries().r2brookSetDataFormat(format, type) : -1;
}

std::int32_t AvatarApi::brookProcess(std::int32_t frame_size, std::int32_t channels, const std::int8_t* data,
                                     std::int32_t size, float* phonemeResult, std::int32_t phonemeResultSize,
                                     float* bsResults, std::int32_t bsResultsSize) {
    if (!IsAvailable()) return -1;
    return Entries().brookProcess(frame_size, channels, data, size, phonemeResult, phonemeResultSize, bsResults,
                                  bsResultsSize);
}

void AvatarApi::avatarDestory() {
    if (IsAvailable()) Entries().avatarDestory();
}

}  // namespace Nimbo
