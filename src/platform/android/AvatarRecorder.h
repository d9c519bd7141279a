#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/android/AndroidSideCore.h"
#include "platform/java/JavaValue.h"

namespace Platform {

// The phone's microphone recorder of the avatar lip sync, reached through the
// call bridge's requests named "QV_Recorder.<call>", and its buffers through
// RecorderWrapper.getByteData.
//
// "copyModel" writes the lip-sync model, symbol and statistics files under
// the data folder's "lipsync/" and calls back the request's object and
// method in the next frame; "getModelFilePath", "getSymbolFilePath" and
// "getStaFileName" answer their paths. "startRecord" records the shipped
// speech clip ("android/lipsync/speech.pcm" under the streaming assets:
// 16-bit mono PCM at 16 kHz; silence when it is missing) in buffers of
// 40 ms, following the frame loop's unscaled clock, never the wall clock:
// in each frame in which a new buffer is due the latest becomes the one
// getByteData hands out and the request's callback object is called (one
// call per buffer, the text argument empty). "testPcmFile" records the file
// its "pcmPath" names the same way. "stopRecord" and "release" end the
// recording; "startWriteFile", "stopWriteFile" and "writeInfo" are accepted
// and do nothing. Every answer is null but the three paths.
//
// Bridge calls and the buffers' pacing run on the main thread; the device
// state is under the core's lock. The pacing holds the core weakly and ends
// with the side.
class AvatarRecorder {
public:
    static constexpr const char* kPrefix = "QV_Recorder.";
    static constexpr int kSampleRate = 16000;
    static constexpr int kBufferBytes = kSampleRate / 25 * 2;  // 40 ms of 16-bit samples

    AvatarRecorder() = delete;

    static JavaValue Answer(const std::shared_ptr<AndroidSideCore>& core, const nlohmann::json& request);
    // The folder the model files are copied to.
    static std::string ModelFolder();
};

}  // namespace Platform
