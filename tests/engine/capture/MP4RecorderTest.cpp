/*
 * Records pictures into MP4 files and reads them back through libavformat to check the codec,
 * size, rate, frame count and key frames. A recorder takes frames with a time in seconds and
 * places them in slots of 1/30 s; FinishWriting closes the recording, and its Result, a path or an
 * error, is read once IsFinished turns true. The last test puts a camera input in front of the
 * recorder and drives it with engine frames. Each test writes into a temporary folder of its own.
 */
#include "engine/capture/MP4Recorder.h"

#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <gtest/gtest.h>

#include "engine/capture/CameraInput.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Camera.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace NimboTest {
namespace {

using Engine::MP4Recorder;
using Engine::MP4RecorderSettings;
using Engine::TextureFormat;

// What a written MP4 holds, read back through libavformat.
struct Movie {
    int streams = 0;
    int videoStreams = 0;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    AVRational rate{0, 1};
    int frames = 0;
    std::vector<int> keyFrames;  // packet numbers
};

// Counts packets without decoding them, which is enough because libavformat hands out one video
// frame per packet. A file that cannot be opened gives the default Movie, with no streams and no
// frames.
Movie ReadMovie(const std::string& path) {
    Movie movie;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) < 0) return movie;
    avformat_find_stream_info(format, nullptr);
    movie.streams = static_cast<int>(format->nb_streams);
    // Stays -1 when there is no video stream; no packet has that index, so no frames are counted.
    int video = -1;
    for (unsigned i = 0; i < format->nb_streams; ++i) {
        const AVStream* stream = format->streams[i];
        if (stream->codecpar->codec_type != AVMEDIA_TYPE_VIDEO) continue;
        ++movie.videoStreams;
        video = static_cast<int>(i);
        movie.codec = stream->codecpar->codec_id;
        movie.width = stream->codecpar->width;
        movie.height = stream->codecpar->height;
        movie.rate = stream->avg_frame_rate;
    }
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video) {
            // The number is taken before the count goes up, so the first frame is number 0.
            if (packet->flags & AV_PKT_FLAG_KEY) movie.keyFrames.push_back(movie.frames);
            ++movie.frames;
        }
        // Each packet read holds a reference to its data, which has to be released before the
        // packet is used again or the data would leak.
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
    avformat_close_input(&format);
    return movie;
}

// The file need not be complete when FinishWriting returns, so a test waits here before it reads
// the Result. Call FinishWriting first, as the loop ends only when the recorder is finished.
void WaitFinished(const MP4Recorder& recorder) {
    while (!recorder.IsFinished()) std::this_thread::yield();
}

// A small recording keeps the encoder quick; the shape is the same at 1920 x 1080.
MP4RecorderSettings Small() { return {.width = 320, .height = 180}; }

// Four bytes a pixel, all set to the same shade, alpha included. At 320 x 180 that is 230400
// bytes, the size CommitFrame expects for RGBA32.
std::vector<std::uint8_t> Picture(const MP4RecorderSettings& settings, std::uint8_t shade) {
    return std::vector<std::uint8_t>(static_cast<size_t>(settings.width) * settings.height * 4, shade);
}

class MP4RecorderTest : public EngineTest {
protected:
    TempFolder m_Folder;
};

TEST_F(MP4RecorderTest, WritesH264AtThirtyFramesASecondWithAKeyFrameEveryTwoSeconds) {
    // Empty settings mean the defaults, which the checks below expect to be 1920 x 1080.
    MP4Recorder recorder({}, m_Folder.File("files"));
    const auto picture = Picture(recorder.Settings(), 90);
    for (int frame = 0; frame < 75; ++frame)  // 2.5 s
        recorder.CommitFrame(picture, TextureFormat::RGBA32, frame / 30.0);
    recorder.FinishWriting();
    WaitFinished(recorder);

    ASSERT_TRUE(recorder.Result()) << recorder.Result().error();
    const std::string path = recorder.Result().value();
    EXPECT_EQ(std::filesystem::path(path).parent_path(), m_Folder.path() / "files");
    EXPECT_TRUE(std::filesystem::path(path).filename().string().starts_with("recording_"));
    EXPECT_EQ(std::filesystem::path(path).extension(), ".mp4");
    const Movie movie = ReadMovie(path);
    EXPECT_EQ(movie.streams, 1);  // no audio
    EXPECT_EQ(movie.codec, AV_CODEC_ID_H264);
    EXPECT_EQ(movie.width, 1920);
    EXPECT_EQ(movie.height, 1080);
    EXPECT_EQ(av_q2d(movie.rate), 30.0);
    EXPECT_EQ(movie.frames, 75);
    // Two seconds at 30 frames a second are 60 frames. The 75 recorded are enough to reach the
    // second key frame but not a third at 120.
    EXPECT_EQ(movie.keyFrames, (std::vector<int>{0, 60}));
}

TEST_F(MP4RecorderTest, AFrameTakesTheSlotOfItsTimeAndFillsTheSlotsItSkipped) {
    MP4Recorder recorder(Small(), m_Folder.File("files"));
    const auto picture = Picture(recorder.Settings(), 30);
    // Times 30, these are 0, 0.3, 0.6, 1, 6 and 6, which fall in slots 0, 1 and 6. Slots 2 to 5
    // are filled in between, and the repeated 0.2 adds nothing.
    for (double time : {0.0, 0.01, 0.02, 1 / 30.0, 0.2, 0.2})  // the second and third share the first's slot
        recorder.CommitFrame(picture, TextureFormat::RGBA32, time);
    recorder.FinishWriting();
    WaitFinished(recorder);
    ASSERT_TRUE(recorder.Result());
    EXPECT_EQ(ReadMovie(recorder.Result().value()).frames, 7);  // slots 0 to 6
}

TEST_F(MP4RecorderTest, RefusesFramesOfAnotherSizeAndAFolderItCannotWrite) {
    LogCapture log;
    {
        MP4Recorder recorder(Small(), m_Folder.File("files"));
        // 16 bytes are only four RGBA pixels. The frame is refused with a log line, yet the
        // recording still finishes with a valid Result.
        recorder.CommitFrame(std::vector<std::uint8_t>(16, 0), TextureFormat::RGBA32, 0);
        recorder.FinishWriting();
        WaitFinished(recorder);
        ASSERT_TRUE(recorder.Result());
        EXPECT_EQ(ReadMovie(recorder.Result().value()).frames, 0);
        EXPECT_TRUE(log.Contains("MP4Recorder.CommitFrame: a frame that is not 320x180"));
    }
    // A plain file already has the folder's name, so the folder cannot be made.
    m_Folder.Write("blocked", "a file where the folder would be");
    MP4Recorder blocked(Small(), m_Folder.File("blocked"));
    // The failure shows at once: the recorder counts as finished without FinishWriting, and its
    // Result holds an error.
    EXPECT_TRUE(blocked.IsFinished());
    EXPECT_FALSE(blocked.Result());
    blocked.CommitFrame(Picture(Small(), 0), TextureFormat::RGBA32, 0);  // ignored
}

TEST_F(MP4RecorderTest, ACameraInputFeedsOneFrameASlotOnTheFrameClockUntilDisposed) {
    Engine::GameObject* eye = Engine::GameObject::Create("Main Camera");
    auto* camera = eye->AddComponent<Engine::Camera>();
    auto recorder = std::make_shared<MP4Recorder>(Small(), m_Folder.File("files"));
    int pictures = 0;
    // The input asks this function for a texture for every picture it takes, so counting the calls
    // counts the captures.
    auto* input = Engine::CameraInput::Create(camera, recorder, std::make_shared<Engine::RealtimeClock>(),
                                              [&pictures](int width, int height) {
                                                  ++pictures;
                                                  return std::make_shared<Engine::Texture2D>(width, height);
                                              });
    // Slots last two engine frames: the frame at 1/60 s falls in slot 0, those at 2/60 and 3/60 s
    // in slot 1, and the one at 59/60 s in slot 29. Only the first frame in a slot is captured.
    RunFrames(59);  // frames at 1/60 s to 59/60 s: the slots 0 to 29
    input->Dispose();
    // Had the input still been active, these ten frames would have added five more pictures.
    RunFrames(10);
    EXPECT_EQ(pictures, 30);
    recorder->FinishWriting();
    WaitFinished(*recorder);
    ASSERT_TRUE(recorder->Result());
    EXPECT_EQ(ReadMovie(recorder->Result().value()).frames, 30);
}

}  // namespace
}  // namespace NimboTest
