/*
 * Holds the start-up registrations as data and makes them one section at a time. Entries expands
 * the short view, model and command lists into full rows once; RegistSection walks those rows and
 * calls the provider stored under each row's class name. Rows and providers meet only through that
 * name, so a provider has to be in place before its section runs: a row passed over is not tried
 * again unless the section is run again.
 */
#include "shell/registry/RegistryTable.h"

#include <utility>

#include "engine/base/TypeName.h"
#include "engine/core/Debug.h"
#include "shell/commands/CommandID.h"
#include "shell/registry/ViewId.h"

namespace Nimbo {
namespace {

// The views in registration order, with the library that owns each. The
// four ids without a view (20, 45, 54, 57) are not listed.
constexpr std::pair<int, const char*> kViews[] = {
    {4, "home"},      {5, "shell"},     {6, "home"},      {9, "shell"},     {10, "media"},    {11, "settings"},
    {12, "settings"}, {13, "settings"}, {15, "settings"}, {16, "settings"}, {17, "media"},    {19, "browser"},
    {1, "home"},      {0, "home"},      {2, "settings"},  {21, "home"},     {3, "shell"},     {14, "browser"},
    {18, "browser"},  {22, "browser"},  {23, "media"},    {24, "home"},     {25, "store"},    {26, "media"},
    {27, "media"},    {28, "voice"},    {29, "settings"}, {30, "settings"}, {31, "settings"}, {32, "settings"},
    {33, "store"},    {34, "store"},    {35, "home"},     {36, "shell"},    {37, "store"},    {38, "settings"},
    {39, "store"},    {40, "settings"}, {41, "voice"},    {42, "home"},     {43, "shell"},    {44, "settings"},
    {46, "browser"},  {47, "browser"},  {48, "store"},    {49, "shell"},    {50, "settings"}, {51, "avatar"},
    {52, "avatar"},   {53, "avatar"},   {55, "avatar"},   {56, "avatar"},   {58, "avatar"},
};
constexpr int kSubWebGroupView = 47;

// One model before expansion. It has no name column: AddModels leaves the name empty except for
// RefreshModel, which it repeats under several names.
struct ModelRow {
    const char* interfaceName;
    const char* className;
    Lifetime lifetime;
    const char* library;
};
// The interface names are compared letter for letter with the provided type's name, so changing a
// spelling such as "IRunnigAppModel" only here would stop that registration.
constexpr ModelRow kModels[] = {
    {"IWhiteListModel", "WhiteListModel", Lifetime::Shared, "home"},
    {"IRunnigAppModel", "RunningAppModel", Lifetime::PerResolution, "home"},
    {"IRunningAppListModel", "RunningAppListModel", Lifetime::Shared, "home"},
    {"IToastModel", "ToastModel", Lifetime::Shared, "shell"},
    {"IVoiceToastModel", "VoiceToastModel", Lifetime::Shared, "voice"},
    {"IGuideSubTitleModel", "GuideSubTitleModel", Lifetime::Shared, "settings"},
    {"IFileManagerModel", "FileManagerModel", Lifetime::Shared, "media"},
    {"IBuiltInAppModel", "BuiltInAppModel", Lifetime::Shared, "store"},
    {"IHomeRecommendModel", "HomeRecommendModel", Lifetime::Shared, "home"},
    {"IScreenMirroringModel", "ScreenMirroringModel", Lifetime::Shared, "home"},
    {"IVideoPlayerModel", "VideoPlayerModel", Lifetime::Shared, "media"},
    {"IPhotoModel", "PhotoModel", Lifetime::Shared, "media"},
    {"IPhotoListModel", "PhotoListModel", Lifetime::Shared, "media"},
    {"IWebBrowserModel", "WebBrowserModel", Lifetime::PerResolution, "browser"},
    {"IBrowserFavModel", "BrowserFavModel", Lifetime::Shared, "shell"},
    {"IWebBrowserListModel", "WebBrowserListModel", Lifetime::Shared, "browser"},
    {"IRefreshModel", "RefreshModel", Lifetime::Shared, "shell"},  // one per name of kRefreshModelNames
    {"IStoreModel", "StoreModel", Lifetime::Shared, "store"},
    {"IStoreLaboratoryModel", "StoreLaboratoryModel", Lifetime::Shared, "store"},
    {"IApplicationDetailsModel", "ApplicationDetailsModel", Lifetime::Shared, "store"},
    {"IApp2DModel", "App2DModel", Lifetime::Shared, "home"},
    {"ISpecialTopicModel", "SpecialTopicModel", Lifetime::Shared, "store"},
    {"IDialogModel", "DialogModel", Lifetime::Shared, "shell"},
    {"IAvatarModel", "AvatarModel", Lifetime::Shared, "avatar"},
    {"IOpenSceneModel", "OpenSceneModel", Lifetime::Shared, "shell"},
};
// The screens with their own pair of refresh flags.
constexpr int kRefreshModelNames[] = {17, 21, 0, 33, 37};

// The commands in registration order; FantasySpace (4) has none.
constexpr std::pair<CommandID, const char*> kCommands[] = {
    {CommandID::FileManager, "media"},
    {CommandID::WebBrowser, "browser"},
    {CommandID::ScreenMirror, "home"},
    {CommandID::RestartGuide, "settings"},
    {CommandID::BrowserNav, "browser"},
    {CommandID::ARStore, "store"},
    {CommandID::Cinema, "media"},
    {CommandID::BuiltInApp, "store"},
    {CommandID::PhotoList, "media"},
    {CommandID::VideoList, "media"},
    {CommandID::Setting, "settings"},
    {CommandID::Definition, "settings"},
    {CommandID::Interpupillary, "settings"},
    {CommandID::Avatar, "avatar"},
};

// Makes a row with no registration name and a new instance per resolution.
RegistryEntry Normal(RegistrySection section, RegistryProfile profile, std::string interfaceName, std::string className,
                     std::string library) {
    return {section,           profile, std::move(interfaceName), {}, std::move(className), Lifetime::PerResolution,
            std::move(library)};
}

// Each id yields two rows built from the enum's own text: the view under its number, and its
// presenter without a name. Id 24 gives "DeskTopView" as "IView" named "24", then
// "DeskTopPresenter" as "IDeskTopPresenter". Renaming a ViewId value therefore changes the class
// names that are looked up.
void AddViews(std::vector<RegistryEntry>& entries) {
    for (auto [id, library] : kViews) {
        const std::string view = Engine::EnumToString(static_cast<ViewId>(id));
        // Cuts four characters without checking them, so a listed ViewId name must end in "View":
        // "TopBannerView" has 13 characters, and the first 9 give "TopBanner".
        const std::string screen = view.substr(0, view.size() - 4);  // without "View"
        entries.push_back({RegistrySection::View, RegistryProfile::Any, id == kSubWebGroupView ? "ViewGroup" : "IView",
                           std::to_string(id), view, Lifetime::PerResolution, library});
        entries.push_back(Normal(RegistrySection::View, RegistryProfile::Any, "I" + screen + "Presenter",
                                 screen + "Presenter", library));
    }
}

void AddModels(std::vector<RegistryEntry>& entries) {
    for (const ModelRow& row : kModels) {
        RegistryEntry entry{RegistrySection::Model, RegistryProfile::Any, row.interfaceName, {},
                            row.className,          row.lifetime,         row.library};
        // Other models are moved into the list, which leaves the local entry spent, so the
        // continue has to follow.
        if (entry.className != "RefreshModel") {
            entries.push_back(std::move(entry));
            continue;
        }
        // The one RefreshModel row becomes five, named "17", "21", "0", "33" and "37". The entry
        // is copied each time because the next name reuses it.
        for (int name : kRefreshModelNames) {
            entry.name = std::to_string(name);
            entries.push_back(entry);
        }
    }
}

// The class name is the enum name plus "Command", so Avatar gives "AvatarCommand"; the row's name
// is the enum's number, by which OpenSceneMessage resolves it.
void AddCommands(std::vector<RegistryEntry>& entries) {
    for (auto [id, library] : kCommands) {
        entries.push_back({RegistrySection::Command, RegistryProfile::Any, "ICommand",
                           std::to_string(static_cast<int>(id)), Engine::EnumToString(id) + "Command",
                           Lifetime::PerResolution, library});
    }
}

// Both profiles list the same three interfaces, and only the keyboard handler's class differs. A
// call of RegistSection takes one profile, so the twin rows are not registered together.
void AddTerminalProfiles(std::vector<RegistryEntry>& entries) {
    for (RegistryProfile profile : {RegistryProfile::Mobile, RegistryProfile::Pylo}) {
        entries.push_back(Normal(RegistrySection::Terminal, profile, "IEntry", "LauncherEntry", "shell"));
        entries.push_back(
            Normal(RegistrySection::Terminal, profile, "ISettingPresenterMode", "SettingPresenterMode", "settings"));
        entries.push_back(Normal(RegistrySection::Terminal, profile, "IKeyboardHandler",
                                 profile == RegistryProfile::Mobile ? "MobileKeyboardHandler" : "PyloKeyboardHandler",
                                 "ui"));
    }
}

// The four info interfaces appear once per platform with different classes. "IEntry" has a row for
// the editor only, so running this section for Android registers no start entry.
void AddPlatformBackEnds(std::vector<RegistryEntry>& entries) {
    const auto android = RegistryProfile::Android;
    const auto editor = RegistryProfile::Editor;
    const auto section = RegistrySection::CrossPlatform;
    entries.push_back(Normal(section, android, "IBrightnessInfo", "GlassBrightnessInfo", "shell"));
    entries.push_back(Normal(section, android, "IVolumeInfo", "AndroidMobVolumeInfo", "shell"));
    entries.push_back(Normal(section, android, "IDeviceModelInfo", "DeviceModelInfo", "shell"));
    entries.push_back(Normal(section, android, "IPowerInfo", "AndroidPowerInfo", "shell"));
    entries.push_back(Normal(section, editor, "IBrightnessInfo", "MockBrightnessInfo", "shell"));
    entries.push_back(Normal(section, editor, "IVolumeInfo", "MockVolumeInfo", "shell"));
    entries.push_back(Normal(section, editor, "IDeviceModelInfo", "MockDeviceModelInfo", "shell"));
    entries.push_back(Normal(section, editor, "IPowerInfo", "MockPowerInfo", "shell"));
    entries.push_back(Normal(section, editor, "IEntry", "MockEntry", "shell"));
}

// Accepts the bare interface name or one that follows a dot, so rows can leave out the namespace.
// "Nimbo.IView" fits "IView", but "Nimbo.MyIView" does not, as the character before the match is
// no dot. The size test comes first to keep that index from wrapping below zero.
bool NamesInterface(const std::type_info& type, const std::string& interfaceName) {
    const std::string full = Engine::TypeName(type);
    return full == interfaceName || (full.size() > interfaceName.size() && full.ends_with(interfaceName) &&
                                     full[full.size() - interfaceName.size() - 1] == '.');
}

}  // namespace

// Built at the first call and constant afterwards. The order of the steps is the order in which
// RegistSection meets the rows.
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

// A function-local static exists from the first call on, so it can be filled during static
// initialisation whatever order the source files are initialised in.
std::unordered_map<std::string, RegistryTable::Provider>& RegistryTable::Providers() {
    static std::unordered_map<std::string, Provider> providers;
    return providers;
}

// The pointer leads into the map: adding other providers leaves it valid, but withdrawing this
// class does not.
const RegistryTable::Provider* RegistryTable::FindProvider(const std::string& className) {
    auto found = Providers().find(className);
    return found == Providers().end() ? nullptr : &found->second;
}

// Affects later RegistSection calls only; a registration already made is not undone here. An
// unknown name changes nothing.
void RegistryTable::Withdraw(const std::string& className) { Providers().erase(className); }

// Names are stored as text but registered as integers, so "24" becomes 24 and a lookup has to pass
// the number. A name must be empty or numeric, since stoi throws on other text.
Engine::Value RegistryTable::NameOf(const RegistryEntry& entry) {
    return entry.name.empty() ? Engine::Value() : Engine::Value(std::stoi(entry.name));
}

void RegistryTable::RegistSection(RegistrySection section, RegistryProfile profile) {
    for (const RegistryEntry& entry : Entries()) {
        if (entry.section != section) continue;
        // Rows marked Any pass for whatever profile is asked. The reverse does not hold: asking
        // for Any selects only the rows marked Any, not those of each profile.
        if (entry.profile != RegistryProfile::Any && entry.profile != profile) continue;
        const Provider* provider = FindProvider(entry.className);
        // A class without a provider is skipped with no log line, unlike the mismatch below.
        if (!provider) continue;
        // Compares the provider's actual interface type with the row's text before registering; a
        // mismatch costs only this row, and the loop goes on.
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
