#pragma once

#include <functional>
#include <string>

#include "platform/java/JavaValue.h"

namespace Nimbo {

// The one static gateway to the Android side of the phone app. It calls the
// Android side's Java classes through the Java bridge (the message manager,
// the device information, the device and app utilities, the media
// catalogue, the media scanner), hands the Android side its outgoing JSON texts, and at
// start-up gives the message manager a listener through which the Android
// side delivers its JSON messages; the listener queues each message on the
// main-thread dispatcher, and the dispatcher passes them, in arrival order,
// to the callback given to Init.
//
// The Java handles are made on first use of any operation. Only Init
// catches: every other operation lets a bridge failure (Platform::
// JavaException) reach its caller. A null String from Java is passed on as
// nothing. Main thread only; the listener alone runs on a Java thread.
class AndroidUtils {
public:
    using MessageCallback = std::function<void(const std::string& json)>;

    AndroidUtils() = delete;

    // The Java classes behind the message manager, the device information
    // and the device utility.
    static constexpr const char* m_ClassName = "com.quorvel.glass.mobileapp.lib.orrin.OrrinMessageManager";
    static constexpr const char* m_DevClassName = "com.quorvel.mobile.nimbo.utils.DeviceInfoManager";
    static constexpr const char* m_DevUtilClassName = "com.quorvel.glass.mobileapp.lib.util.DeviceUtil";

    // Once: keeps the callback, hands the listener to the message manager
    // and the current activity to the device information. A failure is
    // logged, and a later Init tries again with its own callback.
    static void Init(MessageCallback callback);
    static void SendMessage(const std::string& msg);

    // The message manager.
    static Platform::JavaString GetSceneJson();
    static void ControlAudioInstruct(bool open);
    static bool GetAudioInstructStatus();
    static bool HasPermission(const std::string& permissionType);
    static void RequestPermission(const std::string& permissionType);
    static Platform::JavaString GetSystemModel();
    static Platform::JavaString GetBuildChannel();
    static bool GetWindowServiceState();
    static Platform::JavaString GetUserToken();
    static Platform::JavaString GetUserID();
    static void Change2DAndFinishApp();
    static void Change3Dof(bool open);
    static void ChangeScreenRecord(bool start);
    // The cloud endpoint mode: "dev" 1, "test" 2, anything else (null included) 0.
    static int GetNimboEnv();
    static void SetOrientation(bool landscape);
    static void SetPhoneThreeDof();
    // True exactly when the Android side answers "LANDSPACE".
    static bool GetOrientation();
    static void SetPSensor(bool autoTurnOff);
    static bool GetPSensor();
    // A null business id reaches Java as null.
    static void OpenTMXApp(const std::string& pkgName, const Platform::JavaString& businessId);
    static void OpenDeepLink(const std::string& deepLink);
    static void JumpSkillAuth(const std::string& url);

    // The device information.
    static int GetMaxVolume();
    static int GetCurrentVolume();
    static void AddVolume();
    static void ReduceVolume();
    static void SetVolume(float value);
    static void SetMute(bool mute);
    static int GetBrightness();
    static void SetBrightness(int value);
    static Platform::JavaString GetManufacturer();
    static int GetAvailableInternalMemorySize();

    // The utilities.
    static Platform::JavaString GetSystemInfoModel();
    static bool isAppInstalled(const std::string& appPackagePath);
    static void ReflashFile(const std::string& path);
    // A new media catalogue object (the FileManager class) over the current activity.
    static Platform::JavaObject NewMediaCatalogue();
    // The system media scanner (android.media.MediaScannerConnection.scanFile)
    // over one path, without MIME types or a completion listener.
    static void ScanFile(const std::string& path);

    // Outgoing JSON texts, each sent with SendMessage.
    static void ReceiveHomeBtn();
    static void ReceiveHomeLong();
    static void ResetRecord();
    // Refused, with an error line, when displayID is not a decimal integer.
    static void SingleApp(const std::string& displayID);
    static void UnSingleApp();
    // "SHOW_KEYBOARD": the index counts code points of msg; it is sent in
    // the 16-bit units the Android side counts.
    static void ShowKeyBoard(const std::string& msg, int index, bool show);
    static void InstallApp(const std::string& packageName, const std::string& apkPath, bool mFlag);
    static void Show2DLauncher(bool flag);
    static void ReportAudioOver();
    static void ReportVideoOver();
    static void PlayTTS(const std::string& text, const std::string& id);
    static void Asr2Nlp(const std::string& asr);
    static void ExitScene();

    // Forgets the handles, the callback and the handed-over listener (tests: a new Android side).
    static void Reset();
};

}  // namespace Nimbo
