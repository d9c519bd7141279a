/*
 * Wraps FFmpeg's demuxer, decoder and scaler around one video stream. Open builds the object step
 * by step and fills in the timing values; Decode then feeds packets from the file until the codec
 * yields a frame, which stays in the object for Convert to scale. Stream timestamps become
 * milliseconds from the stream's start, and a looping video adds the file's duration for each new
 * pass. Convert needs a Decode that returned true before it, since it takes size and format from
 * the held frame.
 */
#include "platform/android/VideoFileDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <algorithm>

namespace Platform {
namespace {

std::string AvErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

constexpr AVRational kMilliseconds{1, 1000};
constexpr std::size_t kScalerSlack = 64;

}  // namespace

// Also runs for an object that Open gave up halfway, which works because these FFmpeg calls accept
// members that are still null.
VideoFileDecoder::~VideoFileDecoder() {
    sws_freeContext(scaler);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
}

std::unique_ptr<VideoFileDecoder> VideoFileDecoder::Open(const std::string& path, std::string& reason) {
    auto media = std::make_unique<VideoFileDecoder>();
    int result = avformat_open_input(&media->format, path.c_str(), nullptr, nullptr);
    if (result < 0) {
        reason = AvErrorText(result);
        return nullptr;
    }
    if ((result = avformat_find_stream_info(media->format, nullptr)) < 0) {
        reason = AvErrorText(result);
        return nullptr;
    }
    const AVCodec* decoder = nullptr;
    media->stream = av_find_best_stream(media->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (media->stream < 0 || !decoder) {
        reason = "no video stream it can decode";
        return nullptr;
    }
    const AVStream* video = media->format->streams[media->stream];
    media->codec = avcodec_alloc_context3(decoder);
    media->packet = av_packet_alloc();
    media->frame = av_frame_alloc();
    if (!media->codec || !media->packet || !media->frame) {
        reason = "out of memory";
        return nullptr;
    }
    if ((result = avcodec_parameters_to_context(media->codec, video->codecpar)) < 0 ||
        (result = avcodec_open2(media->codec, decoder, nullptr)) < 0) {
        reason = AvErrorText(result);
        return nullptr;
    }
    media->timeBaseNum = video->time_base.num;
    media->timeBaseDen = video->time_base.den;
    media->startTs = video->start_time == AV_NOPTS_VALUE ? 0 : video->start_time;
    // The container's duration counts microseconds (AV_TIME_BASE), so 2500000 gives 2500 ms; the
    // stream's own, in its time base, is the fallback. With neither, durationMs stays 0 and Decode
    // does not loop.
    if (media->format->duration != AV_NOPTS_VALUE)
        media->durationMs = av_rescale(media->format->duration, 1000, AV_TIME_BASE);
    else if (video->duration != AV_NOPTS_VALUE)
        media->durationMs = av_rescale_q(video->duration, video->time_base, kMilliseconds);
    const AVRational rate = video->avg_frame_rate;
    // The step is the inverse of the average rate: 30000/1001 gives 1000 * 1001 / 30000, rounded
    // to 33 ms. The floor of 1 keeps a very high rate from giving 0, and an unknown rate leaves
    // the default.
    if (rate.num > 0 && rate.den > 0) media->frameMs = std::max<std::int64_t>(1, av_rescale(1000, rate.den, rate.num));
    for (unsigned i = 0; i < media->format->nb_streams; ++i)
        if (media->format->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_AUDIO) ++media->audioTracks;
    media->width = video->codecpar->width;
    media->height = video->codecpar->height;
    return media;
}

void VideoFileDecoder::Rewind(std::int64_t targetMs) {
    const AVRational timeBase{timeBaseNum, timeBaseDen};
    // Adds the start timestamp that Decode subtracts again: with a time base of 1/90000 and
    // startTs 9000, 2000 ms becomes 189000.
    const std::int64_t target = startTs + av_rescale_q(targetMs, kMilliseconds, timeBase);
    av_seek_frame(format, stream, target, AVSEEK_FLAG_BACKWARD);
    // Drops what the codec buffered from the old position and ends its end-of-stream state;
    // without this it would take no packets after a drain.
    avcodec_flush_buffers(codec);
    draining = false;
    framesThisPass = 0;
}

bool VideoFileDecoder::Decode(bool loop, std::int64_t& timeMs) {
    const AVRational timeBase{timeBaseNum, timeBaseDen};
    for (;;) {
        int result = avcodec_receive_frame(codec, frame);
        if (result == 0) {
            std::int64_t pts = frame->best_effort_timestamp;
            if (pts == AV_NOPTS_VALUE) pts = startTs;
            timeMs = av_rescale_q(pts - startTs, timeBase, kMilliseconds) + passOffsetMs;
            ++framesThisPass;
            return true;
        }
        if (result == AVERROR_EOF) {
            // The frame count stops an endless loop: a pass that yielded no frame ends the video
            // instead of rewinding again.
            if (!loop || durationMs <= 0 || framesThisPass == 0) return false;
            Rewind(0);
            // In a 5000 ms file, the frame at 40 ms of the second pass is thus reported as 5040.
            passOffsetMs += durationMs;
            continue;
        }
        if (result != AVERROR(EAGAIN)) return false;
        result = av_read_frame(format, packet);
        if (result < 0) {
            // At the end of the file, or on a read error, the null packet makes the codec release
            // the frames it still holds; AVERROR_EOF follows the last one.
            avcodec_send_packet(codec, nullptr);
            draining = true;
            continue;
        }
        if (packet->stream_index == stream) avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
    }
}

bool VideoFileDecoder::Convert(int outWidth, int outHeight, std::vector<std::uint8_t>& pixels) {
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                  outWidth, outHeight, AV_PIX_FMT_RGB24, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler) return false;
    // The scaler's vector code may write a little past the last row's end.
    const std::size_t size = static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight) * 3;
    pixels.resize(size + kScalerSlack);
    std::uint8_t* planes[1] = {pixels.data()};
    const int strides[1] = {outWidth * 3};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
    // Cuts the slack off again, so the caller gets exactly the picture: 320 x 180 shrinks from
    // 172864 to 172800 bytes.
    pixels.resize(size);
    return true;
}

}  // namespace Platform
