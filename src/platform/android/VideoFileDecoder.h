#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace Platform {

// One local video file opened with FFmpeg at its first video stream: its
// duration, frame step, size and audio track count, and its frames decoded
// one after another and scaled to RGB24. The phone's player decodes through
// it on its decoder thread, the media catalogue reads durations and first
// frames for thumbnails on its worker. One thread at a time per object.
class VideoFileDecoder {
public:
    static constexpr std::int64_t kDefaultFrameMs = 40;

    VideoFileDecoder() = default;
    VideoFileDecoder(const VideoFileDecoder&) = delete;
    VideoFileDecoder& operator=(const VideoFileDecoder&) = delete;
    ~VideoFileDecoder();

    // Opens the file's first video stream; the reason in `reason` when it cannot.
    static std::unique_ptr<VideoFileDecoder> Open(const std::string& path, std::string& reason);

    // Back to `targetMs` of the file; the next Decode starts there.
    void Rewind(std::int64_t targetMs);
    // The next frame, its time on the timeline in `timeMs`; false at the end
    // (a looping video starts its next pass instead).
    bool Decode(bool loop, std::int64_t& timeMs);
    // The last decoded frame scaled to width x height RGB24 rows, top row first.
    bool Convert(int outWidth, int outHeight, std::vector<std::uint8_t>& pixels);

    std::int64_t durationMs = 0;
    std::int64_t frameMs = kDefaultFrameMs;
    int audioTracks = 0;
    int width = 0;
    int height = 0;
    // The timeline's offset of the pass being decoded (a looping video's passes follow each other).
    std::int64_t passOffsetMs = 0;

private:
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = -1;
    int timeBaseNum = 1;
    int timeBaseDen = 1000;
    std::int64_t startTs = 0;
    int framesThisPass = 0;
    bool draining = false;
};

}  // namespace Platform
