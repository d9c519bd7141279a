#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/android/AndroidSideCore.h"
#include "platform/java/JavaClassDef.h"

namespace Platform {

// The Java classes of the simulated Android side. Each Define… function
// describes one class over the shared core; AndroidSide defines every class
// of SimulatedClasses() when it starts. A new class is one more file with
// its Define… function, declared here and listed in SimulatedClasses().
using SimulatedClassDefiner = JavaClassDef (*)(const std::shared_ptr<AndroidSideCore>& core);

const std::vector<SimulatedClassDefiner>& SimulatedClasses();

JavaClassDef DefineEnginePlayer(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineActivity(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineOrrinMessageManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineDeviceInfoManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineDeviceUtil(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineAppUtils(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineFileManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineMediaScannerConnection(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineVibratorController(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineOrrinCallBridge(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineGyoHelper(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineInstallAppManager(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineVideoPlugin(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineScreenRecordWindow(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineWindow(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineStereoRender(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineWebBrowser(const std::shared_ptr<AndroidSideCore>& core);
JavaClassDef DefineRecorderWrapper(const std::shared_ptr<AndroidSideCore>& core);

// Returns once the web view's reports of its last load have all been made
// (tests, which wait on the phone rather than on time).
void WaitWebBrowserReports(const std::shared_ptr<JavaInstance>& object);

// The app manager's answer to the shell's install request, a "PACKAGE_UPDATE"
// text {"mPackageName", "mApkPath", "mFlag"}: an APK path that is a readable
// file installs (or updates) the app and answers "PACKAGE_UPDATE" with true;
// any other path answers with false. Other texts are not install requests.
void AnswerInstallRequest(const std::shared_ptr<AndroidSideCore>& core, const std::string& text);

class CatalogueThumbnails;
// The thumbnail worker of a catalogue (FileManager) object; null for any other object.
CatalogueThumbnails* CatalogueThumbnailsOf(const std::shared_ptr<JavaInstance>& object);

// The phone's apps shipped with the side ("android/InstalledApps.json" under
// the streaming-assets folder, icon paths relative to it made absolute);
// none, with a warning, when the file is missing or unreadable.
std::vector<nlohmann::ordered_json> SampleInstalledApps();

}  // namespace Platform
