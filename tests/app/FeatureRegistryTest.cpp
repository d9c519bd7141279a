/*
 * Checks the class registry against the libraries that fill it and against the packaged bundles.
 * Both tests first withdraw every provider from the process-wide table, then call the libraries'
 * join points and walk the entries that gained a provider. One does this library by library to
 * compare tags, the other with all libraries together to look for a bundle file per view. The
 * table should be left fully provided, since other tests in the process share it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

#include "avatar/AvatarClasses.h"
#include "browser/BrowserClasses.h"
#include "home/HomeClasses.h"
#include "media/MediaClasses.h"
#include "settings/SettingsClasses.h"
#include "shell/registry/RegistryTable.h"
#include "shell/registry/ShellClasses.h"
#include "store/StoreClasses.h"
#include "support/BundleFiles.h"
#include "voice/VoiceClasses.h"

namespace NimboTest {
namespace {

using Nimbo::RegistryEntry;
using Nimbo::RegistryTable;

// Each library the host links, with its join point.
struct Library {
    // Compared with the library tag of the registry entries, so it must match that tag's spelling
    // exactly.
    const char* name;
    void (*provide)();
};
constexpr Library kLibraries[] = {
    {"shell", &Nimbo::ShellClasses::Provide},       {"voice", &Nimbo::VoiceClasses::Provide},
    {"home", &Nimbo::HomeClasses::Provide},         {"store", &Nimbo::StoreClasses::Provide},
    {"settings", &Nimbo::SettingsClasses::Provide}, {"avatar", &Nimbo::AvatarClasses::Provide},
    {"media", &Nimbo::MediaClasses::Provide},       {"browser", &Nimbo::BrowserClasses::Provide},
};

// Withdrawing removes providers, not entries: the entries can still be walked afterwards, and
// FindProvider tells which of them a library has filled.
void WithdrawAll() {
    for (const RegistryEntry& entry : RegistryTable::Entries()) RegistryTable::Withdraw(entry.className);
}
void ProvideAll() {
    for (const Library& library : kLibraries) library.provide();
}

// The ui layer has no join point of its own: the shell provides its classes.
bool OwnedBy(const RegistryEntry& entry, const std::string& provider) {
    // The exception goes one way: a "ui" entry provided by "voice" still fails, and so does a
    // "voice" entry provided by the shell.
    return entry.library == provider || (provider == "shell" && entry.library == "ui");
}

TEST(FeatureRegistry, EachLibraryProvidesOnlyTheEntriesTaggedWithItsName) {
    int provided = 0;  // the settings feature provides only its fronts for now
    for (const Library& library : kLibraries) {
        // Starting from an empty table for each library means that every provider found below came
        // from this one join point.
        WithdrawAll();
        library.provide();
        for (const RegistryEntry& entry : RegistryTable::Entries()) {
            if (!RegistryTable::FindProvider(entry.className)) continue;
            ++provided;
            EXPECT_TRUE(OwnedBy(entry, library.name))
                << entry.className << " is provided by " << library.name << " but tagged " << entry.library;
        }
    }
    // Without this, a registry that provided nothing would pass, as the loop would have checked no
    // entry.
    EXPECT_GT(provided, 0);
    // The loop leaves only the last library's providers in place, so all are put back for later
    // tests.
    ProvideAll();
}

TEST(FeatureRegistry, EveryProvidedViewHasItsBundleInThePackage) {
    WithdrawAll();
    ProvideAll();
    int views = 0;
    for (const RegistryEntry& entry : RegistryTable::Entries()) {
        // Only provided entries of the View section with the IView interface count; an entry that
        // is listed but has no provider needs no bundle yet.
        if (entry.section != Nimbo::RegistrySection::View || entry.interfaceName != "IView" ||
            !RegistryTable::FindProvider(entry.className))
            continue;
        ++views;
        std::string bundle = entry.className;
        // Bundle files are named in lower case: a class named DeskTopView needs
        // desktopview.assetbundle. The unsigned char parameter matters because tolower is
        // undefined for negative values.
        std::transform(bundle.begin(), bundle.end(), bundle.begin(), [](unsigned char c) { return std::tolower(c); });
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::path(PackageDir()) / "AssetBundle" /
                                                     (bundle + ".assetbundle")))
            << entry.className << " (" << entry.library << ", view " << entry.name << ") has no bundle " << bundle;
    }
    EXPECT_GT(views, 0);
}

}  // namespace
}  // namespace NimboTest
