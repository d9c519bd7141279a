#pragma once

#include <string>
#include <vector>

#include "engine/canvas/CanvasGroup.h"
#include "framework/events/EventRegisterHelper.h"
#include "platform/android/AndroidSide.h"
#include "shell/services/VoiceWordsFake.h"
#include "support/ScreenTest.h"
#include "support/TempFolder.h"

namespace NimboTest {

// The captures over the shipped templates: the media feature provided, the
// simulated Android side running, a fresh data folder (the storage root,
// with empty preferences), the language table without texts (a key reads as
// itself), the main camera with its flash layer "Canvas", the "ScreenUI"
// node, the recording voice registry, both managers as in a new process.
class MediaTest : public ScreenTest {
protected:
    void SetUp() override;
    void ProvideClasses() override;
    void TearDown() override;

    // A new process over the same data folder: preferences read again, the managers made anew.
    void Restart();
    // The icon toast on screen as "type:text", "" when none.
    static std::string IconToast();
    // The text toast on screen, "" when none.
    static std::string TextToast();
    // Runs frames of `step` seconds until `seconds` have passed.
    static void RunSeconds(float seconds, float step = kFrameStep);
    // Frames of no time until the recorder's file is saved: the recorder
    // encodes on its own thread, and the scene's clocks wait for it.
    bool RunUntilSaved(int limit = 1'000'000);
    // The files of a folder under the storage root, by name.
    std::vector<std::string> FilesIn(const std::string& relative) const;
    std::vector<std::string> MediaScans() const { return m_Side.Device().mediaScans; }
    std::vector<std::string> JavaCalls(const std::string& method) const;

    TempFolder m_Data;
    Platform::AndroidSide m_Side;
    std::shared_ptr<VoiceWordsFake> m_Voice;
    Engine::CanvasGroup* m_Flash = nullptr;
    std::vector<std::string> m_Shortcut;  // "true"/"false" of each ShortcutScreenRecord
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};

private:
    void OnShortcut(int key, const Engine::ObjectArray& param);
    std::string m_SavedPersistent;
};

}  // namespace NimboTest
