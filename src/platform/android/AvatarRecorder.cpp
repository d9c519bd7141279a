/*
 * Answers the recorder calls of the call bridge by name: model paths, copying the model, starting
 * and stopping. A recording is a chain of main-thread tasks, in which each RecordingPace::Step
 * stores the buffer now due in the device, messages the callback object and queues the next step.
 * The message text is empty, so the receiver has to fetch the sound from the device itself. The
 * recording flag and the session number, both kept in the device, decide whether a chain goes on.
 */
#include "platform/android/AvatarRecorder.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "engine/base/LogText.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectMessage.h"
#include "engine/core/Time.h"
#include "platform/java/JavaException.h"
#include "platform/threading/MainThreadDispatcher.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

constexpr double kBufferSeconds = 0.04;
constexpr const char* kSpeechClip = "android/lipsync/speech.pcm";

// The model files the recorder puts in place, with what they hold.
struct RecorderModelFile {
    const char* call;  // the call that answers its path
    const char* name;
    const char* text;
};
constexpr RecorderModelFile kRecorderModelFiles[] = {
    {"getModelFilePath", "lipsync.model", "nimbo lip sync model 1\n"},
    {"getSymbolFilePath", "phonemes.sym", "sil\nvoiced\nhiss\n"},
    {"getStaFileName", "lipsync.sta", "floor -50\nrange 32\n"},
};

// The text of the request's parameter `name` ({"name", "value"} texts), or the exception Java would throw.
std::string RecorderParam(const nlohmann::json& request, const std::string& name) {
    for (const auto& arg : request.at("args")) {
        // Each argument is itself a JSON text. Parsing without exceptions turns a malformed one
        // into a discarded value, which is no object and is passed over.
        nlohmann::json param = nlohmann::json::parse(arg.get<std::string>(), nullptr, false);
        if (param.is_object() && param.value("name", std::string()) == name && param["value"].is_string())
            return param["value"].get<std::string>();
    }
    throw JavaException::Json("no parameter \"" + name + "\"");
}

std::string RecorderCallbackText(const nlohmann::json& request, const char* key) {
    // The request must have a "callback", as at() throws without one; a missing or non-text entry
    // inside it gives an empty text.
    const nlohmann::json& callback = request.at("callback");
    auto found = callback.find(key);
    return found != callback.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The whole file, or nothing (with a warning).
JavaByteArray ReadRecording(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Engine::Debug::LogWarning("AndroidSide: the recorder has no sound file " +
                                  Engine::LogText::Bounded(path.string()) + "; it records silence");
        return {};
    }
    JavaByteArray bytes;
    for (std::istreambuf_iterator<char> at(file), end; at != end; ++at) bytes.push_back(static_cast<std::int8_t>(*at));
    return bytes;
}

// Buffer `index` of the recording, which repeats; silence when it is empty.
JavaByteArray BufferAt(const JavaByteArray& recording, std::int64_t index) {
    JavaByteArray buffer(AvatarRecorder::kBufferBytes, 0);
    if (recording.empty()) return buffer;
    // The modulo below wraps the recording round: with 4-byte buffers and a 10-byte recording,
    // buffer 2 starts at 8 and takes bytes 8, 9, 0 and 1.
    const std::size_t start = static_cast<std::size_t>(index) * buffer.size();
    for (std::size_t i = 0; i < buffer.size(); ++i) buffer[i] = recording[(start + i) % recording.size()];
    return buffer;
}

// One recording: hands out a buffer in each frame in which one is due, from
// the frame after it started until its session ends.
struct RecordingPace {
    std::weak_ptr<AndroidSideCore> core;
    int session = 0;
    // Shared, because every queued step copies the pace and would otherwise copy the whole sound
    // with it.
    std::shared_ptr<const JavaByteArray> recording;
    double start = 0.0;
    // Below the first index, so that buffer 0 counts as due even when the first step runs at once.
    std::int64_t delivered = -1;

    void Next() const {
        // The task owns a copy of the pace, so Next has to run after `delivered` is updated, or
        // the same buffer would go out again.
        MainThreadDispatcher::Enqueue([pace = *this]() mutable { pace.Step(); });
    }

    void Step() {
        std::shared_ptr<AndroidSideCore> side = core.lock();
        if (!side) return;
        // Worked out from the start time, so delays don't add up. At 0.1 s, 0.1 / 0.04 is 2.5 and
        // buffer 2 is due; if the last one was 0, buffer 1 is skipped. A frame in which the index
        // hasn't moved delivers nothing.
        const auto due = static_cast<std::int64_t>(std::floor((Engine::Time::unscaledTime() - start) / kBufferSeconds));
        std::pair<std::string, std::string> target;
        const bool live = side->WithDevice([&](AndroidDevice& device) {
            // The flag alone isn't enough: after a stop and a quick new start it is true again,
            // and only the session number tells the old chain to end.
            if (!device.recording || device.recorderSession != session) return false;
            if (due > delivered) {
                device.recorderBuffer = BufferAt(*recording, due);
                ++device.recorderBuffers;
                // Copied out so that the message is sent without the lock, which a receiver
                // fetching the buffer may need.
                target = {device.recorderCallbackObject, device.recorderCallbackMethod};
            }
            return true;
        });
        if (!live) return;
        if (due > delivered) {
            delivered = due;
            Engine::ObjectMessage::Send(target.first, target.second, std::string());
        }
        Next();
    }
};

void StartRecording(const std::shared_ptr<AndroidSideCore>& core, const nlohmann::json& request,
                    const fs::path& source) {
    RecordingPace pace;
    pace.core = core;
    pace.recording = std::make_shared<const JavaByteArray>(ReadRecording(source));
    pace.start = Engine::Time::unscaledTime();
    pace.session = core->WithDevice([&](AndroidDevice& device) {
        device.recording = true;
        device.recorderCallbackObject = RecorderCallbackText(request, "name");
        device.recorderCallbackMethod = RecorderCallbackText(request, "method");
        // Raised under the same lock that sets the flag and callback. A start during session 1
        // makes it 2, so the older chain ends at its next step.
        return ++device.recorderSession;
    });
    pace.Next();
}

void CopyModel(const std::shared_ptr<AndroidSideCore>& core, const nlohmann::json& request) {
    const fs::path folder = AvatarRecorder::ModelFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    // Each stream is a temporary that closes at the end of its statement, so the files are written
    // before the flag is set and the callback queued. An existing file is overwritten.
    for (const RecorderModelFile& model : kRecorderModelFiles) std::ofstream(folder / model.name) << model.text;
    core->WithDevice([](AndroidDevice& device) { device.recorderModelCopied = true; });
    // The callback texts are read now, since the task may run after the request is gone.
    MainThreadDispatcher::Enqueue(
        [object = RecorderCallbackText(request, "name"), method = RecorderCallbackText(request, "method")] {
            Engine::ObjectMessage::Send(object, method, std::string());
        });
}

}  // namespace

std::string AvatarRecorder::ModelFolder() {
    return (fs::path(Engine::Application::persistentDataPath()) / "lipsync").string();
}

JavaValue AvatarRecorder::Answer(const std::shared_ptr<AndroidSideCore>& core, const nlohmann::json& request) {
    // The prefix is cut off by length without being compared, so the caller must pass only names
    // that begin with it.
    const std::string call = request.at("name").get<std::string>().substr(std::string_view(kPrefix).size());
    // The paths are answered whether or not "copyModel" has run; every other accepted call returns
    // the empty JavaValue at the end.
    for (const RecorderModelFile& model : kRecorderModelFiles)
        if (call == model.call) return JavaValue((fs::path(ModelFolder()) / model.name).string());
    if (call == "copyModel") {
        CopyModel(core, request);
    } else if (call == "startRecord") {
        StartRecording(core, request, fs::path(Engine::Application::streamingAssetsPath()) / kSpeechClip);
    } else if (call == "testPcmFile") {
        StartRecording(core, request, RecorderParam(request, "pcmPath"));
    } else if (call == "stopRecord" || call == "release") {
        core->WithDevice([&](AndroidDevice& device) {
            // The session number stays as it is; the cleared flag is enough to end the chain at
            // its next step.
            device.recording = false;
            if (call == "release") device.recorderModelCopied = false;
        });
    } else if (call == "writeInfo") {
        // Called only for its exception when "str" is missing; the text itself is not used. The
        // two write-file calls are accepted and change nothing.
        RecorderParam(request, "str");
    } else if (call != "startWriteFile" && call != "stopWriteFile") {
        throw JavaException::NoSuchMethod(std::string(kPrefix) + call);
    }
    return JavaValue();
}

}  // namespace Platform
