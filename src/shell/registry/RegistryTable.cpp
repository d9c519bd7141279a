#include "shell/registry/RegistryTable.h"

#include <utility>

#include "engine/base/TypeName.h"
#include "engine/core/Debug.h"
#include "shell/commands/CommandID.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {
namespace {

// The views in registration order, with the subsystem that owns each. The
// four ids without a view (20, 45, 54, 57) are not listed.
constexpr std::pair<int, int> kViews[] = {
    {4, 5},  {5, 3},  {6, 5},  {9, 3},   {10, 7},  {11, 9},  {12, 9},  {13, 9},  {15, 9},  {16, 9}, {17, 7},
    {19, 8}, {1, 5},  {0, 5},  {2, 9},   {21, 5},  {3, 3},   {14, 8},  {18, 8},  {22, 8},  {23, 7}, {24, 5},
    {25, 6}, {26, 7}, {27, 7}, {28, 4},  {29, 9},  {30, 9},  {31, 9},  {32, 9},  {33, 6},  {34, 6}, {35, 5},
    {36, 3}, {37, 6}, {38, 9}, {39, 6},  {40, 9},  {41, 4},  {42, 5},  {43, 3},  {44, 9},  {46, 8}, {47, 8},
    {48, 6}, {49, 3}, {50, 9}, {51, 10}, {52, 10}, {53, 10}, {55, 10}, {56, 10}, {58, 10},
};
constexpr int kSubWebGroupView = 47;

struct ModelRow {
    const char* interfaceName;
    const char* className;
    Lifetime lifetime;
    int subsystem;
};
constexpr ModelRow kModels[] = {
    {"IWhiteListModel", "WhiteListModel", Lifetime::Shared, 8},
    {"IRunnigAppModel", "RunningAppModel", Lifetime::PerResolution, 5},
    {"IRunningAppListModel", "RunningAppListModel", Lifetime::Shared, 5},
    {"IToastModel", "ToastModel", Lifetime::Shared, 3},
    {"IVoiceToastModel", "VoiceToastModel", Lifetime::Shared, 4},
    {"IGuideSubTitleModel", "GuideSubTitleModel", Lifetime::Shared, 9},
    {"IFileManagerModel", "FileManagerModel", Lifetime::Shared, 7},
    {"IBuiltInAppModel", "BuiltInAppModel", Lifetime::Shared, 6},
    {"IHomeRecommendModel", "HomeRecommendModel", Lifetime::Shared, 5},
    {"IScreenMirroringModel", "ScreenMirroringModel", Lifetime::Shared, 5},
    {"IVideoPlayerModel", "VideoPlayerModel", Lifetime::Shared, 7},
    {"IPhotoModel", "PhotoModel", Lifetime::Shared, 7},
    {"IPhotoListModel", "PhotoListModel", Lifetime::Shared, 7},
    {"IWebBrowserModel", "WebBrowserModel", Lifetime::PerResolution, 8},
    {"IBrowserFavModel", "BrowserFavModel", Lifetime::Shared, 8},
    {"IWebBrowserListModel", "WebBrowserListModel", Lifetime::Shared, 8},
    {"IRefreshModel", "RefreshModel", Lifetime::Shared, 3},  // one per name of kRefreshModelNames
    {"IStoreModel", "StoreModel", Lifetime::Shared, 6},
    {"IStoreLaboratoryModel", "StoreLaboratoryModel", Lifetime::Shared, 6},
    {"IApplicationDetailsModel", "ApplicationDetailsModel", Lifetime::Shared, 6},
    {"IApp2DModel", "App2DModel", Lifetime::Shared, 5},
    {"ISpecialTopicModel", "SpecialTopicModel", Lifetime::Shared, 6},
    {"IDialogModel", "DialogModel", Lifetime::Shared, 3},
    {"IAvatarModel", "AvatarModel", Lifetime::Shared, 10},
    {"IOpenSceneModel", "OpenSceneModel", Lifetime::Shared, 3},
};
// The screens with their own pair of refresh flags.
constexpr int kRefreshModelNames[] = {17, 21, 0, 33, 37};

// The commands in registration order; FantasySpace (4) has none.
constexpr std::pair<CommandID, int> kCommands[] = {
    {CommandID::FileManager, 7},    {CommandID::WebBrowser, 8}, {CommandID::ScreenMirror, 5},
    {CommandID::RestartGuide, 9},   {CommandID::BrowserNav, 8}, {CommandID::ARStore, 6},
    {CommandID::Cinema, 7},         {CommandID::BuiltInApp, 6}, {CommandID::PhotoList, 7},
    {CommandID::VideoList, 7},      {CommandID::Setting, 9},    {CommandID::Definition, 9},
    {CommandID::Interpupillary, 9}, {CommandID::Avatar, 10},
};

RegistryEntry Normal(RegistrySection section, RegistryProfile profile, std::string interfaceName, std::string className,
                     int subsystem) {
    return {section, profile, std::move(interfaceName), {}, std::move(className), Lifetime::PerResolution, subsystem};
}

void AddViews(std::vector<RegistryEntry>& entries) {
    for (auto [id, subsystem] : kViews) {
        const std::string view = Engine::EnumToString(static_cast<ViewId>(id));
        const std::string screen = view.substr(0, view.size() - 4);  // without "View"
        entries.push_back({RegistrySection::View, RegistryProfile::Any, id == kSubWebGroupView ? "ViewGroup" : "IView",
                           std::to_string(id), view, Lifetime::PerResolution, subsystem});
        entries.push_back(Normal(RegistrySection::View, RegistryProfile::Any, "I" + screen + "Presenter",
                                 screen + "Presenter", subsystem));
    }
}

void AddModels(std::vector<RegistryEntry>& entries) {
    for (const ModelRow& row : kModels) {
        RegistryEntry entry{RegistrySection::Model, RegistryProfile::Any, row.interfaceName, {},
                            row.className,          row.lifetime,         row.subsystem};
        if (entry.className != "RefreshModel") {
            entries.push_back(std::move(entry));
            continue;
        }
        for (int name : kRefreshModelNames) {
            entry.name = std::to_string(name);
            entries.push_back(entry);
        }
    }
}

void AddCommands(std::vector<RegistryEntry>& entries) {
    for (auto [id, subsystem] : kCommands) {
        entries.push_back({RegistrySection::Command, RegistryProfile::Any, "ICommand",
                           std::to_string(static_cast<int>(id)), Engine::EnumToString(id) + "Command",
                           Lifetime::PerResolution, subsystem});
    }
}

void AddTerminalProfiles(std::vector<RegistryEntry>& entries) {
    for (RegistryProfile profile : {RegistryProfile::Mobile, RegistryProfile::Pylo}) {
        entries.push_back(Normal(RegistrySection::Terminal, profile, "IEntry", "LauncherEntry", 3));
        entries.push_back(
            Normal(RegistrySection::Terminal, profile, "ISettingPresenterMode", "SettingPresenterMode", 9));
        entries.push_back(Normal(RegistrySection::Terminal, profile, "IKeyboardHandler",
                                 profile == RegistryProfile::Mobile ? "MobileKeyboardHandler" : "PyloKeyboardHandler",
                                 2));
    }
}

void AddPlatformBackEnds(std::vector<RegistryEntry>& entries) {
    const auto android = RegistryProfile::Android;
    const auto editor = RegistryProfile::Editor;
    const auto section = RegistrySection::CrossPlatform;
    entries.push_back(Normal(section, android, "IBrightnessInfo", "GlassBrightnessInfo", 3));
    entries.push_back(Normal(section, android, "IVolumeInfo", "AndroidMobVolumeInfo", 3));
    entries.push_back(Normal(section, android, "IDeviceModelInfo", "DeviceModelInfo", 3));
    entries.push_back(Normal(section, android, "IPowerInfo", "AndroidPowerInfo", 3));
    entries.push_back(Normal(section, editor, "IBrightnessInfo", "MockBrightnessInfo", 3));
    entries.push_back(Normal(section, editor, "IVolumeInfo", "MockVolumeInfo", 3));
    entries.push_back(Normal(section, editor, "IDeviceModelInfo", "MockDeviceModelInfo", 3));
    entries.push_back(Normal(section, editor, "IPowerInfo", "MockPowerInfo", 3));
    entries.push_back(Normal(section, editor, "IEntry", "MockEntry", 3));
}

bool NamesInterface(const std::type_info& type, const std::string& interfaceName) {
    const std::string full = Engine::TypeName(type);
    return full == interfaceName || (full.size() > interfaceName.size() && full.ends_with(interfaceName) &&
                                     full[full.size() - interfaceName.size() - 1] == '.');
}

}  // namespace

const std::vector<RegistryEntry>& RegistryTable::Entries() {
    static const std::vector<RegistryEntry> entries = [] {
        std::vector<RegistryEntry> made;
        AddViews(made);
        AddModels(made);
        AddCommands(made);
        AddTerminalProfiles(made);
        AddPlatformBackEnds(made);
        return made;
    }();
    return entries;
}

std::unordered_map<std::string, RegistryTable::Provider>& RegistryTable::Providers() {
    static std::unordered_map<std::string, Provider> providers;
    return providers;
}

const RegistryTable::Provider* RegistryTable::FindProvider(const std::string& className) {
    auto found = Providers().find(className);
    return found == Providers().end() ? nullptr : &found->second;
}

void RegistryTable::Withdraw(const std::string& className) { Providers().erase(className); }

Engine::Value RegistryTable::NameOf(const RegistryEntry& entry) {
    return entry.name.empty() ? Engine::Value() : Engine::Value(std::stoi(entry.name));
}

void RegistryTable::RegistSection(RegistrySection section, RegistryProfile profile) {
    for (const RegistryEntry& entry : Entries()) {
        if (entry.section != section) continue;
        if (entry.profile != RegistryProfile::Any && entry.profile != profile) continue;
        const Provider* provider = FindProvider(entry.className);
        if (!provider) continue;
        if (!NamesInterface(*provider->interfaceType, entry.interfaceName)) {
            Engine::Debug::LogError("RegistryTable: " + entry.className + " was provided as " +
                                    Engine::TypeName(*provider->interfaceType) + ", not as " + entry.interfaceName +
                                    "; not registered");
            continue;
        }
        provider->regist(NameOf(entry), entry.lifetime);
    }
}

}  // namespace Nimbo
