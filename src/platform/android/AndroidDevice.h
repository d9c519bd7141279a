#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/java/JavaValue.h"

namespace Platform {

// The state of the simulated phone and its Android app, as its Java classes
// read and change it. The defaults are those of a phone just set up: the
// release cloud environment, the common build channel, portrait
// orientation, mid volume and brightness, storage and microphone granted.
// Tests change it through AndroidSide::ChangeDevice.
struct AndroidDevice {
    // DeviceInfoManager
    bool deviceInfoInitialised = false;
    int maxVolume = 15;
    int volume = 8;  // 0 to maxVolume
    bool muted = false;
    int brightness = 60;  // the glasses' brightness level, 10 to 100
    std::string manufacturer = "Quorvel";
    int availableInternalMemory = 32768;  // free internal storage, in MiB
    float batteryLevel = 0.76f;           // 0 to 1, as the engine reports it while the side runs

    // OrrinMessageManager
    JavaString sceneJson = std::string();             // the start scene: empty, or a native message text
    JavaString environment = std::string("product");  // "product", "dev" or "test"
    JavaString buildChannel = std::string("common");
    JavaString systemModel = std::string("QV-Nimbo");
    JavaString userToken = std::string("simulated-account-token");
    JavaString userId = std::string("simulated-account");
    std::string orientation = "PORTRAIT";  // "PORTRAIT", "LANDSPACE" or "THREEDOF"
    std::set<std::string> grantedPermissions = {"AUDIO_RECORD", "SDCARD"};
    bool grantsPermissionRequests = true;  // the wearer accepts what is asked
    bool audioInstructOn = true;
    bool windowServiceAvailable = true;
    bool threeDof = false;
    bool screenRecording = false;
    bool pSensorMonitor = true;
    bool finishedTo2D = false;
    // The texts given to onOrrinMessageReceive, in order. This list and the
    // two after openedApps keep the latest in a long run (Engine::AppendToJournal).
    std::vector<std::string> sentTexts;
    std::vector<std::pair<std::string, JavaString>> openedApps;  // (package, business id or null)
    std::vector<std::string> openedDeepLinks;
    std::vector<std::string> openedSkillAuthPages;

    // InstallAppManager
    bool appListInitFinish = false;  // the app manager has collected the installed apps
    // The installed apps as the app manager reports them (records of
    // packageName, appName, iconUri, iconHeight, iconWidth, appFamily,
    // firstInstallTime, lastUpdateTime, versionCode). AndroidSide::Start
    // fills it from the shipped sample list when it is empty.
    std::vector<nlohmann::ordered_json> installedApps;

    // DeviceUtil, AppUtils, FileManager
    // device name, serial number, system version and firmware version, split by "|"
    std::string systemInfo = "Quorvel Nimbo|QVN20260417000123|2.0.1|1.4.0";
    std::set<std::string> installedPackages = {"com.quorvel.glass.mobileapp", "com.android.settings"};
    std::vector<std::string> mediaScans;

    // Window and ScreenRecordWindow: each mirrored app's screen orientation
    // by package (0 portrait, 1 and 3 landscape; "2DLauncher" is the phone's
    // own screen), as the phone's rotation sets it; absent: portrait.
    std::map<std::string, int> appOrientations;
    // StereoRender: the inter-lens distance in metres (the factory one until
    // the data folder keeps another) and the reloads of the device parameters
    float interLensDistance = 0.064f;
    int stereoReloads = 0;

    // WebBrowser: the window ids of the web views with a page open, oldest first.
    std::vector<std::string> openWebViews;

    // VibratorController
    int vibrations = 0;
    std::string lastVibration;  // the last call, as "StartOneShock(30, 255)"

    // OrrinCallBridge
    using CallBridgeService = std::function<JavaValue(const nlohmann::json& request)>;
    std::vector<std::string> callBridgeRequests;                  // every request text, in order
    std::set<std::string> registeredServices;                     // classes given to registerStaticService
    std::map<std::string, CallBridgeService> callBridgeServices;  // answers by "name"; others answer null

    // QVVoice, the offline recogniser behind the call bridge (OfflineRecogniser)
    struct VoiceWord {
        std::string name;    // the word as added, and as it is called back
        std::string pinyin;  // Chinese words only
        std::string callbackObject;
        std::string callbackMethod;
        bool number = false;  // made by addNumberInstruct
        bool operator==(const VoiceWord&) const = default;
    };
    struct VoiceChange {
        bool add = true;
        VoiceWord word;  // a removal names only the word
    };
    std::vector<VoiceWord> voiceWords;      // what the recogniser listens for, as of the last commit
    std::vector<VoiceChange> voicePending;  // adds and removals since the last commit, in order
    int voiceCommits = 0;
    bool voiceIgnoreSoundEffect = false;

    // QV_Recorder and RecorderWrapper, the microphone recorder of the lip sync (AvatarRecorder)
    bool recorderModelCopied = false;  // "copyModel" has put the model files in place
    bool recording = false;            // between "startRecord" (or "testPcmFile") and "stopRecord"
    int recorderSession = 0;           // counts the recordings started; an ended one delivers nothing more
    std::string recorderCallbackObject;
    std::string recorderCallbackMethod;
    JavaBytes recorderBuffer;  // the latest buffer, as getByteData hands it out; null before the first
    int recorderBuffers = 0;   // buffers recorded so far
};

}  // namespace Platform
