#pragma once

#include <memory>
#include <string>
#include <vector>

#include "browser/web/IWebBrowserListModel.h"
#include "framework/events/EventRegisterHelper.h"
#include "framework/events/EventSystemManager.h"
#include "platform/android/AndroidSide.h"
#include "shell/favourites/BrowserFavModel.h"
#include "shell/services/VoiceWordsFake.h"
#include "support/ScreenTest.h"

namespace NimboTest {

// The browser over its shipped templates and the simulated phone, with the
// shell's and the browser's registrations and the main-thread dispatcher,
// a favourites store over emptied save files (no presets) and the voice
// registry's fake; the event bus is emptied before and after each test.
class BrowserTest : public ScreenTest {
protected:
    void SetUp() override;
    void ProvideClasses() override;
    void TearDown() override;

    static std::shared_ptr<Nimbo::IWebBrowserListModel> List();
    // The WebBrowser calls since the journal was last cleared, "method" ("new"
    // for a construction) with the arguments after a blank when `withArgs`;
    // the journal is cleared.
    std::vector<std::string> WebCalls(bool withArgs = false);
    // Lets the phone's report threads finish and the main thread take their reports.
    void Deliver(const std::shared_ptr<Nimbo::IWebBrowserModel>& model);
    // Records the events sent on the ids given, as "Name(p1,p2)".
    void Record(const std::vector<int>& ids);
    // A favourite saved in the store, as a page the wearer saved.
    std::shared_ptr<Nimbo::BrowserFavData> AddFavourite(const std::string& name, const std::string& url,
                                                        const std::string& iconpath = "");
    // The shown text toast's text and the shown icon toast as "type:text", or "" when none shows.
    static std::string TextToast();
    static std::string IconToast();

    Platform::AndroidSide m_Side;
    std::shared_ptr<VoiceWordsFake> m_Voice = std::make_shared<VoiceWordsFake>();
    std::shared_ptr<Nimbo::BrowserFavModel> m_Favs;
    std::vector<std::string> events;
    VadevFramework::EventRegisterHelper m_Events{VadevFramework::EventSystemManager::Instance()};

private:
    void OnEvent(int key, const Engine::ObjectArray& param);
};

}  // namespace NimboTest
