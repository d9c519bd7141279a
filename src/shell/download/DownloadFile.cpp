/*
 * Fetches one file, either in resumable blocks run by HttpDownload or in a single stream by Load.
 * On the first path AsyncLoad queues the file, GetSize learns its length, Cut turns length and
 * partial files into blocks, and OnLoadBlock merges them once the last is complete. Cut must
 * therefore run before any block reports in. Load uses none of that state: it writes through
 * TargetWriter, which replaces the target only on Commit.
 */
#include "shell/download/DownloadFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Debug.h"
#include "platform/http/HttpStream.h"
#include "shell/download/DownloadUtil.h"
#include "shell/download/HttpDownload.h"
#include "shell/download/HttpDownloadFileBlock.h"
#include "shell/util/WebAddress.h"

namespace Nimbo {
namespace fs = std::filesystem;
namespace {

// A missing or unreadable file counts as 0 bytes, so its block starts from the beginning.
std::int64_t FileLength(const std::string& path) {
    std::error_code error;
    const auto length = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(length);
}

// A file written beside its target under a unique name (created with
// O_CREAT|O_EXCL|O_NOFOLLOW, so nothing planted there is followed or
// reused) and renamed over the target only once it is whole; dropped otherwise.
class TargetWriter {
public:
    // mkostemp replaces the six X's in m_Path in place, so the member then holds the real name. On
    // failure the path is cleared, which leaves the destructor nothing to unlink.
    explicit TargetWriter(const std::string& target) : m_Target(target), m_Path(target + ".XXXXXX") {
        m_Fd = ::mkostemp(m_Path.data(), O_CLOEXEC | O_NOFOLLOW);
        if (m_Fd < 0) m_Path.clear();
    }
    ~TargetWriter() {
        if (m_Fd >= 0) ::close(m_Fd);
        if (!m_Path.empty()) ::unlink(m_Path.c_str());
    }
    TargetWriter(const TargetWriter&) = delete;
    TargetWriter& operator=(const TargetWriter&) = delete;

    bool IsOpen() const { return m_Fd >= 0; }
    // The system may take fewer bytes than offered: if 60 of 100 are written, the loop goes on
    // with the remaining 40. A call interrupted by a signal is repeated.
    bool Write(const char* data, std::size_t count) {
        while (count > 0 && m_Fd >= 0) {
            const ssize_t written = ::write(m_Fd, data, count);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            data += written;
            count -= static_cast<std::size_t>(written);
        }
        return m_Fd >= 0;
    }
    // Renames the whole file over the target; false when that fails.
    bool Commit() {
        // Closing can still report a write error, so its result decides whether the rename
        // happens. The descriptor is marked gone either way, so that the destructor does not close
        // it twice.
        const bool closed = m_Fd >= 0 && ::close(m_Fd) == 0;
        m_Fd = -1;
        if (!closed || ::rename(m_Path.c_str(), m_Target.c_str()) != 0) return false;
        // The temporary name no longer belongs to this object. After a failed rename it is kept
        // instead, and the destructor deletes the file.
        m_Path.clear();
        return true;
    }

private:
    std::string m_Target;
    std::string m_Path;
    int m_Fd = -1;
};

bool AppendFile(std::ofstream& out, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // Inserting an empty buffer sets the stream's failbit, so an empty partial file counts as a
    // failure too.
    out << in.rdbuf();
    return static_cast<bool>(out);
}

}  // namespace

DownloadFile::DownloadFile(std::string address, std::string path)
    : url(std::move(address)), localPath(std::move(path)) {}

float DownloadFile::progress() const {
    // The size is read once, so the zero check and the division use the same value even if another
    // thread changes it. 5 of 20 bytes give 0.25.
    const std::int64_t total = size;
    if (total <= 0) return 0.0f;
    return static_cast<float>(std::clamp(static_cast<double>(loadedSize) / static_cast<double>(total), 0.0, 1.0));
}

void DownloadFile::AsyncLoad() {
    // Queued or loading already: a second fetch would only load it twice.
    const StateType current = state;
    if (current == StateType::Wait || current == StateType::Loading) return;
    // Wait is set before the file is handed over; set afterwards, it could overwrite a state
    // written by a downloader thread. shared_from_this requires the object to be owned by a
    // shared_ptr.
    state = StateType::Wait;
    HttpDownload::Add(shared_from_this());
}

void DownloadFile::AsyncContinue() { AsyncLoad(); }

void DownloadFile::AsyncPause() {
    state = StateType::Pause;
    HttpDownload::Remove(shared_from_this());
}

void DownloadFile::AsyncRemove() {
    state = StateType::None;
    HttpDownload::Remove(shared_from_this());
}

void DownloadFile::ClearTmp() const {
    std::error_code error;
    // Tries every slot, since the number of blocks may differ from an earlier run; a slot without
    // a file is no error.
    for (int i = 0; i < HttpDownload::ProcessorCount; ++i) fs::remove(GetTmpPath(i), error);
}

void DownloadFile::GetSize(const std::atomic<bool>* stop) {
    Platform::HttpRequest request;
    request.url = url;
    std::int64_t length = -1;
    const auto reply = Platform::HttpStream::Fetch(
        request,
        [&length](const Platform::HttpResponse& head) {
            const auto header = head.Header("Content-Length");
            // Only a 200 with a usable length counts. Text that stoll cannot parse or fit leaves
            // -1, and the size then stays as it was.
            if (head.status == 200 && header) {
                try {
                    length = std::stoll(std::string(*header));
                } catch (const std::exception&) {
                    length = -1;
                }
            }
            return false;  // the headers are all the probe wants
        },
        nullptr, stop);
    if (!reply.transferred()) {
        Engine::Debug::LogError(reply.error);
        return;
    }
    if (length > 0) size = length;
}

// Starts the count from zero and adds what each partial file already holds, so a resumed file's
// progress includes earlier bytes without counting them twice.
void DownloadFile::Cut() {
    blockList.clear();
    loadedSize = 0;
    CheckDir(localPath);
    // Ends as the lowest slot that has a partial file, or -1 when there is nothing to resume.
    int found = -1;
    for (int i = 0; i < HttpDownload::ProcessorCount && found < 0; ++i)
        if (fs::exists(GetTmpPath(i))) found = i;
    // Block ends are inclusive: 0 to 99 is 100 bytes, so a partial file of 100 is full and one of
    // 101 restarts at 0. A last of 0 means the end is unknown and skips this check.
    auto addBlock = [this](const std::string& tmpPath, std::int64_t first, std::int64_t last, std::int64_t loaded) {
        // A partial file longer than its block is not this block's: start it again.
        if (last > 0 && loaded > last - first + 1) loaded = 0;
        blockList.push_back(std::make_shared<HttpDownloadFileBlock>(*this, tmpPath, first, last, loaded));
        loadedSize += loaded;
    };
    const std::int64_t total = size;
    // Without a size, a partial file cannot be checked against a range, so the one found is
    // dropped and a single open-ended block starts at 0.
    if (total <= 0) {
        std::error_code error;
        if (found >= 0) fs::remove(GetTmpPath(found), error);
        addBlock(GetTmpPath(0), 0, 0, 0);
        return;
    }
    if (total >= singleTmpFileSize) {
        const std::int64_t part = total / HttpDownload::ProcessorCount;
        const std::int64_t rest = total % HttpDownload::ProcessorCount;
        for (int i = 0; i < HttpDownload::ProcessorCount; ++i) {
            // The last block takes the remainder. With 4 slots and 10485763 bytes, part is 2621440
            // and rest 3, so the last block runs from 7864320 to 10485762, exactly the final byte.
            const std::int64_t last = (i + 1) * part - 1 + (i == HttpDownload::ProcessorCount - 1 ? rest : 0);
            addBlock(GetTmpPath(i), i * part, last, found >= 0 ? FileLength(GetTmpPath(i)) : 0);
        }
        return;
    }
    // A small file resumes from whichever slot was found, not necessarily slot 0.
    const std::string tmpPath = GetTmpPath(found >= 0 ? found : 0);
    addBlock(tmpPath, 0, total - 1, found >= 0 ? FileLength(tmpPath) : 0);
}

bool DownloadFile::AllBlocksComplete() const {
    // True for an empty list as well, so Cut must have filled it: MergeFile takes the front block
    // without checking.
    return std::all_of(blockList.begin(), blockList.end(), [](const auto& block) { return block->IsComplete(); });
}

void DownloadFile::OnLoadBlock() {
    if (AllBlocksComplete()) MergeFile();
}

void DownloadFile::MergeFile() {
    std::error_code error;
    // One partial file becomes the target as it is: moving it is the merge,
    // without copying the whole file once more.
    if (size < singleTmpFileSize || blockList.size() == 1) {
        fs::remove(localPath, error);
        // Only the rename decides the outcome, as it overwrites the error left by the removal.
        fs::rename(blockList.front()->tmpPath, localPath, error);
    } else {
        std::ofstream out(localPath, std::ios::binary | std::ios::trunc);
        bool written = static_cast<bool>(out);
        // Cut lists the blocks in ascending byte order, so appending them in list order rebuilds
        // the file; after the first failure the rest are skipped.
        for (const auto& block : blockList) written = written && AppendFile(out, block->tmpPath);
        out.close();
        if (!written)
            error = std::make_error_code(std::errc::io_error);
        else
            ClearTmp();
    }
    if (error) {
        Engine::Debug::LogError("HttpDownload: " + localPath +
                                " cannot be made from its partial files: " + error.message());
        // Pause rather than Wait or Loading lets a later AsyncLoad queue the file again. No
        // completion is handed over.
        state = StateType::Pause;
        return;
    }
    Complete();
}

void DownloadFile::Complete() {
    // End is set before the handover, so the callback finds the finished state.
    state = StateType::End;
    if (completeCallback) HttpDownload::AddLoaded(shared_from_this());
}

std::string DownloadFile::GetTmpPath(int i) const { return DownloadUtil::GetTmpPath(localPath, i); }

void DownloadFile::CheckDir(const std::string& path) { DownloadUtil::CheckDir(path); }

void DownloadFile::AddLoaded(std::int64_t bytes) { loadedSize += bytes; }

bool DownloadFile::Load(bool allowFileAddress) const {
    const bool web = WebAddress::StartsWithIgnoringCase(url, "http");
    if (!web && !allowFileAddress) {
        Engine::Debug::LogError("DownloadFile.Load: not an http(s) address: " + url);
        return false;
    }
    CheckDir(localPath);
    // The target keeps what it held until the new file is whole.
    TargetWriter out(localPath);
    if (!out.IsOpen()) {
        Engine::Debug::LogError("DownloadFile.Load: no temporary file beside " + localPath + ": " +
                                std::strerror(errno));
        return false;
    }
    // Collects the first failure of either branch; while it stays empty, the copy may be
    // committed.
    std::string failure;
    if (web) {
        Platform::HttpRequest request;
        request.url = url;
        const auto reply = Platform::HttpStream::Fetch(
            request,
            [&failure](const Platform::HttpResponse& head) {
                if (head.status == 200) return true;
                failure = "HTTP status " + std::to_string(head.status);
                return false;
            },
            [&out](const char* data, std::size_t count) { return out.Write(data, count); });
        if (failure.empty()) failure = reply.error;
    } else {
        std::string path = url;
        if (path.starts_with("file:////")) path.replace(0, 9, "file:///");
        if (path.starts_with("file://")) path.erase(0, 7);
        std::ifstream in(path, std::ios::binary);
        char chunk[64 * 1024];
        while (in && failure.empty()) {
            in.read(chunk, sizeof chunk);
            // The last read usually comes up short and fails the stream, yet its bytes count:
            // 100000 bytes arrive as 65536 and then 34464. Hence gcount is tested, not the stream.
            if (in.gcount() > 0 && !out.Write(chunk, static_cast<std::size_t>(in.gcount())))
                failure = "cannot write beside " + localPath;
        }
        // A loop that ended before the end of the file means it could not be opened or read.
        if (!in.eof() && failure.empty()) failure = "cannot read " + path;
    }
    if (failure.empty() && !out.Commit()) failure = "cannot rename into " + localPath + ": " + std::strerror(errno);
    if (!failure.empty()) {
        Engine::Debug::LogError(failure);
        return false;
    }
    return true;
}

std::string DownloadFile::ToString() const {
    return "[DownloadFile: url=" + url + ", localPath=" + localPath + ", size=" + std::to_string(size.load()) +
           ", loadSize=" + std::to_string(loadedSize.load()) + ", blockCount=" + std::to_string(blockList.size()) + "]";
}

}  // namespace Nimbo
