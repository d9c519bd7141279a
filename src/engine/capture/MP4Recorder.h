#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/base/ErrorOr.h"

namespace Engine {

// What an MP4 recording is made of: H.264 video of width x height pixels at
// frameRate frames a second, videoBitRate bits a second, a key frame every
// keyframeInterval seconds; no audio.
struct MP4RecorderSettings {
    int width = 1920;
    int height = 1080;
    int frameRate = 30;
    int videoBitRate = 10'000'000;
    float keyframeInterval = 2;
};

// The screen recorder component: writes the frames it is handed into an MP4
// file (H.264 through libx264) named "recording_<local time>.mp4" in the
// folder it is given. The file is opened at construction; a folder or
// encoder that cannot be opened leaves the recorder failed (Result gives the
// reason) and every frame is ignored.
//
// Frames carry their time in seconds since the recording began. The file
// has a constant frame rate: a frame takes the slot of its time, and slots a
// late frame skipped over show it too; a second frame for a slot already
// written is dropped. Encoding runs on the recorder's own thread:
// CommitFrame copies the pixels into one of a few buffers made at
// construction and returns; when all are waiting to be encoded, the oldest
// waiting frame gives way (the next one covers its slot). FinishWriting asks
// the thread to encode what waits, end the file and stop; IsFinished turns
// true, and Result holds the file's path or the reason it failed, once that
// is done. Destroying an unfinished recorder finishes the file first.
//
// CommitFrame, FinishWriting, IsFinished and Result belong to one thread
// (the main thread); the encoding thread touches only what they hand over.
class MP4Recorder {
public:
    static constexpr const char* kFilePrefix = "recording_";
    static constexpr int kFrameBuffers = 4;

    MP4Recorder(const MP4RecorderSettings& settings, const std::string& folder);
    ~MP4Recorder();
    MP4Recorder(const MP4Recorder&) = delete;
    MP4Recorder& operator=(const MP4Recorder&) = delete;

    // The frame slot a time falls into; a thousandth of a slot early still
    // counts as the slot (frame times add up in floats).
    static std::int64_t SlotOf(double timestamp, int frameRate);

    const MP4RecorderSettings& Settings() const { return m_Settings; }
    const std::string& Path() const { return m_Path; }

    // Pixels of an RGBA32 or RGB24 picture of the recording's size, rows from
    // the top down; any other picture is refused with an error line. Ignored
    // once FinishWriting was asked.
    void CommitFrame(std::span<const std::uint8_t> pixels, TextureFormat format, double timestamp);
    void FinishWriting();
    bool IsFinished() const { return m_Finished.load(std::memory_order_acquire); }
    // Only once IsFinished: the written file's path, or why there is none.
    const ErrorOr<std::string>& Result() const { return m_Result; }

private:
    struct Encoder;
    struct Pending {
        int buffer;
        TextureFormat format;
        double timestamp;
    };

    void Run();
    void Fail(std::string reason);

    MP4RecorderSettings m_Settings;
    std::string m_Path;
    std::unique_ptr<Encoder> m_Encoder;
    std::vector<std::vector<std::uint8_t>> m_Buffers;

    std::mutex m_Lock;
    std::condition_variable m_Wake;
    std::deque<Pending> m_Pending;  // oldest first
    std::vector<int> m_Free;        // buffers neither waiting nor being encoded
    bool m_Finishing = false;

    bool m_Asked = false;  // FinishWriting was called (main thread)
    bool m_RefusalLogged = false;
    std::atomic<bool> m_Finished{false};
    ErrorOr<std::string> m_Result{Error{"the recording is not finished"}};
    std::thread m_Thread;
};

}  // namespace Engine
