#include "avatar/lipsync/AvatarController.h"

#include <algorithm>
#include <array>

#include "avatar/figure/AvatarFigureParts.h"
#include "avatar/native/AvatarApi.h"
#include "engine/core/ComponentTypes.h"
#include "engine/core/Debug.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "framework/core/Container.h"
#include "shell/tmx/CallBridge.h"

namespace Nimbo {
namespace {

using Quorvel::TMX::CallBridge;
using Quorvel::TMX::Request;

constexpr const char* kRecorderClass = "com.quorvel.avatar.RecorderWrapper";
constexpr std::size_t kJawIndex = 17;
constexpr std::size_t kPuckerIndex = 20;
constexpr float kSliderBarGain = 3.0f;

// The recorder call's request name: the service prefix and the call.
std::string RecorderCallName(const char* call) {
    std::string name(AvatarController::AVATAR_SERVICE);
    name.append(call);
    return name;
}

}  // namespace

Platform::JavaObject AvatarController::mAvatar;

void AvatarController::RegistComponentType() { Engine::ComponentTypes::Register<AvatarController>("AvatarController"); }

void AvatarController::ResetRecorder() { mAvatar = Platform::JavaObject(); }

void AvatarController::CallRecorder(const char* call) {
    CallBridge::callAndroid(Request::Build().Name(RecorderCallName(call)));
}

std::string AvatarController::RecorderPath(const char* call) {
    Platform::JavaString path =
        CallBridge::covertString(CallBridge::callAndroid(Request::Build().Name(RecorderCallName(call))));
    return path.value_or(std::string());
}

void AvatarController::InitAvatar() {
    AvatarModel = VadevFramework::Container::Resolve<IAvatarModel>();
    if (mAvatar.IsNull()) mAvatar = Platform::JavaObject::New(kRecorderClass);
    CallBridge::callAndroid(Request::Build()
                                .Name(RecorderCallName("copyModel"))
                                .AndroidCallback(CallBridge::createCallback(gameObject()->name(), "CopyCallback")));
}

void AvatarController::CopyCallback() {
    nativePtr = AvatarApi::avatarCreate();
    const std::string modelPath = RecorderPath("getModelFilePath");
    const std::string symbolPath = RecorderPath("getSymbolFilePath");
    const std::string staPath = RecorderPath("getStaFileName");
    const std::int32_t initStatus = AvatarApi::r2brookInit(modelPath.c_str(), symbolPath.c_str(), staPath.c_str(), 1);
    const std::int32_t formatStatus = AvatarApi::r2brookSetDataFormat("", "");
    Engine::Debug::Log("AvatarController r2brookInit = " + std::to_string(initStatus) +
                       ", r2brookSetDataFormat = " + std::to_string(formatStatus));
    // Without the library nothing was made: buffers stay dropped.
    isInit = nativePtr != 0;
}

void AvatarController::_startRecord() {
    isStop = true;
    CallBridge::callAndroid(Request::Build()
                                .Name(RecorderCallName("startRecord"))
                                .AndroidCallback(CallBridge::createCallback(gameObject()->name(), "OnData")));
}

void AvatarController::_stopRecord() {
    isStop = false;
    CallRecorder("stopRecord");
}

void AvatarController::_release() {
    if (nativePtr != 0) AvatarApi::avatarDestory();
    nativePtr = 0;
    isInit = false;
    CallRecorder("release");
}

void AvatarController::_testLocalFile(const std::string& path) {
    CallBridge::callAndroid(Request::Build()
                                .Name(RecorderCallName("testPcmFile"))
                                .Param("pcmPath", path)
                                .AndroidCallback(CallBridge::createCallback(gameObject()->name(), "OnData")));
}

void AvatarController::_startWriteFile() {
    isStart = true;
    CallRecorder("startWriteFile");
}

void AvatarController::_stopWriteFile() {
    isStart = false;
    CallRecorder("stopWriteFile");
}

void AvatarController::_writeInfo(const std::string& info) {
    CallBridge::callAndroid(Request::Build().Name(RecorderCallName("writeInfo")).Param("str", info));
}

void AvatarController::OnData(const std::string& /*floatArray*/) {
    if (!isStop || !isInit || mAvatar.IsNull()) return;
    const Platform::JavaBytes buffer = mAvatar.Call<Platform::JavaBytes>("getByteData");
    if (!buffer || buffer->empty()) return;
    std::array<float, kPhonemes> phonemeResult{};
    std::array<float, kBlendShapes> bsResults{};
    AvatarApi::brookProcess(kFrameSize, 1, buffer->data(), static_cast<std::int32_t>(buffer->size()),
                            phonemeResult.data(), kPhonemes, bsResults.data(), kBlendShapes);
    SetBlendShapeAnim(bsResults);
}

void AvatarController::SetBlendShapeAnim(std::span<const float> bsArr) {
    AvatarModel = VadevFramework::Container::Resolve<IAvatarModel>();
    Engine::SkinnedMeshRenderer* render = AvatarModel ? AvatarModel->AvatarRender() : nullptr;
    if (!render || !render->sharedMesh()) return;
    Engine::SkinnedMeshRenderer* const meshes[] = {render, AvatarModel->Lower_jaw_teeth(), AvatarModel->Tongue()};
    const std::size_t n = std::min<std::size_t>(render->sharedMesh()->blendShapeCount(), bsArr.size());
    for (std::size_t i = 0; i < n; ++i) AvatarFigureParts::SetMouthShape(meshes, static_cast<int>(i), bsArr[i]);
}

std::span<float> AvatarController::dealWithSliderBar(std::span<float> rawData) {
    if (rawData.size() > kJawIndex) rawData[kJawIndex] *= kSliderBarGain;
    if (rawData.size() > kPuckerIndex) rawData[kPuckerIndex] *= kSliderBarGain;
    return rawData;
}

bool AvatarController::ReceiveMessage(const std::string& method, const std::string& argument) {
    if (method == "CopyCallback")
        CopyCallback();
    else if (method == "OnData")
        OnData(argument);
    else
        return false;
    return true;
}

}  // namespace Nimbo
