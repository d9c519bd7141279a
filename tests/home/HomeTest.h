#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/events/EventRegisterHelper.h"
#include "platform/android/AndroidSide.h"
#include "shell/apps/AppModel.h"
#include "shell/services/IOfflineVoiceCommandLogic.h"
#include "support/ScreenTest.h"

namespace Nimbo {
class DeskTopView;
class DeskTopPresenter;
}

namespace NimboTest {

// The voice registry as the desktop reaches it, recording each call and
// keeping the actions of the words it registered.
class RecordingVoice : public Nimbo::IOfflineVoiceCommandLogic {
public:
    void RegisterVoice(const std::string& key, Callback callback, const std::string& combineStr, bool) override;
    void UnRegisterVoice(const std::string& key, const std::string& combineStr) override;
    void RegisterInstructList(const std::vector<std::string>& key, const std::vector<Callback>& callback,
                              const std::vector<std::string>& combineStr) override;
    void UnRegisterInstructList(const std::vector<std::string>& key,
                                const std::vector<std::string>& combineStr) override;

    // "key+combine" of every word registered and not removed, in order.
    std::vector<std::string> words;
    std::vector<std::pair<std::string, Callback>> actions;
};

// The home over its shipped templates, the simulated Android side, the
// shell's and the home's registrations, recording commands (every feature
// command and the factory's "PhotoList" and "AppDetails" note their runs
// in `commands`) and the recording voice registry; the tip manager's cache
// starts empty. The
// recent-app slots start empty; the language is English.
class HomeTest : public ScreenTest {
public:
    static std::shared_ptr<Nimbo::AppModel> App(const std::string& package, int family, const std::string& name = "");

protected:
    void SetUp() override;
    void ProvideClasses() override;
    void TearDown() override;

    static void Language(int language, const std::vector<std::string>& rows = {});
    // Enters the home (desktop and status bar) and runs the frames of its show.
    void ShowHome();
    Nimbo::DeskTopView& View();
    Nimbo::DeskTopPresenter& Presenter();
    // The recent tiles by package, "A|B"; "" for none.
    std::string Tiles();
    // The package in a save slot, "null" for a saved null, "" for an empty record.
    static std::string Slot(int slot);
    bool SeparatorShown();
    void SetInstalled(const Nimbo::AppList& apps);
    static std::vector<std::string>& Commands();
    static bool Shown(int viewId);

    Platform::AndroidSide m_Side;
    std::shared_ptr<RecordingVoice> m_Voice;
    std::vector<std::string> opened;     // packages of the OpenApp events
    std::vector<size_t> commandsAtOpen;  // how many commands had run at each OpenApp event
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};

private:
    void OnOpenApp(int key, const Engine::ObjectArray& param);
};

}  // namespace NimboTest
