#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/core/IMessageTarget.h"
#include "engine/core/MonoBehaviour.h"
#include "platform/java/JavaObject.h"
#include "shell/services/IAvatarModel.h"

namespace Nimbo {

// The figure's lip sync: a component of the figure screen that records the
// microphone through the phone's recorder ("QV_Recorder." call-bridge
// requests and the one RecorderWrapper object of the process), turns each
// buffer into 52 mouth weights with the native processor (AvatarApi) and
// writes them on the avatar model's face meshes (AvatarRender,
// Lower_jaw_teeth, Tongue).
//
// Order: InitAvatar asks for the model files; the recorder's CopyCallback
// makes and initialises the processor; _startRecord then lets every OnData
// buffer through until _stopRecord; _release drops the processor. A buffer
// that arrives before the processor is initialised, or a null one, is
// dropped; _release destroys only a processor that was made. The recorder
// calls back by this component's scene object name. Main thread only.
class AvatarController : public Engine::MonoBehaviour, public Engine::IMessageTarget {
public:
    static constexpr const char* AVATAR_SERVICE = "QV_Recorder.";
    static constexpr int kFrameSize = 40;
    static constexpr int kPhonemes = 59;
    static constexpr int kBlendShapes = 52;

    void InitAvatar();
    void _startRecord();
    void _stopRecord();
    void _release();
    void _testLocalFile(const std::string& path);
    void _startWriteFile();
    void _stopWriteFile();
    void _writeInfo(const std::string& info);

    // Weight i of the face meshes = bsArr[i] × 100, cut to 0..100, for the
    // blend shapes AvatarRender's mesh has; nothing before the figure is set up.
    void SetBlendShapeAnim(std::span<const float> bsArr);
    // Entries 17 and 20 (the jaw and the pucker) tripled in place.
    static std::span<float> dealWithSliderBar(std::span<float> rawData);

    void CopyCallback();
    void OnData(const std::string& floatArray);
    bool ReceiveMessage(const std::string& method, const std::string& argument) override;

    bool IsStop() const { return isStop; }
    bool IsInit() const { return isInit; }

    // The figure screen's template carries it as "AvatarController".
    static void RegistComponentType();
    // Forgets the process's recorder object (tests: a new Android side).
    static void ResetRecorder();

private:
    static void CallRecorder(const char* call);
    static std::string RecorderPath(const char* call);

    static Platform::JavaObject mAvatar;

    std::shared_ptr<IAvatarModel> AvatarModel;
    bool isInit = false;
    std::int64_t nativePtr = 0;
    bool isStop = false;
    bool isStart = false;
};

}  // namespace Nimbo
