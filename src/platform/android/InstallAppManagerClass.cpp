/*
 * Keeps the simulated phone's list of installed apps and answers questions about it. The records
 * are JSON objects in the device state, read and changed inside WithDevice; answers are turned to
 * text there and posted after it returns. SampleInstalledApps supplies records from a shipped
 * file, and AnswerInstallRequest adds or updates one when its APK exists.
 */
#include <algorithm>
#include <chrono>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/base/CompactJson.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "platform/android/SimulatedClasses.h"
#include "platform/android/SimulatedMembers.h"

namespace Platform {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kInstallAppManagerClass = "com.quorvel.mobile.nimbo.utils.InstallAppManager";
constexpr const char* kSampleFolder = "android";
constexpr const char* kSampleFile = "InstalledApps.json";

std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The pointer leads into device.installedApps, so use it only inside the WithDevice call that
// supplied the device and before the list grows.
Json* FindApp(AndroidDevice& device, const std::string& packageName) {
    for (Json& app : device.installedApps)
        if (app.value("packageName", std::string()) == packageName) return &app;
    return nullptr;
}

// The version code of an APK named "<package>_<code>.apk", or none.
std::optional<std::int64_t> VersionOfApk(std::string_view apkPath) {
    constexpr std::string_view kEnd = ".apk";
    // Eighteen digits stay below the 64-bit limit of about 9.2 * 10^18, so stoll below cannot
    // overflow.
    constexpr std::size_t kMaxDigits = 18;
    if (!apkPath.ends_with(kEnd)) return std::nullopt;
    const std::string_view stem = apkPath.substr(0, apkPath.size() - kEnd.size());
    // The last underscore counts, since package names may hold some themselves: "com.a_b_42.apk"
    // gives the digits "42" and the code 42.
    const std::size_t underscore = stem.find_last_of('_');
    if (underscore == std::string_view::npos) return std::nullopt;
    const std::string_view digits = stem.substr(underscore + 1);
    if (digits.empty() || digits.size() > kMaxDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoll(std::string(digits));
}

// An update keeps firstInstallTime and the other fields of the record. Without a code in the file
// name the version goes up by one: a record at 7 becomes 8, and a new one, created with 0, ends at
// 1.
void Install(AndroidDevice& device, const std::string& packageName, const std::string& apkPath) {
    const std::int64_t now = NowMillis();
    Json* app = FindApp(device, packageName);
    if (!app) {
        device.installedApps.push_back(Json{{"packageName", packageName},
                                            {"appName", packageName},
                                            {"iconUri", ""},
                                            {"iconHeight", 0},
                                            {"iconWidth", 0},
                                            {"appFamily", 0},
                                            {"firstInstallTime", now},
                                            {"lastUpdateTime", now},
                                            {"versionCode", 0}});
        // Taken after the push_back, which may move the records to new memory.
        app = &device.installedApps.back();
    }
    (*app)["lastUpdateTime"] = now;
    (*app)["versionCode"] = VersionOfApk(apkPath).value_or(app->value("versionCode", std::int64_t{0}) + 1);
}

}  // namespace

// The phone's app manager: it collects the installed apps, answers the
// shell's list request with "GET_APPLIST" and a single app's request with
// "ADD_APPINFO" (each "data" the JSON text as a string), on the Java thread.
// A request for a package it does not have answers nothing.
JavaClassDef DefineInstallAppManager(const std::shared_ptr<AndroidSideCore>& core) {
    JavaClassDef manager;
    manager.name = kInstallAppManagerClass;
    // Made once and captured by getInstance, so repeated calls answer the same object.
    auto instance = std::make_shared<JavaInstance>(kInstallAppManagerClass);
    manager.staticMethods["getInstance"] = [instance](const JavaArgs& args) {
        JavaArgsAs<>(args, "getInstance");
        return JavaValue(instance);
    };
    manager.fields["isInitFinish"] = [core](JavaInstance&) {
        return JavaValue(core->WithDevice([](AndroidDevice& device) { return device.appListInitFinish; }));
    };
    manager.methods["getAppList"] = [core](JavaInstance&, const JavaArgs& args) {
        RequireActivity(JavaArgAs<std::shared_ptr<JavaInstance>>(args, "getAppList"), "getAppList");
        // The flag is set in the same step that takes the list, so isInitFinish reads true by the
        // time the answer is posted.
        std::string list = core->WithDevice([](AndroidDevice& device) {
            device.appListInitFinish = true;
            return Engine::CompactJson(Json(device.installedApps));
        });
        core->Post(MessageText("GET_APPLIST", list));
        return JavaValue();
    };
    manager.methods["addAppInfo"] = [core](JavaInstance&, const JavaArgs& args) {
        auto packageName = JavaArgAs<std::string>(args, "addAppInfo");
        // The optional carries "not found" out of the device call; an empty one means that nothing
        // is posted.
        std::optional<std::string> record = core->WithDevice([&](AndroidDevice& device) -> std::optional<std::string> {
            const Json* app = FindApp(device, packageName);
            if (!app) return std::nullopt;
            return Engine::CompactJson(*app);
        });
        if (record) core->Post(MessageText("ADD_APPINFO", *record));
        return JavaValue();
    };
    return manager;
}

void AnswerInstallRequest(const std::shared_ptr<AndroidSideCore>& core, const std::string& text) {
    // Parsing without exceptions turns malformed text into a discarded value, which is no object,
    // so the request is ignored without an answer.
    Json request = Json::parse(text, nullptr, false);
    if (!request.is_object() || request.value("type", Json()) != "PACKAGE_UPDATE") return;
    const Json data = request.value("data", Json());
    // The null default makes a missing key fail the string test just as a wrong type does.
    if (!data.is_object() || !data.value("mPackageName", Json()).is_string() ||
        !data.value("mApkPath", Json()).is_string())
        return;
    const std::string packageName = data["mPackageName"].get<std::string>();
    const std::string apkPath = data["mApkPath"].get<std::string>();
    std::error_code error;
    // With the error code a path that cannot be examined gives false instead of throwing.
    const bool installed = std::filesystem::is_regular_file(apkPath, error);
    if (installed) core->WithDevice([&](AndroidDevice& device) { Install(device, packageName, apkPath); });
    // Posted for a failed install too, with mFlag false. The record is changed first, so a list
    // asked for on receiving this answer already shows it.
    core->Post(MessageText("PACKAGE_UPDATE", {{"mPackageName", packageName}, {"mFlag", installed}}));
}

std::vector<nlohmann::ordered_json> SampleInstalledApps() {
    const std::filesystem::path folder =
        std::filesystem::path(Engine::Application::streamingAssetsPath()) / kSampleFolder;
    std::ifstream file(folder / kSampleFile);
    // A missing file leaves null and malformed text a discarded value; neither is an array, so
    // both end in the warning and an empty list.
    Json list = file ? Json::parse(file, nullptr, false) : Json();
    if (!list.is_array()) {
        Engine::Debug::LogWarning("AndroidSide: no sample app list at " + (folder / kSampleFile).string());
        return {};
    }
    std::vector<Json> apps;
    for (Json& app : list) {
        // value() throws on anything but an object, so other entries are skipped first.
        if (!app.is_object()) continue;
        const Json icon = app.value("iconUri", Json());
        // Icon paths in the file are relative to the sample folder: "icons/a.png" becomes
        // "<streaming assets>/android/icons/a.png". An empty one stays empty, as joining it would
        // name the folder itself.
        if (icon.is_string() && !icon.get<std::string>().empty())
            app["iconUri"] = (folder / icon.get<std::string>()).string();
        apps.push_back(std::move(app));
    }
    return apps;
}

}  // namespace Platform
