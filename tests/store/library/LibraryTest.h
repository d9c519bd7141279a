#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/android/AndroidSide.h"
#include "shell/apps/AppModel.h"
#include "shell/cloud/AppInfoData.h"
#include "shell/services/IBrowserFavModel.h"
#include "shell/services/VoiceWordsFake.h"
#include "support/ScreenTest.h"

namespace Nimbo {
class BuiltInAppView;
class BuiltInAppPresenter;
class StoreAppTMXNode;
}

namespace NimboTest {

// The app library over its shipped template, the simulated Android side,
// the shell's and the store's registrations, a fresh library model and home
// favourites store, empty download bookkeeping and the language English.
// The built-in apps are the shipped list unless a test sets others
// (BuiltIns) before it opens the grid.
class LibraryTest : public ScreenTest {
public:
    static std::shared_ptr<Nimbo::AppModel> XRApp(const std::string& package);
    // A store record of one package, app id `appId`.
    static std::shared_ptr<VadevFramework::NetworkModule::AppInfoData> Record(const std::string& appId,
                                                                              const std::string& package);

protected:
    void SetUp() override;
    void ProvideClasses() override;
    void TearDown() override;

    static void BuiltIns(int count);
    static void SetInstalled(const Nimbo::AppList& apps);
    // Enters the library as its command does and runs the frames of its show and fill.
    void Open();
    void Hide();
    Nimbo::BuiltInAppView& View();
    Nimbo::BuiltInAppPresenter& Presenter();
    // The tiles' names in grid order, "A|B".
    std::string Tiles();
    int TileCount();
    float ContentX();
    Nimbo::StoreAppTMXNode* Tile(const std::string& package);

    Platform::AndroidSide m_Side;
    std::shared_ptr<VoiceWordsFake> m_Voice;
    std::shared_ptr<Nimbo::IBrowserFavModel> m_Favs;
};

}  // namespace NimboTest
