/*
 * Gives each voice test a fresh bridge, dispatcher, toast and language table around a started
 * Android side, and turns the requests recorded by that side into short text. TakeCalls reads
 * through TakeTexts, so both move the same read position and a request is returned by just one of
 * them.
 */
#include "voice/VoiceTest.h"

#include <nlohmann/json.hpp>

#include "framework/tables/TDLanguage.h"
#include "framework/tables/TableModule.h"
#include "platform/threading/MainThreadDispatcher.h"
#include "shell/tmx/CallBridge.h"
#include "shell/toast/Toast.h"

namespace NimboTest {

void VoiceTest::SetUp() {
    ScreenTest::SetUp();
    Quorvel::TMX::CallBridge::Reset();
    Platform::MainThreadDispatcher::Clear();
    Platform::MainThreadDispatcher::Instance();
    Nimbo::Toast::Reset();
    m_Side.Start();
    // English with no rows is the default; a test replaces it with its own table.
    Language(1, {});
}

void VoiceTest::TearDown() {
    // The device stops first, so that it adds nothing while the bridge and dispatcher are cleared.
    m_Side.Stop();
    Quorvel::TMX::CallBridge::Reset();
    Platform::MainThreadDispatcher::Clear();
    Nimbo::Toast::Reset();
    VadevFramework::TableModule::Reset();
    ScreenTest::TearDown();
}

void VoiceTest::Language(int language, const std::vector<std::string>& rows) {
    // Three header lines come before the data, and the language is an ordinary row among the
    // others.
    std::string text = "key\ttext\nstring\tstring\nId\tKey\nLanguageEnum\t" + std::to_string(language) + "\n";
    for (const std::string& row : rows) text += row + "\n";
    VadevFramework::TDLanguageTable::Parse(text);
}

std::vector<std::string> VoiceTest::TakeTexts() {
    std::vector<std::string> all = m_Side.Device().callBridgeRequests;
    // With 5 requests recorded and 3 seen, the last 2 are returned. The minimum keeps the start
    // inside the list should it ever be shorter than the count seen.
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(m_Seen, all.size())), all.end());
    m_Seen = all.size();
    return fresh;
}

std::vector<std::string> VoiceTest::TakeCalls() {
    std::vector<std::string> calls;
    for (const std::string& text : TakeTexts()) {
        nlohmann::json request = nlohmann::json::parse(text);
        // Cuts the eight characters of "QVVoice.", so "QVVoice.commit" becomes "commit(".
        std::string call = request["name"].get<std::string>().substr(8) + "(";
        bool first = true;
        for (const auto& arg : request["args"]) {
            // An argument is a string that holds JSON itself, so it needs a second parse.
            nlohmann::json param = nlohmann::json::parse(arg.get<std::string>());
            call += (first ? "" : ",") + param["name"].get<std::string>() + "=" + param["value"].get<std::string>();
            first = false;
        }
        call += ")";
        const std::string object = request["callback"]["name"];
        if (!object.empty()) call += "->" + object + "." + request["callback"]["method"].get<std::string>();
        calls.push_back(call);
    }
    return calls;
}

}  // namespace NimboTest
