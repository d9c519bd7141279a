/*
 * Replace creates a uniquely named temporary file, has the writer fill it, syncs and closes it,
 * renames it over the target and syncs the folder. The Temporary object holds descriptor and path
 * meanwhile, so an early return closes and unlinks what is left. The errno of a failed call goes
 * into the error text, so it has to be read before another system call can change it.
 */
#include "engine/base/AtomicFileWrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace Engine {
namespace fs = std::filesystem;
namespace {

constexpr int kNameTries = 100;

Error Failed(const std::string& what) { return Error{what + ": " + std::strerror(errno)}; }

// A name no other writer picks: this process, a count, and random bits (a
// name left by a crash of another process with the same id is tried past).
std::string UniqueSuffix() {
    static std::atomic<unsigned> s_Count{0};
    thread_local std::mt19937 random{std::random_device{}()};
    char text[64];
    std::snprintf(text, sizeof text, ".tmp-%d-%u-%08x", static_cast<int>(::getpid()), s_Count.fetch_add(1),
                  static_cast<unsigned>(random()));
    return text;
}

// The open temporary file; removed unless the rename has taken it.
struct Temporary {
    fs::path path;
    int descriptor = -1;
    bool renamed = false;
    ~Temporary() {
        if (descriptor >= 0) ::close(descriptor);
        // The path stays empty until the open has succeeded, so a file this call did not create is
        // not removed.
        if (!renamed && !path.empty()) ::unlink(path.c_str());
    }
};

}  // namespace

ErrorOr<void> AtomicFileWrite::WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return Failed("write");
        if (written == 0) return Error{"write: nothing written"};
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

ErrorOr<void> AtomicFileWrite::SyncFolder(const fs::path& folder) {
    // The parent path of a bare file name is empty and stands for the current directory.
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return Failed("open the folder");
    const bool synced = ::fsync(descriptor) == 0;
    const int error = errno;
    ::close(descriptor);
    errno = error;
    if (!synced) return Failed("sync the folder");
    return {};
}

ErrorOr<void> AtomicFileWrite::Replace(const fs::path& file, std::string_view bytes, mode_t mode,
                                       const ContentWriter& writer) {
    Temporary temporary;
    for (int attempt = 0; attempt < kNameTries && temporary.descriptor < 0; ++attempt) {
        fs::path name = file;
        name += UniqueSuffix();
        temporary.descriptor =
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (temporary.descriptor >= 0) temporary.path = std::move(name);
        if (temporary.descriptor < 0 && errno != EEXIST) return Failed("create a temporary file");
    }
    if (temporary.descriptor < 0) return Error{"create a temporary file: every name tried is taken"};
    // Until here only the owner has access; fchmod, unlike the mode given to open, is not cut by
    // the umask.
    if (::fchmod(temporary.descriptor, mode) != 0) return Failed("set the mode");
    if (ErrorOr<void> written = writer(temporary.descriptor, bytes); !written) return written;
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on unfinished bytes.
    if (::fsync(temporary.descriptor) != 0) return Failed("sync");
    const int descriptor = temporary.descriptor;
    // Given up before the close, so that the destructor does not close the same number again,
    // which another thread may have reused by then.
    temporary.descriptor = -1;
    if (::close(descriptor) != 0) return Failed("close");
    if (::rename(temporary.path.c_str(), file.c_str()) != 0) return Failed("rename");
    temporary.renamed = true;
    return SyncFolder(file.parent_path());
}

}  // namespace Engine
