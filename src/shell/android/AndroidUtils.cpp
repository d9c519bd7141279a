/*
 * Turns plain static calls into calls on the Android side's Java classes. The process-wide State
 * holds the handles, the callback and the Init flag, and the small accessors below reach the
 * handles through it. Outgoing typed messages are built by Send and leave through SendMessage;
 * incoming ones travel from MessageListenerProxy over the main-thread queue to Receive, which
 * calls the stored callback. Operations other than Init do not check the flag, but without Init no
 * listener is handed over and nothing comes in.
 */
#include "shell/android/AndroidUtils.h"

#include <charconv>
#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/core/Debug.h"
#include "engine/text/Utf32.h"
#include "framework/util/UniError.h"
#include "platform/java/EnginePlayer.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaClassDef.h"
#include "shell/android/MessageListenerProxy.h"

namespace Nimbo {
namespace {

using Platform::JavaClass;
using Platform::JavaObject;
using Platform::JavaString;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kAppUtilsClassName = "com.quorvel.glass.mobileapp.lib.util.AppUtils";
constexpr const char* kFileManagerClassName = "com.quorvel.glass.mobileapp.lib.orrin.FileManager";
constexpr const char* kMediaScannerClassName = "android.media.MediaScannerConnection";
// SetOrientation sends this text and GetOrientation compares the answer with it, so its spelling
// is part of the exchange with Java and must not be changed here alone.
constexpr const char* kLandscape = "LANDSPACE";

// The Java handles, made together on first use. The message manager's calls
// are static calls through its instance; the player class serves only to
// read the current activity.
struct Handles {
    JavaObject m_ClsObj = JavaObject::New(AndroidUtils::m_ClassName);
    JavaClass m_DevCls{AndroidUtils::m_DevClassName};
    JavaClass m_upCls{Platform::EnginePlayer::kClassName};
    JavaObject m_DevUtilObj = JavaObject::New(AndroidUtils::m_DevUtilClassName);
    JavaObject m_jo = JavaObject::New(kAppUtilsClassName);
};

struct State {
    bool m_Init = false;
    AndroidUtils::MessageCallback m_Callback;
    std::unique_ptr<Handles> m_Handles;
};

// The function-local static is built on the first call, so there is one State and it does not
// depend on the initialization order of other globals.
State& TheState() {
    static State state;
    return state;
}

Handles& TheHandles() {
    State& state = TheState();
    // The pointer is assigned only after the whole set has been built. If one handle throws, it
    // stays null and the next use tries the set again.
    if (!state.m_Handles) state.m_Handles = std::make_unique<Handles>();
    return *state.m_Handles;
}

const JavaObject& MessageManager() { return TheHandles().m_ClsObj; }
const JavaClass& DeviceInfo() { return TheHandles().m_DevCls; }
// Read from the player class on each call and not kept, because Android can replace the activity
// while the process lives on.
JavaObject CurrentActivity() {
    return TheHandles().m_upCls.GetStatic<JavaObject>(Platform::EnginePlayer::kCurrentActivity);
}

// A received message, on the main thread.
void Receive(const std::string& message) {
    // The callback is empty before Init and after Reset; a message that arrives then is dropped
    // silently.
    if (const auto& callback = TheState().m_Callback) callback(message);
}

// Outgoing texts are compact, "type" first; strings are escaped as JSON
// requires, and bytes that are not UTF-8 are replaced.
void Send(const char* type) { AndroidUtils::SendMessage(Engine::CompactJson(OrderedJson{{"type", type}})); }

void Send(const char* type, OrderedJson data) {
    // ordered_json keeps insertion order, where plain nlohmann::json would sort the keys and put
    // "data" first. Show2DLauncher(true) thus sends {"type":"SHOW_TP","data":{"mFlag":true}}.
    OrderedJson message{{"type", type}, {"data", std::move(data)}};
    AndroidUtils::SendMessage(Engine::CompactJson(message));
}

}  // namespace

void AndroidUtils::Init(MessageCallback callback) {
    State& state = TheState();
    // After a successful Init, a further call leaves the first callback in place and drops its
    // own.
    if (state.m_Init) return;
    try {
        // Stored before the listener is handed over, so the callback is in place by the time a
        // message can come in.
        state.m_Callback = std::move(callback);
        // The listener gets the plain function Receive and not the callback itself, so it holds
        // nothing that Reset destroys. The handles may be made here for the first time, inside the
        // try, so their failure is logged too.
        MessageManager().CallStatic("init", std::make_shared<MessageListenerProxy>(&Receive));
        DeviceInfo().CallStatic("init", CurrentActivity());
        // Set last: when either Java call throws, the flag stays false and the next Init repeats
        // both with a new listener.
        state.m_Init = true;
    } catch (const std::exception& error) {
        Engine::Debug::LogError(error.what());
    }
}

void AndroidUtils::SendMessage(const std::string& msg) { MessageManager().CallStatic("onOrrinMessageReceive", msg); }

JavaString AndroidUtils::GetSceneJson() { return MessageManager().CallStatic<JavaString>("getSceneJson"); }

void AndroidUtils::ControlAudioInstruct(bool open) { MessageManager().CallStatic("controlAudioInstruct", open); }

bool AndroidUtils::GetAudioInstructStatus() { return MessageManager().CallStatic<bool>("getAudioInstructStatus"); }

bool AndroidUtils::HasPermission(const std::string& permissionType) {
    return MessageManager().CallStatic<bool>("hasPermission", permissionType);
}

void AndroidUtils::RequestPermission(const std::string& permissionType) {
    MessageManager().CallStatic("requestPermission", permissionType);
}

JavaString AndroidUtils::GetSystemModel() { return MessageManager().CallStatic<JavaString>("getSystemModel"); }

JavaString AndroidUtils::GetBuildChannel() { return MessageManager().CallStatic<JavaString>("getBuildChannel"); }

bool AndroidUtils::GetWindowServiceState() { return MessageManager().CallStatic<bool>("getWindowServiceState"); }

JavaString AndroidUtils::GetUserToken() { return MessageManager().CallStatic<JavaString>("getUserToken"); }

JavaString AndroidUtils::GetUserID() { return MessageManager().CallStatic<JavaString>("getUserID"); }

void AndroidUtils::Change2DAndFinishApp() { MessageManager().CallStatic("change2DAndFinishApp"); }

void AndroidUtils::Change3Dof(bool open) { MessageManager().CallStatic("change3Dof", open); }

void AndroidUtils::ChangeScreenRecord(bool start) { MessageManager().CallStatic("changeScreenRecord", start); }

int AndroidUtils::GetNimboEnv() {
    JavaString env = MessageManager().CallStatic<JavaString>("getNimboEnv");
    // A null answer equals neither text, so it falls through to 0 without a check of its own.
    if (env == "dev") return 1;
    if (env == "test") return 2;
    return 0;
}

void AndroidUtils::SetOrientation(bool landscape) {
    MessageManager().CallStatic("setOrientation", landscape ? kLandscape : "PORTRAIT");
}

// Uses the same Java method as SetOrientation, with a third value beside landscape and portrait.
void AndroidUtils::SetPhoneThreeDof() { MessageManager().CallStatic("setOrientation", "THREEDOF"); }

// Any other answer, null included, gives false, so false does not prove portrait.
bool AndroidUtils::GetOrientation() { return MessageManager().CallStatic<JavaString>("getOrientation") == kLandscape; }

void AndroidUtils::SetPSensor(bool autoTurnOff) { MessageManager().CallStatic("setPSensorMonitor", autoTurnOff); }

bool AndroidUtils::GetPSensor() { return MessageManager().CallStatic<bool>("getPSensorMonitor"); }

void AndroidUtils::OpenTMXApp(const std::string& pkgName, const Platform::JavaString& businessId) {
    MessageManager().CallStatic("openTmxApp", pkgName, businessId);
}

void AndroidUtils::OpenDeepLink(const std::string& deepLink) { MessageManager().CallStatic("openDeepLink", deepLink); }

void AndroidUtils::JumpSkillAuth(const std::string& url) { MessageManager().CallStatic("jumpSkillOauthPage", url); }

int AndroidUtils::GetMaxVolume() { return DeviceInfo().CallStatic<int>("getMaxVolume"); }

int AndroidUtils::GetCurrentVolume() { return DeviceInfo().CallStatic<int>("getCurrentVolume"); }

void AndroidUtils::AddVolume() { DeviceInfo().CallStatic("addVolume"); }

void AndroidUtils::ReduceVolume() { DeviceInfo().CallStatic("reduceVolume"); }

void AndroidUtils::SetVolume(float value) { DeviceInfo().CallStatic("setVolume", value); }

void AndroidUtils::SetMute(bool mute) { DeviceInfo().CallStatic("setMute", mute); }

int AndroidUtils::GetBrightness() { return DeviceInfo().CallStatic<int>("getBrightness"); }

void AndroidUtils::SetBrightness(int value) { DeviceInfo().CallStatic("setBrightness", value); }

JavaString AndroidUtils::GetManufacturer() { return DeviceInfo().CallStatic<JavaString>("getManufacturer"); }

int AndroidUtils::GetAvailableInternalMemorySize() {
    return DeviceInfo().CallStatic<int>("getAvailableInternalMemorySize");
}

JavaString AndroidUtils::GetSystemInfoModel() {
    return TheHandles().m_DevUtilObj.CallStatic<JavaString>("getSystemInfo", CurrentActivity());
}

bool AndroidUtils::isAppInstalled(const std::string& appPackagePath) {
    return TheHandles().m_jo.CallStatic<bool>("isAppInstalled", CurrentActivity(), appPackagePath);
}

// Makes a FileManager for this one call and lets it go afterwards; a caller with several paths can
// keep the object from NewMediaCatalogue instead.
void AndroidUtils::ReflashFile(const std::string& path) {
    JavaObject::New(kFileManagerClassName, CurrentActivity()).Call("MediaScan", path);
}

Platform::JavaObject AndroidUtils::NewMediaCatalogue() {
    return JavaObject::New(kFileManagerClassName, CurrentActivity());
}

void AndroidUtils::ScanFile(const std::string& path) {
    // scanFile takes an array of paths, so the single path is wrapped in one. The scan runs
    // asynchronously, and without a listener nothing reports its end, so the file may not be
    // indexed yet when this returns.
    JavaClass(kMediaScannerClassName)
        .CallStatic("scanFile", CurrentActivity(), Platform::JavaStringArray{path}, nullptr, nullptr);
}

void AndroidUtils::ReceiveHomeBtn() { Send("HOME_RECEIVE"); }

void AndroidUtils::ReceiveHomeLong() { Send("HOME_LONG"); }

void AndroidUtils::ResetRecord() { Send("INSTRUCT_RESTART_RECORD"); }

void AndroidUtils::SingleApp(const std::string& displayID) {
    long long id = 0;
    const char* end = displayID.data() + displayID.size();
    auto [stop, status] = std::from_chars(displayID.data(), end, id);
    // from_chars skips no spaces and stops at the first character that does not fit, so the whole
    // text must be consumed: "12" and "-3" pass, while "12a" stops early and " 12" fails at once.
    // A number too large for long long is refused through status.
    if (displayID.empty() || status != std::errc() || stop != end) {
        VadevFramework::UniError::Log("AndroidUtils", "SingleApp", "the display id is not an integer");
        return;
    }
    // The id goes out as a JSON number and not as the given text, so "07" is sent as 7. The inner
    // pair with a string first makes the list a JSON object.
    Send("CONTROLAPP", {{"displayid", id}});
}

void AndroidUtils::UnSingleApp() {
    // This error-level line records the call itself, not a failure.
    Engine::Debug::LogError("UnSingleApp");
    Send("UNCONTROLAPP");
}

void AndroidUtils::ShowKeyBoard(const std::string& msg, int index, bool show) {
    // A character above U+FFFF is one code point but two UTF-16 units, so with one such character
    // at the start of msg, index 1 is sent as 2.
    Send("SHOW_KEYBOARD", {{"mText", msg}, {"mIndex", Engine::CodePointIndexToUtf16(msg, index)}, {"mFlag", show}});
}

void AndroidUtils::InstallApp(const std::string& packageName, const std::string& apkPath, bool mFlag) {
    Send("PACKAGE_UPDATE", {{"mPackageName", packageName}, {"mApkPath", apkPath}, {"mFlag", mFlag}});
}

void AndroidUtils::Show2DLauncher(bool flag) { Send("SHOW_TP", {{"mFlag", flag}}); }

// The voice messages share the type "VOICE_ONLINE"; "cmd" inside the data tells them apart.
void AndroidUtils::ReportAudioOver() { Send("VOICE_ONLINE", {{"cmd", "reportAudioPlayOver"}}); }

void AndroidUtils::ReportVideoOver() { Send("VOICE_ONLINE", {{"cmd", "reportVideoPlayOver"}}); }

void AndroidUtils::PlayTTS(const std::string& text, const std::string& id) {
    Send("VOICE_ONLINE", {{"cmd", "playTts"}, {"text", text}, {"id", id}});
}

void AndroidUtils::Asr2Nlp(const std::string& asr) { Send("VOICE_ONLINE", {{"cmd", "asr2nlp"}, {"asr", asr}}); }

void AndroidUtils::ExitScene() {
    // Built here and not through Send, so that the text logged is exactly the text sent.
    OrderedJson message{{"type", "VOICE_ONLINE"}, {"data", {{"cmd", "exitScene"}}}};
    const std::string text = Engine::CompactJson(message);
    Engine::Debug::LogError(text);
    SendMessage(text);
}

void AndroidUtils::Reset() {
    State& state = TheState();
    state.m_Init = false;
    state.m_Callback = nullptr;
    // The next operation makes new handles. If Java still calls the old listener, its messages end
    // in Receive, which drops them until an Init stores a callback again.
    state.m_Handles.reset();
}

}  // namespace Nimbo
