#pragma once

#include <string>
#include <utility>
#include <vector>

#include "shell/services/IOfflineVoiceCommandLogic.h"

namespace NimboTest {

// The voice registry as a screen reaches it: the words registered and not
// removed, by key, with their actions; Say runs the actions of a key.
class VoiceWordsFake : public Nimbo::IOfflineVoiceCommandLogic {
public:
    void RegisterVoice(const std::string& key, Callback callback, const std::string&, bool) override {
        words.emplace_back(key, std::move(callback));
    }
    void UnRegisterVoice(const std::string& key, const std::string&) override {
        std::erase_if(words, [&key](const auto& word) { return word.first == key; });
    }
    void RegisterInstructList(const std::vector<std::string>&, const std::vector<Callback>&,
                              const std::vector<std::string>&) override {}
    void UnRegisterInstructList(const std::vector<std::string>&, const std::vector<std::string>&) override {}
    void Say(const std::string& key) const {
        for (const auto& [word, action] : words)
            if (word == key && action) action();
    }

    std::vector<std::pair<std::string, Callback>> words;
};

}  // namespace NimboTest
