#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/base/ErrorOr.h"

namespace Engine {

// The one way the program replaces a file of its own (save files, the save
// key, the preferences, the texture cache, the avatar list): the bytes go to
// a new temporary file beside it ("<name>.tmp-" and a unique suffix, created
// with O_CREAT|O_EXCL|O_NOFOLLOW and opened without blocking, so a link or a
// FIFO planted under any name is never written through nor waited on), which
// is synced, given `mode` and renamed over the file; the folder is synced
// after the rename so that a power cut keeps the new name. A crash at any
// point leaves the old file or the new one whole; a failure (or an exception
// from the writer) removes the temporary file and leaves the old file as it
// was. The file's folder must exist. Callable from any thread.
class AtomicFileWrite {
public:
    AtomicFileWrite() = delete;

    // Puts `bytes` into the open file `descriptor` whole.
    using ContentWriter = std::function<ErrorOr<void>(int descriptor, std::string_view bytes)>;

    static ErrorOr<void> Replace(const std::filesystem::path& file, std::string_view bytes, mode_t mode = 0600,
                                 const ContentWriter& writer = &WriteAll);

    static ErrorOr<void> WriteAll(int descriptor, std::string_view bytes);
    // Syncs a folder's entries (names made, renamed or removed) to the disk.
    static ErrorOr<void> SyncFolder(const std::filesystem::path& folder);
};

}  // namespace Engine
