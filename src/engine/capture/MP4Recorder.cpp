/*
 * Turns committed pictures into an H.264 MP4 file on a second thread. Buffer numbers travel in a
 * circle under m_Lock: CommitFrame takes one from m_Free, fills it and queues it in m_Pending, and
 * Run encodes it and gives it back. The constructor opens the file and starts the thread last;
 * FinishWriting lets Run drain the queue, end the file and publish the result through m_Finished.
 * A constructor failure publishes its result the same way, without a thread.
 */
#include "engine/capture/MP4Recorder.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Debug.h"

namespace Engine {
namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// "recording_2024_03_03_14_05_09_123.mp4": the local time the file was opened.
std::string FileName() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%s%04d_%02d_%02d_%02d_%02d_%02d_%03d.mp4", MP4Recorder::kFilePrefix,
                  local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

AVPixelFormat PixelFormatOf(TextureFormat format) {
    return format == TextureFormat::RGB24 ? AV_PIX_FMT_RGB24 : AV_PIX_FMT_RGBA;
}

}  // namespace

// The FFmpeg side: the file, its one video stream, the encoder, the colour
// conversion and the frame and packet they share. Used by the encoding
// thread only once the constructor has opened it.
struct MP4Recorder::Encoder {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVStream* stream = nullptr;
    SwsContext* scale = nullptr;
    // The pixel format `scale` was built for; Encode rebuilds the conversion when a picture comes
    // in another one.
    AVPixelFormat scaleSource = AV_PIX_FMT_NONE;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    bool headerWritten = false;
    std::int64_t nextPts = 0;  // the first slot not yet written

    // Also cleans up after an Open that stopped halfway: the FFmpeg free calls accept null, and
    // `pb` is null when the file was never opened or End has closed it.
    ~Encoder() {
        av_packet_free(&packet);
        av_frame_free(&frame);
        sws_freeContext(scale);
        avcodec_free_context(&codec);
        if (format) {
            if (format->pb) avio_closep(&format->pb);
            avformat_free_context(format);
        }
    }

    ErrorOr<void> Open(const MP4RecorderSettings& settings, const std::string& path) {
        int code = avformat_alloc_output_context2(&format, nullptr, "mp4", path.c_str());
        if (code < 0 || !format) return Error{"no MP4 muxer: " + AvError(code)};
        const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
        if (!h264) h264 = avcodec_find_encoder(AV_CODEC_ID_H264);
        if (!h264) return Error{"no H.264 encoder"};
        stream = avformat_new_stream(format, nullptr);
        codec = avcodec_alloc_context3(h264);
        frame = av_frame_alloc();
        packet = av_packet_alloc();
        if (!stream || !codec || !frame || !packet) return Error{"out of memory"};
        codec->width = settings.width;
        codec->height = settings.height;
        codec->pix_fmt = AV_PIX_FMT_YUV420P;
        // One tick is one frame slot, so a frame's pts is simply its slot number.
        codec->time_base = AVRational{1, settings.frameRate};
        codec->framerate = AVRational{settings.frameRate, 1};
        codec->bit_rate = settings.videoBitRate;
        // Seconds to frames: 2 s at 30 frames a second gives a key frame every 60 frames.
        codec->gop_size = static_cast<int>(std::lround(settings.keyframeInterval * settings.frameRate));
        codec->keyint_min = codec->gop_size;
        codec->max_b_frames = 0;
        // MP4 keeps the codec's parameter sets in its header rather than in the stream, and the
        // encoder must know this before it is opened.
        if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        // The results of both option calls are ignored, so a fallback encoder that lacks these
        // options still opens.
        av_opt_set(codec->priv_data, "preset", "veryfast", 0);
        // Key frames exactly every gop_size frames, none placed by scene cuts.
        av_opt_set(codec->priv_data, "x264-params", "scenecut=0", 0);
        if ((code = avcodec_open2(codec, h264, nullptr)) < 0) return Error{"the encoder refused: " + AvError(code)};
        if ((code = avcodec_parameters_from_context(stream->codecpar, codec)) < 0) return Error{AvError(code)};
        // Only a wish: writing the header may choose another time base for the stream, which is
        // why Send rescales each packet.
        stream->time_base = codec->time_base;
        stream->avg_frame_rate = codec->framerate;
        if ((code = avio_open(&format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0)
            return Error{"cannot open the file: " + AvError(code)};
        if ((code = avformat_write_header(format, nullptr)) < 0)
            return Error{"cannot write the file: " + AvError(code)};
        headerWritten = true;
        frame->format = codec->pix_fmt;
        frame->width = codec->width;
        frame->height = codec->height;
        if ((code = av_frame_get_buffer(frame, 0)) < 0) return Error{AvError(code)};
        return {};
    }

    // Hands `frame` (or, with null, the end of the stream) to the encoder and
    // writes every packet it gives back.
    ErrorOr<void> Send(AVFrame* picture) {
        // A null picture puts the encoder into draining, after which it accepts no more frames.
        int code = avcodec_send_frame(codec, picture);
        if (code < 0) return Error{"the encoder refused a frame: " + AvError(code)};
        while ((code = avcodec_receive_packet(codec, packet)) >= 0) {
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // Takes over the packet's data and leaves the packet blank, so the loop can reuse it
            // without unreferencing it.
            code = av_interleaved_write_frame(format, packet);
            if (code < 0) return Error{"cannot write the file: " + AvError(code)};
        }
        // EAGAIN means the encoder wants more input and EOF that it is drained; both are the
        // normal ends of the loop.
        if (code != AVERROR(EAGAIN) && code != AVERROR_EOF) return Error{"the encoder failed: " + AvError(code)};
        return {};
    }

    // Converts the picture into the frame and writes it into its slot and
    // every slot before it that is still empty.
    ErrorOr<void> Encode(const std::uint8_t* pixels, TextureFormat layout, double timestamp, int frameRate) {
        const std::int64_t slot = MP4Recorder::SlotOf(timestamp, frameRate);
        if (slot < nextPts) return {};
        const AVPixelFormat source = PixelFormatOf(layout);
        if (source != scaleSource) {
            sws_freeContext(scale);
            scale = sws_getContext(codec->width, codec->height, source, codec->width, codec->height, codec->pix_fmt,
                                   SWS_BILINEAR, nullptr, nullptr, nullptr);
            scaleSource = source;
            if (!scale) return Error{"no colour conversion"};
        }
        // The encoder may still hold a reference to the data of the last frame sent; this gives
        // the frame a fresh buffer in that case instead of overwriting it.
        int code = av_frame_make_writable(frame);
        if (code < 0) return Error{AvError(code)};
        const int stride = codec->width * static_cast<int>(BytesPerPixel(layout));
        sws_scale(scale, &pixels, &stride, 0, codec->height, frame->data, frame->linesize);
        // Gaps are filled with the new picture, not the previous one. With nextPts 3, a frame at
        // 0.2 s and 30 frames a second has slot 6, so it is sent as 3, 4, 5 and 6, and nextPts
        // becomes 7.
        while (nextPts <= slot) {
            frame->pts = nextPts++;
            if (auto sent = Send(frame); !sent) return sent;
        }
        return {};
    }

    // The order matters: the encoder's last packets must be written before the trailer, which
    // holds the index players need, and the file closes after both.
    ErrorOr<void> End() {
        if (auto sent = Send(nullptr); !sent) return sent;
        const int code = av_write_trailer(format);
        if (code < 0) return Error{"cannot end the file: " + AvError(code)};
        if ((avio_closep(&format->pb)) < 0) return Error{"cannot close the file"};
        return {};
    }
};

// At 30 frames a second 0.09999 s gives 2.9997 + 0.001, so slot 3, while 0.0999 s gives 2.998, so
// slot 2. Rounding down rather than toward zero puts a time clearly before the start in a negative
// slot, which Encode drops.
std::int64_t MP4Recorder::SlotOf(double timestamp, int frameRate) {
    return static_cast<std::int64_t>(std::floor(timestamp * frameRate + 1e-3));
}

MP4Recorder::MP4Recorder(const MP4RecorderSettings& settings, const std::string& folder)
    : m_Settings(settings), m_Path((std::filesystem::path(folder) / FileName()).string()) {
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_ERROR); });  // the encoder's statistics stay out of the log
    auto encoder = std::make_unique<Encoder>();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // The encoder's YUV 4:2:0 format stores one colour sample for each 2 x 2 block of pixels,
    // hence the even size.
    if (settings.width < 2 || settings.height < 2 || settings.width % 2 || settings.height % 2 ||
        settings.frameRate < 1) {
        Fail("a recording needs an even size and a frame rate");
        return;
    }
    if (auto opened = encoder->Open(settings, m_Path); !opened) {
        const bool written = encoder->headerWritten;
        // Destroying the encoder closes the file before it is removed; the flag had to be read
        // first.
        encoder.reset();
        if (!written) std::filesystem::remove(m_Path, error);
        Fail(opened.error());
        return;
    }
    m_Encoder = std::move(encoder);
    // Sized for four bytes a pixel, the larger of the two layouts: 1920 x 1080 takes 8,294,400
    // bytes a buffer. An RGB24 picture fills only the first three quarters.
    const std::size_t size = static_cast<std::size_t>(settings.width) * settings.height * 4;
    for (int i = 0; i < kFrameBuffers; ++i) {
        m_Buffers.emplace_back(size);
        m_Free.push_back(i);
    }
    // Started last, because Run uses the encoder, the buffers and the lists at once.
    m_Thread = std::thread([this] { Run(); });
}

// Waits until the queue is encoded and the file ended, so it can block for a while. After a failed
// construction there is no thread to join.
MP4Recorder::~MP4Recorder() {
    FinishWriting();
    if (m_Thread.joinable()) m_Thread.join();
}

// Called only by the constructor before the thread exists, so it needs no lock. Setting m_Asked
// makes CommitFrame and FinishWriting return at once.
void MP4Recorder::Fail(std::string reason) {
    Debug::LogError("MP4Recorder: " + reason + " (" + m_Path + ")");
    m_Result = Error{std::move(reason)};
    m_Asked = true;
    m_Finished.store(true, std::memory_order_release);
}

void MP4Recorder::CommitFrame(std::span<const std::uint8_t> pixels, TextureFormat format, double timestamp) {
    if (m_Asked) return;
    const std::size_t expected = static_cast<std::size_t>(m_Settings.width) * m_Settings.height * BytesPerPixel(format);
    if (expected == 0 || pixels.size() != expected) {
        if (!m_RefusalLogged)
            Debug::LogError("MP4Recorder.CommitFrame: a frame that is not " + std::to_string(m_Settings.width) + "x" +
                            std::to_string(m_Settings.height) + " RGBA32 or RGB24 pixels is refused");
        m_RefusalLogged = true;
        return;
    }
    int buffer;
    {
        std::lock_guard guard(m_Lock);
        if (m_Free.empty()) {
            // With no buffer free, at most one of the four is being encoded, so at least three
            // wait here and the queue cannot be empty.
            buffer = m_Pending.front().buffer;
            m_Pending.pop_front();
        } else {
            buffer = m_Free.back();
            m_Free.pop_back();
        }
    }
    // Copied without the lock: the buffer is in neither list now, so the encoding thread cannot
    // reach it, and encoding is not held up by the copy.
    std::copy(pixels.begin(), pixels.end(), m_Buffers[static_cast<std::size_t>(buffer)].begin());
    {
        std::lock_guard guard(m_Lock);
        m_Pending.push_back({buffer, format, timestamp});
    }
    m_Wake.notify_one();
}

void MP4Recorder::FinishWriting() {
    if (m_Asked) return;
    m_Asked = true;
    {
        // Set under the lock so that the thread cannot miss it between testing its condition and
        // going to sleep.
        std::lock_guard guard(m_Lock);
        m_Finishing = true;
    }
    m_Wake.notify_one();
}

void MP4Recorder::Run() {
    ErrorOr<void> state;
    for (;;) {
        Pending next{};
        {
            std::unique_lock guard(m_Lock);
            m_Wake.wait(guard, [this] { return m_Finishing || !m_Pending.empty(); });
            if (m_Pending.empty()) break;  // finishing, and nothing waits
            next = m_Pending.front();
            m_Pending.pop_front();
        }
        // After the first error later frames are no longer encoded, but their buffers still go
        // back, so CommitFrame keeps working until the finish.
        if (state)
            state = m_Encoder->Encode(m_Buffers[static_cast<std::size_t>(next.buffer)].data(), next.format,
                                      next.timestamp, m_Settings.frameRate);
        std::lock_guard guard(m_Lock);
        m_Free.push_back(next.buffer);
    }
    if (state) state = m_Encoder->End();
    // Destroyed before the result is published, so the file is closed by the time IsFinished is
    // true, even after an error.
    m_Encoder.reset();
    if (state) {
        m_Result = m_Path;
    } else {
        Debug::LogError("MP4Recorder: " + state.error() + " (" + m_Path + ")");
        m_Result = Error{state.error()};
    }
    // Pairs with the acquire in IsFinished: whoever reads true there also sees m_Result complete.
    m_Finished.store(true, std::memory_order_release);
}

}  // namespace Engine
